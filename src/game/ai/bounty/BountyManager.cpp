/*
 * Turns kills into a wanted rating and runs the chase that a full bar sets off. AddBounty fills
 * the bar of the stage after ClearedStage; at the threshold ReleaseHunters sets HasBounty, which
 * locks the rating, and ActivateBounty reveals the camp that SpawnBounties built earlier. The camp
 * calls RemoveBounty when its hunters are gone, and only there does ClearedStage move on. Until
 * then NextStage means the stage being hunted, and the music, the counters and the events rely on
 * that.
 */
#include "game/ai/bounty/BountyManager.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/bounty/BountyData.h"
#include "game/core/data/Variable.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/Ship.h"
#include "game/world/OpenWater.h"

namespace skerrow {
namespace {

/// How a stage announces itself: one of a run of voice lines, and then its music.
struct Fanfare {
    E_BOUNTY_SFX FirstLine;
    E_BOUNTY_SFX LastLine;
    E_GAME_MUSIC Music;
};

// The voice line is drawn by number between the two ends, so each enumerator from FirstLine to
// LastLine has to belong to the stage.
Fanfare FanfareOf(E_WANTED_STAGE stage) {
    using enum E_BOUNTY_SFX;
    switch (stage) {
    case E_WANTED_STAGE::SEA_PATROL: return {BRIGADE_BOTTOM, BRIGADE_MAJESTY, E_GAME_MUSIC::BOUNTY_SEA_PATROL};
    case E_WANTED_STAGE::MARAUDER: return {MERCS_ALIVE, MERCS_THRILL, E_GAME_MUSIC::BOUNTY_MERCENARY};
    case E_WANTED_STAGE::PIRATES: return {PIRATES_BOOTY, PIRATES_PLUNDERING, E_GAME_MUSIC::BOUNTY_RAIDER};
    case E_WANTED_STAGE::ROYAL_NAVY: return {ROYAL_BRIG, ROYAL_WORST, E_GAME_MUSIC::BOUNTY_ROYAL_NAVY};
    case E_WANTED_STAGE::KRAKEN: return {KRAKEN_SOUND, KRAKEN_SOUND, E_GAME_MUSIC::BOUNTY_KRAKEN};
    default: return {BRIGADE_BOTTOM, BRIGADE_BOTTOM, E_GAME_MUSIC::NONE};
    }
}

constexpr float BarFillSeconds = 0.25f;
/// The share of the reduction's sound over which the bar glides down.
constexpr float BarDrainShare = 0.85f;
constexpr float ReductionShare = 0.5f;
/// The first bar is explained once it is fuller than this.
constexpr float TutorialShare = 0.6f;

// Among islands the hunters appear on a ring around the player, and on the open sea due north or south.
constexpr float IslandSearchRadius = 30;
// Twelve points stand 30 degrees apart.
constexpr int RingPoints = 12;
constexpr float RingRadius = 20;
constexpr float OpenSeaDistance = 10;
/// Hunters put down on an island would stay stuck on its shore, or inside it, and never come: a point of the ring must
/// have this much open water about it.
constexpr float HunterClearance = 2;

void ShowRating(float share, float seconds) {
    if (InGameHUD::Instance)
        InGameHUD::Instance->UpdateWantedBar(share, seconds);
}

void ShowHunt(E_WANTED_STAGE clearedStage, bool isOn) {
    if (InGameHUD::Instance)
        InGameHUD::Instance->UpdateWantedIcon(clearedStage, isOn);
}

} // namespace

REFLECT_RECORD(BountyManager::BountyInfo, FIELDS(WantedStage, Bounty));
REFLECT(BountyManager, Component, FIELDS(Bounties, BountyAmount, OnWantedLevelChanged, ReduceBountyClip),
        OPERATIONS(AddBounty, ReduceBounty));

// Bounty must be set, and its value above zero, since the bar's share is the rating divided by it.
float BountyManager::BountyInfo::BountyValue() const {
    return Bounty->Value;
}

void BountyManager::OnCreate() {
    // A boss fight only locks the rating. A hunt that is already under way goes on and can still
    // be cleared.
    GameManager::OnBossAggroed.Add(this, [this] { EnableBounty = false; });
    GameManager::OnBossUnaggroed.Add(this, [this] { EnableBounty = true; });
}

std::optional<BountyManager::BountyInfo> BountyManager::GetBounty() const {
    if (const auto* found = FindIf(Bounties, [&](const BountyInfo& each) { return each.WantedStage == NextStage(); }))
        return *found;
    Log::Error("Couldn't find bounty for stage {}", NextStage());
    return std::nullopt;
}

void BountyManager::AddBounty() {
    // The lock is tested first, so that GetBounty is not asked for a stage beyond KRAKEN once that
    // is cleared.
    const std::optional<BountyInfo> bounty = IsBountyLocked() ? std::nullopt : GetBounty();
    if (!bounty)
        return;
    const float threshold = bounty->BountyValue();
    // With a threshold of 2 and a BountyAmount of 0.1, a kill fills a twentieth of the bar. The
    // clamp stops the rating at the threshold, so the bar's share never passes 1.
    WantedRating = Clamp(WantedRating + BountyAmount, 0, threshold);
    ShowRating(WantedRating / threshold, BarFillSeconds);
    if (bounty->WantedStage == E_WANTED_STAGE::SEA_PATROL && WantedRating > TutorialShare * threshold)
        PlayerProfile::LoadedProfile->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::BOUNTY);
    if (WantedRating >= threshold)
        ReleaseHunters(bounty->WantedStage);
}

