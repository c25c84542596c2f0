#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentCheck.h"
#include "game/hud/cards/CardEffects.h"

namespace skerrow {
namespace {

// A card plays the clip that names its state whenever a row centres it or lets it go.
const ContentRule cardBodiesMove("Card bodies", [](ContentCheck& check) {
    for (const Ref<CardEffects>& body : check.All<CardEffects>()) {
        const ClipPlayer* clips = body->Self().Get<ClipPlayer>();
        check.Expect(clips && clips->GetClips().Containing("idle") && clips->GetClips().Containing("selected"), *body,
                     "needs a clip for resting and one for being centred");
    }
});

} // namespace
} // namespace skerrow
