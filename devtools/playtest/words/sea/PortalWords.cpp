#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Volume.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/world/volumes/TeleportVolume.h"

namespace skerrow::playtest {
namespace {

/// How far from a portal's middle the ship waits for it, clear of its ring and of the reach in which an enemy blocks
/// it, which is about where a player holds off.
constexpr float StandOff = TeleportVolume::BlockRadius + 1;
/// The round that she sails about the place where she waits.
constexpr float HoldingRound = 1.5f;
/// How long a hull may lie in an open ring untaken before it counts as turned away: the spin begins on the step that
/// she enters.
constexpr double TakenWithin = 0.25;

/// Whether a hull of the ship, one that the portal takes, lies in its ring.
bool LiesInRing(const TeleportVolume& portal, const Ship& ship) {
    if (!portal.ColliderComp)
        return false;
    const Volume ring = portal.ColliderComp->WorldVolume();
    for (const Ref<Collider>& hull : ship.Self().GetAllInChildren<Collider>())
        if (!hull->IsTrigger && portal.TeleportableLayers.Has(hull->Self().Layer()) &&
            ring.Overlaps(hull->WorldVolume()))
            return true;
    return false;
}

/// What keeps the portal from taking a ship that sails in now; nothing while it would.
std::string WhatShutsIt(const TeleportVolume& portal) {
    if (!portal.CanTeleport)
        return "the portal is shut";
    if (GameManager::BOUNTY_MANAGER && GameManager::BOUNTY_MANAGER->HasBounty)
        return "the portal lets nobody through while a bounty is out";
    if (portal.IsBlocked())
        return fmt::format("the portal lets nobody through with an enemy within {:g} of it",
                           TeleportVolume::BlockRadius);
    return {};
}

/// A passage through a portal, which takes a ship only as she sails into its ring: turned away, or lying in the ring
/// when it opens, she has to sail out and in again.
class PortalPassage {
public:
    PortalPassage(Playthrough& play, TeleportVolume& portal) : Play(play), Portal(portal) {}

    /// One step of the passage; empty once she has come out at the other portal.
    std::string Step() {
        if (!IsUnderWay()) {
            AnswerWhatHolds(Play);
            Play.Frame();
            return "the ship is not under way";
        }
        const Ship& ship = PlayerShip();
        if (!Portal.OutPutTransform)
            throw Failure("the portal leads nowhere");
        const Vec3 at = Flat(ship.Self().Position());
        if (DistanceTo(at, Flat(Portal.OutPutTransform->Position())) < StandOff)
            return {};
        if (Portal.TeleportCoroutine) {
            LetGoOfTheHelm(Play);
            return "the portal spins her";
        }
        const Vec3 middle = Flat(Portal.Self().Position());
        const std::string shut = WhatShutsIt(Portal);
        const bool inRing = LiesInRing(Portal, ship);
        switch (Leg) {
        case Course::In:
            if (inRing && Play.Frames() - EnteredAt > static_cast<long>(TakenWithin * 60)) {
                StandOffFrom(middle, at);
                return "the portal turned her away";
            }
            if (!inRing)
                EnteredAt = Play.Frames();
            if (!shut.empty() && !inRing) {
                StandOffFrom(middle, at);
                return shut;
            }
            SailFor(middle - at);
            return fmt::format("the ship is still {:.1f} from the portal", DistanceTo(at, middle));
        case Course::Out:
            if (DistanceTo(at, WaitingPlace) > 1) {
                SailFor(WaitingPlace - at);
                return fmt::format("she stands off the portal ({})", shut.empty() ? "open" : shut);
            }
            Leg = Course::Waiting;
            [[fallthrough]];
        case Course::Waiting:
            if (shut.empty() && !inRing) {
                Leg = Course::In;
                Shore = {};
                EnteredAt = Play.Frames();
                return "she sails in";
            }
            HoldHelmRound(Play, ship, WaitingPlace, HoldingRound);
            Play.Frame();
            return shut.empty() ? "she waits to leave the ring" : shut;
        }
        return {};
    }

private:
    enum class Course { In, Out, Waiting };

    /// Out along the line from the middle through where she is, as far as the stand-off.
    void StandOffFrom(Vec3 middle, Vec3 at) {
        const Vec3 away = at - middle;
        const Vec3 way = Length(away) > 0.1f ? away / Length(away) : Flat(PlayerShip().Self().Forward());
        WaitingPlace = middle + way * StandOff;
        Leg = Course::Out;
        Shore = {};
    }

    void SailFor(Vec3 offset) {
        HoldHelmTowards(Play, PlayerShip(), Shore.Heading(offset));
        Play.Frame();
    }

    Playthrough& Play;
    TeleportVolume& Portal;
    Course Leg = Course::In;
    Vec3 WaitingPlace{0};
    ShoreWatch Shore;
    long EnteredAt = 0;
};

const Command sailThroughPortal(
    "sail-through-portal [within TIME]",
    "Sails into the nearest portal and out at the other, as a player does: while it is shut, or an enemy or a bounty "
    "blocks it, she waits off its ring, and when it turns her away, or she lies in its ring as it opens, which takes "
    "nobody, she sails out beyond its reach and in again. Off a shore that holds her, she sheers off and tries again.",
    [](Playthrough& play, Arguments& arguments) {
        const double limit = arguments.Take("within") ? arguments.Duration() : SailLimit * 2;
        SceneObject* const found = NearestOf(FindThings(Word{"@TeleportVolume"}), PlayerShip().Self().Position());
        if (!found)
            throw Failure("no portal is in the world");
        PortalPassage passage(play, found->Require<TeleportVolume>());
        play.WaitOut([&] { return passage.Step(); }, limit);
        LetGoOfTheHelm(play);
    });

} // namespace
} // namespace skerrow::playtest