void BountyManager::ReleaseHunters(E_WANTED_STAGE stage) {
    // Checked first: a chase begun with nobody to call out could never be cleared, and would lock the rating for good.
    if (!CampOf(stage)) {
        Log::Error("BountyManager: there is no camp of hunters for {}", stage);
        return;
    }
    HasBounty = true;
    // The bar is shown full while the rating behind it goes back to 0, ready for the next stage.
    ShowRating(1, BarFillSeconds);
    ShowHunt(ClearedStage, true);
    WantedRating = 0;
    PlayWantedSFX(stage);
    OnWantedLevelChanged.Raise();
    ActivateBounty(stage);
}

void BountyManager::ReduceBounty() {
    const std::optional<BountyInfo> bounty = IsBountyLocked() ? std::nullopt : GetBounty();
    if (!bounty)
        return;
    const float threshold = bounty->BountyValue();
    // Takes off half of the whole threshold, not half of the rating: with a threshold of 2, a
    // rating of 1.5 falls to 0.5 and one of 0.6 stops at 0.
    WantedRating = Clamp(WantedRating - ReductionShare * threshold, 0, threshold);
    const float soundLength = BrinkoAudioManager::SFXManager->PlaySingleClip(ReduceBountyClip);
    ShowRating(WantedRating / threshold, BarDrainShare * soundLength);
}

bool BountyManager::ChaseIsOn() {
    return GameManager::BOUNTY_MANAGER && GameManager::BOUNTY_MANAGER->HasBounty;
}

void BountyManager::PlayWantedSFX(E_WANTED_STAGE stage) {
    const Fanfare fanfare = FanfareOf(stage);
    // The added 1 brings LastLine into the draw, and gives a run of a single line, such as the
    // kraken's, a range to draw from.
    const auto line = static_cast<E_BOUNTY_SFX>(Random.Int(ToInt(fanfare.FirstLine), ToInt(fanfare.LastLine) + 1));
    BrinkoAudioManager::BGMManager->PlayBounty(line, fanfare.Music);
}

E_GAME_MUSIC BountyManager::GetBountyMusic() const {
    const std::optional<BountyInfo> bounty = GetBounty();
    return bounty ? FanfareOf(bounty->WantedStage).Music : E_GAME_MUSIC::NONE;
}

void BountyManager::SpawnBounties() {
    // Each stage but NONE gets an entry, even when its camp has no hunters, because CampOf finds a
    // camp by its position in the list.
    for (const E_WANTED_STAGE stage : EnumValues<E_WANTED_STAGE>())
        if (stage != E_WANTED_STAGE::NONE)
            Camps.emplace_back(BountyData::SpawnBounty(stage));
}

BountyCamp* BountyManager::CampOf(E_WANTED_STAGE stage) const {
    // SEA_PATROL has the value 1 and sits at index 0. For NONE the -1 turns into a huge unsigned
    // index, which fails the size check and gives null.
    const auto index = static_cast<std::size_t>(ToInt(stage) - 1);
    return index < Camps.size() ? Camps[index].Get() : nullptr;
}

void BountyManager::ActivateBounty(E_WANTED_STAGE stage) {
    BountyCamp* hunters = CampOf(stage);
    if (!hunters) {
        Log::Error("BountyManager: there is no camp of hunters for {}", stage);
        return;
    }
    SceneObject& camp = hunters->Self();
    camp.SetParent(nullptr);
    camp.SetPosition(FindBountySpawnPosition());
    // Needs the camp's final position, so it follows SetPosition. Activation comes last, because
    // it starts the hunt.
    camp.LookAt(Flat(GameManager::GetPlayerPosition()));
    camp.SetActive(true);
}

Vec3 BountyManager::FindBountySpawnPosition() {
    const Vec3 ship = GameManager::GetPlayer()->GetTransform().Position();
    const bool toTheNorth = Random.Value() > 0.5f;
    // One island trigger within the search radius is enough to choose the ring. The ring's own
    // radius of 20 lies inside the 30 that are searched.
    if (!Physics::OverlapSphere(ship, IslandSearchRadius, ISLAND_TRIGGER_LAYER_MASK, 1).empty())
        return GetRandom(FindAvailableSpawnPositions());
    return Flat(ship + Axis::Forward * (toTheNorth ? OpenSeaDistance : -OpenSeaDistance));
}

std::vector<Vec3> BountyManager::FindAvailableSpawnPositions() {
    return OpenPlacesOnRing(Flat(GameManager::GetPlayer()->GetDamageTargetPosition()), RingPoints, RingRadius,
                            HunterClearance);
}

void BountyManager::RemoveBounty() {
    // What the end of a hunt pays, such as the kraken's chest, reaches the file together with the hunt's counters.
    const PlayerProfile::OneWrite oneWrite;
    HasBounty = false;
    ShowHunt(ClearedStage, false);
    // Raised before ClearedStage moves on, so that NextStage still names the stage just beaten.
    // After the next line it would name the one to come.
    GameManager::OnBountyKilled.Raise(NextStage());
    ClearedStage = NextStage();
    // Counts the hunt unless CountHuntWon has done so, and clears the mark for the next hunt
    // either way.
    if (!std::exchange(HuntCounted, false))
        CountHunt();
}

void BountyManager::CountHuntWon(E_WANTED_STAGE stage) {
    // The exchange stands last so that the mark is set only for a hunt under way of this very
    // stage. A second call for the same hunt finds it set and returns.
    if (!HasBounty || NextStage() != stage || std::exchange(HuntCounted, true))
        return;
    CountHunt();
    PlayerProfile::SaveProfile();
}

void BountyManager::CountHunt() {
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    ++profile.TotalBountiesKilled;
    ++profile.CurrentRunStats.BountiesKilled;
}

} // namespace skerrow
