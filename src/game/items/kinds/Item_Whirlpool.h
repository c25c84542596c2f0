#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

class Body;
class SphereCollider;
class WinchController;

/// The heart of a whirlpool: a fixed ball that the caught ships are drawn onto.
class WhirlpoolCenter : public Component {
    REFLECTED(WhirlpoolCenter);

public:
    Ref<Body> RigidbodyComp() const { return Rigidbody; }
    Ref<SphereCollider> SphereColComp() const { return Sphere; }

protected:
    void OnCreate() override;

private:
    Ref<Body> Rigidbody;
    Ref<SphereCollider> Sphere;
};

/// Opens a whirlpool astern that chains every enemy within its STUN radius to its heart, stops their sails and stuns
/// them until it lets go. Other items open it at a point of their own through SetupWhirlpool.
class Item_Whirlpool : public ShipItem {
    REFLECTED(Item_Whirlpool);

public:
    float WinchDamper = 30;
    float WinchSpring = 30;
    bool ShowLineRenderer = false;
    /// An equipped copy takes these two from its STUN entry.
    float WinchTime = 3;
    float Radius = 3;
    std::vector<Ref<WinchController>> WinchControllers;
    Ref<WhirlpoolCenter> Center;
    /// The units caught by the latest pull.
    std::vector<ObjectId> Ents;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;
    void Fire() override;

    /// Lets go of the last catch, and catches what lies about the point.
    void SetupWhirlpool(Vec3 spawnPosition);

private:
    void Initialize(Vec3 spawnPosition);
    void FireWinch();
    void Chain(IDamageable& unit);
    void ReleaseWinch();

    /// Each opening's own release; an earlier one lets go of whatever is held when it comes.
    std::vector<TimedAction> Releases;
};

} // namespace skerrow
