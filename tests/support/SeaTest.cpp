/*
 * Builds a run for a test in two stages. The constructor spawns the services and loads a profile,
 * then SetSail saves that profile, spawns the sea and starts the game. The other helpers act on
 * the running game through its shared instances, so they need these stages done first.
 */
#include "tests/support/SeaTest.h"

#include "engine/ui/Label.h"
#include "game/hud/cards/BrinkoRewardCard.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/progression/rewards/UIOpenChest_Game.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"

namespace skerrow {

SeaTest::SeaTest(Launch launch) {
    Spawn("components: {BrinkoApplicationStateManager: }");
    SpawnCopy(Resources::Require<SceneObject>(BrinkoAudioManager::TemplatePath));
    Spawn("base: Services/AdManager");
    const RoutineHandle creating = StartUnhostedRoutine(PlayerProfile::InitializeProfileSystem());
    // The profile loads in a routine that advances with the frames, so they must run until its
    // handle is empty.
    RunUntil([&] { return !creating; });

    PlayerProfile& profile = Profile();
    profile.IsFirstPlay = profile.ShouldShowTutorial = profile.ShouldShowToolTip = false;
    profile.ShouldShowGraphicWindows = false;
    if (launch == Launch::Now)
        SetSail();
}

void SeaTest::SetSail() {
    PlayerProfile::SaveProfile();
    Spawn("{base: Sea/OpenWater, children: {Start: {components: {PlayerSpawnPoint: }}}}");
    // Comes after the save, so the quests are cleared in the loaded profile and not in the file
    // just written.
    RunFrames();
    // A finished quest would pause the run for its reward; the tests of quests draw their own.
    std::ranges::fill(Profile().CurrentDailyQuests, nullptr);

    Game().TimeForWarmupMode = 0;
    // The warm-up time is set to 0 before the ship's routine starts, and a frame runs between that
    // and StartGame.
    Game().StartRoutine(Game().TrySpawnShipStart());
    RunFrames();
    Game().StartGame();
    RunFrames();
}

void SeaTest::DropAnchor() {
    Player().MotorComponent()->Stop();
    Profile().RemoveItemsFromShips(Profile().NextShipID);
    PlayerProfile::RefreshShipInventory();
}

Held<PlayerProfile> SeaTest::ProfileOnDisk() {
    // Reads the file afresh, so changes not yet saved are missing from the result.
    return PlayerProfile::XmlToProfile(PlayerProfile::ProfileFilePath(Profile().PlayerName));
}

void SeaTest::TurnAndCollectCards(UIOpenChest& screen) {
    // The waits are game time, run as physics-step frames, not real time.
    RunSeconds(3);
    for (const Ref<BrinkoRewardCard>& card : screen.Cards)
        card->OnClick();
    RunSeconds(1.5f);
    screen.ChestButtonClicked();
    RunSeconds(1.5f);
}

bool SeaTest::IsAnnounced(std::string_view text) {
    const Ref<UINotificationWindow> banner = UINotificationWindow::Window;
    // The text must match exactly, and a banner or label that does not exist counts as not showing
    // it.
    return (banner && banner->DisplayText && banner->DisplayText->Text == text) ||
           std::ranges::any_of(UINotificationWindow::Notifications,
                               [&](const NotificationData& note) { return note.message == text; });
}

} // namespace skerrow
