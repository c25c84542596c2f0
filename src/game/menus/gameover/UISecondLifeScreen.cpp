/*
 * Runs the three offers that can save a sinking ship: for an advert, for a stored life or for
 * currency. Each screen pauses the game through SecondLife::Open when enabled and ends in Revive
 * or Decline, which both lift that pause. HasAnswered lets only the first answer through. Revive
 * destroys its screen and then plays on for some seconds, so it is started on the game manager.
 * The currency screen also needs SetNumDeaths, which fills in its price and labels.
 */
#include "game/menus/gameover/UISecondLifeScreen.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "game/menus/gameover/UISecondLifeScreen_Consume.h"
#include "game/menus/gameover/UISecondLifeScreen_IAP.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/widgets/UITransactionButton.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace skerrow {
namespace {

constexpr float SparedSeconds = 3;
// A spared ship blinks, half seen, for as long as no shot can hurt her.
constexpr float BlinkSeconds = 0.25f;
constexpr Color Faint{1, 1, 1, 0.35f};
constexpr std::string_view Tint = "_MainColor";

// Going back to solid erases the override instead of setting white, so the part's own tint shows
// again. A part that has gone since the hull was collected is skipped.
void ShowSpared(std::span<const Ref<MeshRenderer>> hull, bool faint) {
    for (const Ref<MeshRenderer>& part : hull) {
        if (!part)
            continue;
        if (faint)
            part->Overrides.SetColor(Tint, Faint);
        else if (const auto tint = part->Overrides.Colors.find(Tint); tint != part->Overrides.Colors.end())
            part->Overrides.Colors.erase(tint);
    }
}

void StartRevive(SceneObject& screen, int health) {
    if (const Ref<GameManager> game = GameManager::Instance())
        game->StartRoutine(SecondLife::Revive(&screen, health));
}

// The base price for the first two offers of a run, then more of each currency with each offer; no amount below 0.
Currency PriceOf(const Currency& initialCost, int numDeaths) {
    // Works on a copy, so the base stays unchanged for the next offer. With the default base of
    // 300 gold, 0 emerald, -2 sapphire and -4 ruby, the third offer has a rise of 2 and costs 500
    // gold and 2 emeralds; the fifth has a rise of 6 and costs 900 gold, 6 emeralds, 4 sapphires
    // and 2 rubies.
    Currency cost = initialCost;
    if (numDeaths >= 3) {
        const int rise = 2 * numDeaths - 4;
        cost.Gold += 100 * rise;
        cost.Emerald += rise;
        cost.Sapphire += rise;
        cost.Ruby += rise;
        cost.Diamond = 0;
    }
    // Clamping must come after the rise: if ruby were lifted from -4 to 0 first, rubies would be
    // asked for at the third offer instead of the fifth.
    for (int* amount : {&cost.Gold, &cost.Emerald, &cost.Sapphire, &cost.Ruby, &cost.Diamond})
        *amount = std::max(*amount, 0);
    return cost;
}

} // namespace

REFLECT(UISecondLifeScreen, Component, FIELDS(IntroSfx, CancelButton, WatchAdButton),
        OPERATIONS(GiveSecondLife, CloseMenu));
REFLECT(UISecondLifeScreen_Consume, Component, FIELDS(IntroSfx, CancelButton, ConfirmButton, NumLivesText),
        OPERATIONS(ConsumeLife, CancelConsumeLife));
REFLECT(UISecondLifeScreen_IAP, Component,
        FIELDS(IntroSfx, CancelButton, PurchaseButton_Currency, Icon, Grid, GoldText, EmeraldText, SapphireText,
               RubyText, DiamondText, InitialCost),
        OPERATIONS(TryPurchaseSecondLife, CloseMenu));

