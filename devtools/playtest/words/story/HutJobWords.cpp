/*
 * Registers script words for circling the nearest of some things, for taking a job at a hut, and
 * for noting a ship and later asking whether the profile owns it. Job taking goes through the user
 * interface alone: each step looks up the hut's menu and its cards in the scene afresh, clicks
 * with the mouse and lets time pass so that the menu can follow. Circling chooses on each turn
 * between sailing straight at the target and rounding it, with two helpers that remember earlier
 * turns. The noted ship is kept for the whole process, so the question is answered from the latest
 * note.
 */
#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/missions/Mission.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/story/UIMissionMenu.h"
#include "game/ship/Ship.h"

#include <set>

namespace skerrow::playtest {
namespace {

/// How often a hut is asked for new jobs before the word gives up.
constexpr int DefaultAsks = 10;
/// How long the wait before new jobs may take.
constexpr double NewJobsWait = 60;

/// Whether the thing is not a ship or creature that has sunk or died.
bool IsAfloat(const SceneObject& thing) {
    // A thing without a damageable part counts as afloat, so the ship can also circle what cannot
    // be sunk, such as a jetty.
    const Ref<IDamageable> unit = GetDamageable(thing);
    return !unit || !unit->IsDead();
}

const Command circleNearest(
    "circle-nearest THING RADIUS until CONDITION [within TIME]",
    "Steers with the helm keys for the nearest of those things that is not sunk, and round it clockwise at that "
    "distance, until the condition holds; the nearest is looked for again as the ship goes, and off a shore that "
    "holds her on the way there she sheers off and tries again. Held outside the circle by land, as against a "
    "jetty, she reads a way to it off the chart.",
    [](Playthrough& play, Arguments& arguments) {
        const Word& thing = arguments.Next();
        const auto radius = static_cast<float>(arguments.Number());
        arguments.Expect("until");
        // Both carry what earlier turns found out, so they live outside the lambda; made inside
        // it, they would start from nothing on each turn.
        ShoreWatch shore;
        Circling circling;
        SteerUntil(play, arguments, SailLimit, [&] {
            // The search runs anew on each turn because the ship moves and things sink or vanish,
            // so no pointer is kept from one turn to the next.
            SceneObject* nearest = NearestOf(FindThings(thing), PlayerShip().Self().Position(), IsAfloat);
            // With nothing afloat to circle, or the ship not under way, the helm is left alone.
            // The turn still passes a frame, so that the game can go on and the condition can yet
            // come true.
            if (!nearest || !IsUnderWay()) {
                CollectQuestReward(play);
                play.Frame();
                return;
            }
            // With a radius of 50, the ship heads straight for a thing 101 away and goes over to
            // circling at 100, since the comparison is strict.
            const Vec3 offset = Flat(nearest->Position() - PlayerShip().Self().Position());
            // A way to the circle that she follows may lead her farther off it than the circle is wide for a while.
            if (Length(offset) > 2 * radius && !circling.IsRounding()) {
                HoldHelmTowards(play, PlayerShip(), shore.Heading(offset));
                play.Frame();
            } else
                circling.Once(play, nearest->Position(), radius);
        });
    });

// Menus that exist in the scene but are switched off do not count. Null therefore means that the
// hut's button is still to be clicked, or that the menu has not come up yet.
UIMissionMenu* OpenHutMenu() {
    for (const Ref<UIMissionMenu>& menu : Scene::FindAll<UIMissionMenu>())
        if (menu->Self().IsActiveInScene())
            return menu.Get();
    return nullptr;
}

/// The offer card of one of the wanted jobs, as the hut's menu shows them; none when it offers none of them.
UIMissionTemplate* WantedOffer(const std::set<std::string>& wanted) {
    // Cards without a template or a button are passed over: the former have no ID to compare, the
    // latter nothing to click. When several wanted jobs are on offer, the order of the scene
    // search decides, not the order in which the script names them.
    for (const Ref<UIMissionTemplate>& card : Scene::FindAll<UIMissionTemplate>())
        if (card->Template && card->ButtonComp && wanted.contains(card->Template->ID))
            return card.Get();
    return nullptr;
}

// Serves the printed line only. It asks for a template but not for a button, so an ID listed here
// may still belong to a card that WantedOffer passes over.
std::string Offers() {
    std::vector<std::string> ids;
    for (const Ref<UIMissionTemplate>& card : Scene::FindAll<UIMissionTemplate>())
        if (card->Template)
            ids.push_back(card->Template->ID);
    return ids.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(ids, ", "));
}

// The place is worked out once for both the move and the click, so the two cannot disagree if the
// object shifts in between.
void ClickObject(Playthrough& play, SceneObject& object) {
    SceneObject* const things[] = {&object};
    const Vec2 place = ClickablePlace(things);
    play.MoveMouse(place);
    play.ClickAt(place);
}

const Command takeJob(
    "take-job ID... [asking N]",
    "At the hut that calls the ship, opens its offers with the hut's button and takes the first of them that is one "
    "of those jobs; while none is, asks for new jobs and waits out the wait before them, at most N times (10). Then "
    "closes the hut's menu, which gives the job.",
    [](Playthrough& play, Arguments& arguments) {
        // `asking N` is recognised wherever it stands among the arguments, and whatever else comes
        // is taken for an ID. Without any ID the set stays empty and no card can match.
        std::set<std::string> wanted;
        int asks = DefaultAsks;
        while (!arguments.AtEnd())
            if (arguments.Take("asking"))
                asks = arguments.Integer();
            else
                wanted.insert(arguments.Text());
        // Clicked only while the menu is closed, so a script may use the word with the offers
        // already open.
        if (!OpenHutMenu())
            play.Click(Word{"FOLLOW_BUTTON"});
        // The function given to WaitOut returns an empty string once the wait is over, and until
        // then says what is still awaited.
        play.WaitOut([] { return OpenHutMenu() ? std::string() : std::string("the hut's offers have not opened"); }, 5);
        play.Wait(1);
        // The offers are looked at once more than new ones are asked for. With N = 2 the loop
        // looks, asks, looks, asks, looks, and then fails because asked is 2; `asking 0` looks
        // once and never asks.
        for (int asked = 0;; ++asked) {
            fmt::print("take-job: the hut offers {}\n", Offers());
            if (UIMissionTemplate* card = WantedOffer(wanted)) {
                ClickObject(play, card->ButtonComp->Self());
                break;
            }
            if (asked == asks)
                throw Failure(fmt::format("the hut offered none of those jobs, asked {} times", asks));
            play.Click(Word{"New jobs", true});
            // Gives the wait's screen time to open. If it were looked for at once, the search
            // below might find nothing yet and take the wait for finished.
            play.Wait(0.5);
            play.WaitOut(
                [] {
                    return FindThings(Word{"Screen_FakeAd"}).empty() ? std::string()
                                                                     : std::string("the wait for new jobs runs");
                },
                NewJobsWait);
            play.Wait(1);
        }
        // Reached only through the break, so a card has been clicked by now. Wait takes a time
        // rather than a count, hence ten frames are written as a division.
        play.Wait(10.0 / FramesPerSecond);
        play.Click(Word{"MissionMenu/Frame/Close"});
        play.Wait(10.0 / FramesPerSecond);
    });

/// The ship that the captain sailed when a script last noted it.
std::string notedShip;

// The ID is copied, so it stays the same when the captain changes ships, until this word runs
// again.
const Command noteShip("note-ship", "Notes the ship that the captain sails, which `owns-noted-ship` looks for.",
                       [](Playthrough&, Arguments&) { notedShip = PlayerShip().ID; });
// Asks the profile that is loaded now, which may be a different one from that at the time of the
// note.
const Probe ownsNotedShip("owns-noted-ship", "Whether the loaded profile owns the ship that `note-ship` noted.",
                          [](Arguments&) -> Reading { return LoadedProfile().OwnsShip(notedShip); });

} // namespace
} // namespace skerrow::playtest
