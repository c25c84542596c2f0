/*
 * Opens modal windows and answers them by click, by Escape and by ticked boxes, counting what
 * their listeners receive. A window must give one answer however often it is pressed, and that
 * answer must clear the way for the next window.
 */
#include "game/menus/modals/UIModalWindow.h"

#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/interaction/HitBox.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using ModalWindows = EngineTest;

// Listeners without an owner capture nothing, so they count here.
int Confirmed = 0, Cancelled = 0;

TEST_F(ModalWindows, AnswerOnceAndFreeTheirPlaceForTheNext) {
    const Ref<UIModalWindow> window = UIModalWindow::OpenWindow("Ahoy", true, true);
    ASSERT_TRUE(window);
    Confirmed = Cancelled = 0;
    window->OnWindowConfirmResult.Add([] { ++Confirmed; });
    window->OnWindowCancelResult.Add([] { ++Cancelled; });

    // Two clicks in one frame, and one on the other button while the window closes.
    window->ConfirmButton->Click();
    window->ConfirmButton->Click();
    window->CancelButton->Click();
    EXPECT_EQ(Confirmed, 1);
    EXPECT_EQ(Cancelled, 0);

    // No frame has run since the answer, so the place must be freed by the answer itself and not
    // by a later clean-up.
    EXPECT_TRUE(UIModalWindow::OpenWindow("Next", false, true));
}

// Esc gives the answer that a close button would: the cancel where there is one, else the lone confirm.
TEST_F(ModalWindows, EscapeAnswersAsAClose) {
    struct Case {
        bool showCancel;
        int confirmed, cancelled;
    };
    for (const Case& expected : {Case{true, 0, 1}, Case{false, 1, 0}}) {
        const Ref<UIModalWindow> window = UIModalWindow::OpenWindow("Ahoy", expected.showCancel, true);
        ASSERT_TRUE(window);
        Confirmed = Cancelled = 0;
        window->OnWindowConfirmResult.Add([] { ++Confirmed; });
        window->OnWindowCancelResult.Add([] { ++Cancelled; });
        RunSeconds(0.5f);
        // A key press is a move to 1 and back to 0, with frames after each. The pair together must
        // give a single answer.
        for (const float down : {1.0f, 0.0f}) {
            Input::Post(device::KeyMoved{Key::Escape, down});
            RunFrames();
        }
        EXPECT_EQ(Confirmed, expected.confirmed) << "cancel shown: " << expected.showCancel;
        EXPECT_EQ(Cancelled, expected.cancelled) << "cancel shown: " << expected.showCancel;
        // The static reference has to be empty here, or the next case could not open its own
        // window.
        EXPECT_FALSE(UIModalWindow::Window);
    }
}

TEST_F(ModalWindows, ConfirmADeletionOnlyWithEveryBoxTicked) {
    const Ref<UIModalWindow_Important> window = UIModalWindow_Important::OpenWindow("Sink it?");
    ASSERT_TRUE(window);
    Confirmed = 0;
    window->OnWindowResult.Add([] { ++Confirmed; });
    RunSeconds(0.2f);
    // One box is ticked alone and another is unticked later, so the test needs at least two.
    ASSERT_GE(window->Toggles.size(), 2u);

    window->Toggles[0]->SetValue(true);
    EXPECT_FALSE(window->ConfirmButton->Self().Get<HitBox>()->IsEnabled());
    // Box 0 is set a second time here, so counting changes instead of ticked boxes would give a
    // wrong total.
    for (const Ref<Toggle>& toggle : window->Toggles)
        toggle->SetValue(true);
    EXPECT_TRUE(window->ConfirmButton->Self().Get<HitBox>()->IsEnabled());
    window->Toggles[1]->SetValue(false);
    EXPECT_FALSE(window->ConfirmButton->Self().Get<HitBox>()->IsEnabled());

    window->Toggles[1]->SetValue(true);
    // Called directly, past the button and its hit box, so the second call must be refused by the
    // window.
    window->Confirm();
    window->Confirm();
    EXPECT_EQ(Confirmed, 1);
    EXPECT_TRUE(UIModalWindow_Important::OpenWindow("Again?"));
}

} // namespace
} // namespace skerrow