namespace SecondLife {

void Open(const AudioClip& introSfx) {
    if (BrinkoAudioManager::SFXManager && introSfx)
        BrinkoAudioManager::SFXManager->PlaySingleClip(introSfx, 3, false);
    // Pauses even when no sound can play. Revive or Decline has to follow, as nothing else here
    // resumes the game.
    GameManager::TogglePause(true);
}

Routine Revive(Ref<SceneObject> screen, int health) {
    if (screen)
        Destroy(*screen);
    co_await NextFrame();
    PlayDedicatedSound(E_DEDICATED_GAME_SFX::SLIGHT_REPAIR);
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (ship) {
        // Callers pass the largest int for a full repair, and the cap turns it into the ship's
        // maximum. Sparing starts while the game is still paused, so the ship is covered from the
        // moment play resumes.
        ship->GiveHealth(std::min(health, ship->MaxHealth()));
        ship->Spare(true);
    }
    co_await NextFrame();
    GameManager::TogglePause(false);
    const std::vector<Ref<MeshRenderer>> hull =
        ship ? ship->Self().GetAllInChildren<MeshRenderer>() : std::vector<Ref<MeshRenderer>>{};
    // Time spent in another pause is not counted. Each 0.25 s cycle is faint for its first half:
    // at 0.30 s the remainder is 0.05 and the hull is faint, at 0.40 s it is 0.15 and the hull is
    // solid.
    for (float played = 0; played < SparedSeconds; co_await NextFrame()) {
        co_await GameManager::WhilePaused();
        played += Time::Delta();
        ShowSpared(hull, played < SparedSeconds && std::fmod(played, BlinkSeconds) < BlinkSeconds / 2);
    }
    ShowSpared(hull, false);
    if (ship)
        ship->Spare(false);
}

void Decline(SceneObject& screen, bool destroy) {
    if (destroy)
        Destroy(screen);
    else
        screen.SetActive(false);
    GameManager::TogglePause(false);
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        ship->Kill();
}

} // namespace SecondLife

// For an advert.

void UISecondLifeScreen::OnCreate() {
    WatchAdButton->Clicked.Set(this, &UISecondLifeScreen::GiveSecondLife);
    CancelButton->Clicked.Set(this, &UISecondLifeScreen::CloseMenu);
}

void UISecondLifeScreen::OnEnable() {
    SecondLife::Open(IntroSfx);
}

void UISecondLifeScreen::OnUpdate() {
    BrinkoAdManager::HideBannerAd();
    WatchAdButton->SetAvailable(BrinkoAdManager::Instance && BrinkoAdManager::Instance->GetIsRewardAdLoaded());
}

void UISecondLifeScreen::GiveSecondLife() {
    PlayButtonPush();
    if (!BrinkoAdManager::Instance)
        return;
    // The offer counts as answered when the callback runs, not on the tap. Until then cancelling
    // is still accepted, and whichever comes first wins. The ship returns with half its initial
    // health, where the other two offers repair it fully.
    BrinkoAdManager::Instance->StartShowRewardAd({this, [this] {
                                                      if (std::exchange(HasAnswered, true))
                                                          return;
                                                      if (const Ref<Ship> ship = GameManager::GetPlayer())
                                                          StartRevive(Self(), ship->InitialHealth / 2);
                                                  }});
}

void UISecondLifeScreen::CloseMenu() {
    if (std::exchange(HasAnswered, true))
        return;
    PlayButtonPush();
    SecondLife::Decline(Self(), true);
}

// For a stored life.

void UISecondLifeScreen_Consume::OnCreate() {
    ConfirmButton->Clicked.Set(this, &UISecondLifeScreen_Consume::ConsumeLife);
    CancelButton->Clicked.Set(this, &UISecondLifeScreen_Consume::CancelConsumeLife);
}

void UISecondLifeScreen_Consume::OnEnable() {
    SecondLife::Open(IntroSfx);
    if (PlayerProfile::LoadedProfile)
        NumLivesText->Text = std::to_string(PlayerProfile::LoadedProfile->PlayerInventory.NumLives);
}

void UISecondLifeScreen_Consume::OnUpdate() {
    BrinkoAdManager::HideBannerAd();
}

void UISecondLifeScreen_Consume::ConsumeLife() {
    if (std::exchange(HasAnswered, true))
        return;
    PlayButtonPush();
    if (const Ref<GameManager> game = GameManager::Instance())
        game->StartRoutine(RespawnPlayer());
}

