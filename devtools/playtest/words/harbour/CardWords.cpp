#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/ui/Label.h"
#include "game/core/helpers/TransformExtensions.h"

// A row of cards read by the names they show, as a player looks for one, and the tips that stand over a screen put
// away as a player carries on past them.
namespace skerrow::playtest {
namespace {

/// How long a script looks for a card before it fails.
constexpr double LookLimit = 5;

/// The picture of the card of the hold's row that shows the name.
SceneObject& CardPicture(const std::string& name) {
    for (SceneObject* card : FindThings(Word{"Row/Card"})) {
        const Ref<SceneObject> title = TryGetChild(*card, "Name");
        const Label* label = title ? title->Get<Label>() : nullptr;
        const Ref<SceneObject> picture = TryGetChild(*card, "Icon");
        if (label && label->Text == name && picture)
            return *picture;
    }
    throw Missing(fmt::format("no card of the row shows \"{}\"", name));
}

void DragCard(Playthrough& play, Arguments& arguments) {
    const std::string name = arguments.Text();
    arguments.Expect("to");
    const Word& target = arguments.Next();
    Vec2 from{0};
    play.WaitOut(
        [&] {
            try {
                SceneObject* picture = &CardPicture(name);
                from = ClickablePlace(std::span(&picture, 1));
                return std::string();
            } catch (const Missing& missing) {
                return std::string(missing.what());
            }
        },
        LookLimit);
    play.Drag(from, ScreenPlace(FindThing(target)));
}

const Command dragCard("drag-card \"NAME\" to THING",
                       "Drags the picture of the row's card that shows the name onto a thing, and stops before letting "
                       "go.",
                       DragCard);

const Command tipsAway("tips-away", "Clicks the note of the tool tip on show, if any, until none shows.",
                       [](Playthrough& play, Arguments&) {
                           const Word note{"@UIToolTipBasic/Note"};
                           for (int tip = 0; tip < 5 && !FindThings(note).empty(); ++tip) {
                               play.Click(note);
                               play.Wait(0.5);
                           }
                       });

} // namespace
} // namespace skerrow::playtest
