/*
 * Tests the queues of delayed calls: their order, repeats, pauses, errors and the end of a run.
 * Callbacks add a letter to one string when they fire, so a single comparison shows which of them
 * ran and in what order.
 */
#include "tests/support/BareGameManager.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TimedActions : public EngineTest {
protected:
    Callback<> Say(char letter) {
        return {Owner(), [this, letter] { Heard += letter; }};
    }

    GameManager& Game = SpawnWith<BareGameManager>();
    std::string Heard;
};

TEST_F(TimedActions, ARecordRemovedDuringThePassDoesNotFireAndOneAddedDoes) {
    TimedAction doomed;
    const auto meddle = [&] {
        RemovePauseableEvent(doomed);
        InvokePauseable(Say('d'), 0);
    };
    const TimedAction first = InvokePauseable(Say('a'), 0);
    InvokePauseable(Owner(), meddle, 0);
    // Removed by meddle before its turn comes, so b is never heard, while d joins the end of the
    // same pass. A delay of 0 still waits for the next frame, which is why nothing has fired
    // before it.
    doomed = InvokePauseable(Say('b'), 0);
    InvokePauseable(Say('c'), 0);
    EXPECT_EQ(Heard, "");

    RunFrames();
    EXPECT_EQ(Heard, "acd");
    EXPECT_FALSE(RemovePauseableEvent(first));
}

TEST_F(TimedActions, ALoopWaitsAFullPeriodAfterALateFrame) {
    InvokePauseable(Say('x'), 0.25f, true);
    // Frames of 0.1 make the loop fire at 0.3, not 0.25. The next period counts from there to
    // 0.55, so it fires in the sixth frame; counted from 0.25 it would fire in the fifth.
    RunFrames(5, 0.1f);
    EXPECT_EQ(Heard, "x");
    RunFrames(1, 0.1f);
    EXPECT_EQ(Heard, "xx");
}

TEST_F(TimedActions, OnlyTheUnpauseableQueueCountsDuringAPause) {
    InvokePauseable(Say('p'), 1);
    InvokeUnpauseable(Say('u'), 1);
    Game.DoCooldown(Say('c'), 2);
    // A cooldown of 0 calls back even though the pause follows at once.
    Game.DoCooldown(Say('0'), 0);
    GameManager::TogglePause(true);
    RunSeconds(5);
    EXPECT_EQ(Heard, "0u");

    GameManager::TogglePause(false);
    // The pause used up none of the waits: p falls due one second after it, and c after two.
    RunSeconds(1.9f);
    EXPECT_EQ(Heard, "0up");
    RunSeconds(0.2f);
    EXPECT_EQ(Heard, "0upc");
}

TEST_F(TimedActions, AnActionThatThrowsDoesNotStopTheQueue) {
    InvokePauseable([] { throw std::runtime_error("sprung a leak"); }, 0);
    InvokePauseable(Say('a'), 0.5f);
    RunSeconds(1);
    EXPECT_EQ(Heard, "a");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sprung a leak")));
}

TEST_F(TimedActions, NothingFiresOnceTheRunHasEnded) {
    InvokeUnpauseable(Say('u'), 0.5f);
    Game.DoCooldown(Say('c'), 0.5f);
    Game.EndGame();
    RunSeconds(3);
    EXPECT_EQ(Heard, "");
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(TimedActions, PaymentsStillWaitingAreMadeOnceWhenTheRunEnds) {
    InvokePayment(Say('a'), 0.1f);
    InvokePayment(Say('p'), 1);
    InvokePayment(Say('u'), 1, false);
    InvokePauseable(Say('x'), 1);
    RunSeconds(0.5f);
    // Paused on purpose: payments still waiting have to be made at the end even when their time
    // could not run out.
    GameManager::TogglePause(true);
    Game.EndGame();
    EXPECT_EQ(Heard, "apu") << "paid at the end, in order, and only payments";
    RunSeconds(3);
    EXPECT_EQ(Heard, "apu");
    EXPECT_FALSE(SettlePayments()) << "nothing is left to pay";
}

} // namespace
} // namespace skerrow