Routine UISecondLifeScreen_Consume::RespawnPlayer() {
    if (PlayerProfile::LoadedProfile) {
        Inventory& inventory = PlayerProfile::LoadedProfile->PlayerInventory;
        inventory.TakeLife();
        NumLivesText->Text = std::to_string(inventory.NumLives);
    }
    // The game is paused here, so the wait runs on real time; it keeps the lowered count readable
    // before the screen goes.
    co_await RealSeconds(SecondsToShowCount);
    // Revive destroys the screen this routine belongs to, so no member may be used after it.
    co_await SecondLife::Revive(&Self(), std::numeric_limits<int>::max());
}

void UISecondLifeScreen_Consume::CancelConsumeLife() {
    if (std::exchange(HasAnswered, true))
        return;
    PlayButtonPush();
    SecondLife::Decline(Self(), false);
}

// For currency.

void UISecondLifeScreen_IAP::OnCreate() {
    Cost = PriceOf(InitialCost, 1);
    PurchaseButton_Currency->Clicked.Set(this, &UISecondLifeScreen_IAP::TryPurchaseSecondLife);
    CancelButton->Clicked.Set(this, &UISecondLifeScreen_IAP::CloseMenu);
}

void UISecondLifeScreen_IAP::OnEnable() {
    SecondLife::Open(IntroSfx);
}

void UISecondLifeScreen_IAP::OnUpdate() {
    BrinkoAdManager::HideBannerAd();
}

void UISecondLifeScreen_IAP::SetNumDeaths(int numDeaths) {
    Cost = PriceOf(InitialCost, numDeaths);
    const std::array<std::pair<int, Label*>, 5> entries{{{Cost.Gold, GoldText},
                                                         {Cost.Emerald, EmeraldText},
                                                         {Cost.Sapphire, SapphireText},
                                                         {Cost.Ruby, RubyText},
                                                         {Cost.Diamond, DiamondText}}};
    for (const auto& [amount, label] : entries) {
        if (!label)
            continue;
        label->Text = std::to_string(amount);
        // The gold shows even at 0; a gem only when the offer asks for it.
        if (label != GoldText.Get() && label->Self().Parent())
            label->Self().Parent()->SetActive(amount > 0);
    }
    // Alone, the gold stands larger and lower.
    if (GoldText && GoldText->Self().Parent()) {
        SceneObject& entry = *GoldText->Self().Parent();
        const Vec3 place = entry.LocalPosition();
        // Has to match the threshold in PriceOf: below 3 the default base asks for gold alone.
        // Only the height and the scale change; x and z are kept.
        const bool alone = numDeaths < 3;
        entry.SetLocalPosition({place.x, alone ? -40.0f : 0.0f, place.z});
        entry.SetLocalScale(Vec3(alone ? 0.5522f : 0.36357f));
    }
    if (Grid)
        Grid->Reposition();
    if (UITransactionButton* button = Self().GetInChildren<UITransactionButton>())
        button->UpdateButton(Cost);
}

void UISecondLifeScreen_IAP::TryPurchaseSecondLife() {
    // While Confirmation is set, it blocks a second window and the cancel button. HasAnswered
    // stays false here, so opening the window does not yet use up the offer.
    if (HasAnswered || Confirmation)
        return;
    PlayButtonPush();
    Confirmation =
        UIConfirmationWindow::OpenWindow("Second Chance", *Icon, Cost, true, E_DEDICATED_GAME_SFX::MAKE_TRANSACTION);
    if (Confirmation)
        Confirmation->OnWindow.Add(this, &UISecondLifeScreen_IAP::Purchase);
}

void UISecondLifeScreen_IAP::Purchase() {
    // Marking the answer first keeps a repeated event from charging twice. Without a loaded
    // profile nothing is taken and no revive starts.
    if (std::exchange(HasAnswered, true) || !PlayerProfile::LoadedProfile)
        return;
    PlayerProfile::LoadedProfile->PlayerInventory.TakeCurreny(Cost);
    StartRevive(Self(), std::numeric_limits<int>::max());
}

void UISecondLifeScreen_IAP::CloseMenu() {
    // Tested apart from being set, unlike on the other screens: an exchange here would mark the
    // offer answered even when an open confirmation turns the tap away.
    if (HasAnswered || Confirmation)
        return;
    HasAnswered = true;
    PlayButtonPush();
    SecondLife::Decline(Self(), true);
}

} // namespace skerrow
