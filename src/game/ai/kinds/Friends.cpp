/*
 * Sinks a friendly aircraft that has been killed, and keeps the perk boat from being targeted.
 * Kill starts Sink, which lowers the object and then destroys it.
 */
#include "game/ai/kinds/Friends.h"

#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {
namespace {

constexpr float SunkHeight = -2;
constexpr float SinkSeconds = 5;

} // namespace

REFLECT(BrinkoFriend_Aircraft, BrinkoFriend, FIELDS(MaxDistance));

void BrinkoFriend_Aircraft::Kill() {
    if (IsDead())
        return;
    BrinkoFriend::Kill();
    StartRoutine(Sink());
}

// The height is blended from the start over unpaused time: from 3, it is at 0.5 after 2.5 of the 5
// seconds.
Routine BrinkoFriend_Aircraft::Sink() {
    const Vec3 start = Self().Position();
    for (float t = 0; t < SinkSeconds; t += Time::Delta()) {
        co_await GameManager::WhilePaused();
        Self().SetPosition(Lerp(start, WithY(start, SunkHeight), t / SinkSeconds));
        co_await NextFrame();
    }
    Destroy(Self());
}

REFLECT(BrinkoFriend_PerkBoat, BrinkoFriend, FIELDS(PerkType));

void BrinkoFriend_PerkBoat::OnFirstFrame() {
    BrinkoFriend::OnFirstFrame();
    SetTargetable(false);
}

void BrinkoFriend_PerkBoat::Aggro() {
    BrinkoFriend::Aggro();
    // Follows the base call so that untargetable has the last word.
    SetTargetable(false);
}

} // namespace skerrow
