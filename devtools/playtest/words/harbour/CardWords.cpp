#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <optional>

// The item cards of the shop and the hold, picked out by the name that each shows, as a player finds the card she
// wants whatever the order of the row.
namespace skerrow::playtest {
namespace {

/// As long as a click waits for its widget.
constexpr double CardPatience = 5;
/// A row holds no more cards than this between a card and the middle.
constexpr int MostCardsAcross = 30;
/// How long the row takes to bring the next card to the middle.
constexpr double CardSettles = 0.6;

/// The pictures of the cards on show whose name reads so: a card is grabbed by its picture, which covers the rest.
std::vector<SceneObject*> CardPictures(std::string_view name) {
    std::vector<SceneObject*> pictures;
    for (SceneObject* label : FindLabels(name, Match::Whole))
        if (SceneObject* card = label->Name == "Name" ? label->Parent() : nullptr)
            if (SceneObject* picture = card->FindChild("Icon"))
                pictures.push_back(picture);
    return pictures;
}

/// The card's picture where a click reaches it, or none while it lies off the row's window or under another card.
std::optional<Vec2> Reachable(SceneObject& picture) {
    try {
        const std::array<SceneObject*, 1> one{&picture};
        return ClickablePlace(one);
    } catch (const Missing&) {
        return std::nullopt;
    }
}

/// Waits for the card to be on show, and brings it into reach as a player does, turning the wheel over the row
/// until it lies in the row's window.
Vec2 ReachCard(Playthrough& play, const std::string& name) {
    float notch = 1;
    std::optional<float> lastGap;
    for (int step = 0;; ++step) {
        SceneObject* picture = nullptr;
        play.WaitOut(
            [&] {
                const std::vector<SceneObject*> pictures = CardPictures(name);
                if (pictures.empty())
                    throw Missing(fmt::format("no card named \"{}\" is on show", name));
                picture = pictures.front();
                return std::string();
            },
            CardPatience);
        if (const std::optional<Vec2> place = Reachable(*picture))
            return *place;
        if (step == MostCardsAcross)
            throw Failure(fmt::format("the card \"{}\" lies out of reach", name));
        // The wheel turns the row a card at a time; when the card draws away, the other way brings it.
        const float gap = std::abs(ScreenPlace(*picture).x - Screen::Size().x / 2);
        if (lastGap && gap > *lastGap)
            notch = -notch;
        lastGap = gap;
        play.MoveMouse(Screen::Size() / 2.f);
        Input::Post(device::WheelTurned{notch});
        play.Wait(CardSettles);
    }
}

const Command clickCard("click-card \"NAME\"", "Clicks the picture of the item card that shows that name.",
                        [](Playthrough& play, Arguments& arguments) {
                            const Vec2 place = ReachCard(play, arguments.Text());
                            play.MoveMouse(place);
                            play.ClickAt(place);
                        });

const Command dragCard("drag-card \"NAME\" to THING",
                       "Drags the item card that shows that name by its picture, and stops before letting go.",
                       [](Playthrough& play, Arguments& arguments) {
                           const Vec2 from = ReachCard(play, arguments.Text());
                           arguments.Expect("to");
                           play.Drag(from, ScreenPlace(FindThing(arguments.Next())));
                       });

} // namespace
} // namespace skerrow::playtest
