/*
 * Fills the collection pages of the run's menu: beaten bosses, story collectables and the trident.
 * The boss page rebuilds its rows from a template, finds the rewards for each boss type and hands
 * them to the row, which lays out one tile per level entry. Those tiles carry their own message
 * and open it in a modal window when pressed. The collectable and trident views instead refresh
 * existing objects each time they are enabled, from what the loaded profile owns. Without a
 * profile everything counts as not owned.
 */
#include "game/menus/run/CollectionViews.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/Inventory.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

// The inventory id of the finished trident, which is a separate thing from the three collectable
// pieces.
constexpr std::string_view TridentId = "trident";

void DestroyChildren(SceneObject& parent) {
    // Works on a copy of the list, because detaching a child changes the parent's own list during
    // the loop. Detaching before destroying takes the old children out of the parent at once, so
    // that they are not laid out beside the new ones.
    for (SceneObject* child : std::vector(parent.Children().begin(), parent.Children().end())) {
        child->SetParent(nullptr);
        Destroy(*child);
    }
}

void PlayButtonSound() {
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlayButtonPush();
}

/// A beaten boss's tile, which tells what the fight gave.
class DefeatedBossTile : public Component {
    REFLECTED(DefeatedBossTile);

public:
    // Kept on the tile itself, so the text lives exactly as long as the button that shows it.
    std::string Message;

    void Tell() const {
        PlayButtonSound();
        UIModalWindow::OpenWindow(Message, false, true);
    }
};

REFLECT(DefeatedBossTile, Component, OPERATIONS(Tell));

} // namespace

REFLECT_RECORD(UIViewDefeatedBosses::BossData, FIELDS(BossType, BossTexture));
REFLECT(UIViewDefeatedBosses, Component, FIELDS(Bosses, Grid, DefeatedBossTemplate), OPERATIONS(RebuildUI));
REFLECT_RECORD(UIDefeatedBoss::BossData, FIELDS(PlayerLevel, BossColor));
REFLECT(UIDefeatedBoss, Component, FIELDS(Grid, NameText, Bosses, EmptyTemplate, BossTextureTemplate));
REFLECT(UIViewCollectable, Component, FIELDS(StoryCollectable, ButtonComp, InfoGo), OPERATIONS(ShowInfo, Hide));
REFLECT(UICollectableInfo, Component, OPERATIONS(Close));
REFLECT_RECORD(UIViewTrident::TridentPiece, FIELDS(Collectable, Piece, Icon, EmptyTexture, FilledTexture));
REFLECT(UIViewTrident, Component,
        FIELDS(TridentTop, TridentMiddle, TridentBottom, TridentCompleted, TridentActiveIcon));

void UIViewDefeatedBosses::RebuildUI() {
    // A grid that is switched off is not rebuilt, so call this again after switching it on.
    if (!Grid || !Grid->Self().IsActive() || !DefeatedBossTemplate)
        return;
    DestroyChildren(Grid->Self());
    for (const BossData& boss : Bosses) {
        SceneObject& row = AddWidgetChild(Grid->Self(), *DefeatedBossTemplate);
        const Ref<BossItemReward> rewards = [&]() -> Ref<BossItemReward> {
            // The first reward of the boss's type wins; empty entries in the list are skipped.
            for (const Ref<BossItemReward>& reward : BossItemReward::AllItems())
                if (reward && reward->BossType == boss.BossType)
                    return reward;
            return nullptr;
        }();
        if (!rewards)
            Log::Error("UIViewDefeatedBosses:RebuildUI() - Rewards are null, this may result in collectibles not being "
                       "displayed.");
        // A boss without rewards still gets its row, with an empty list: its tiles show whether it
        // was beaten, but no name and no message.
        if (UIDefeatedBoss* view = row.Get<UIDefeatedBoss>())
            view->Initialize(boss.BossType, boss.BossTexture,
                             rewards ? rewards->BossData : std::vector<BossRewardData>{});
    }
    // Done once, after all the rows are in, as each one changes the layout.
    Grid->Reposition();
}

// The level here is a position in the reward list, not the player's level. With two rows, position
// 2 gives an empty text, as does a row whose first item is missing; the caller reads empty as "no
// message". Only the first item is named, even when the row has several.
std::string UIDefeatedBoss::DefeatText(const std::vector<BossRewardData>& rewardData, size_t level) {
    if (level >= rewardData.size() || rewardData[level].Items.empty() || !rewardData[level].Items.front())
        return {};
    return "You defeated " + rewardData[level].BossName + " and obtained " + rewardData[level].Items.front()->ItemName +
           ".";
}

// Any row may lack the name, so the first one that has it speaks for the boss.
std::string UIDefeatedBoss::BossName(const std::vector<BossRewardData>& rewardData) {
    for (const BossRewardData& row : rewardData)
        if (!row.BossName.empty())
            return row.BossName;
    return {};
}

// A kind without rewards, or a level past them, still shows its picture; only its button stays shut.
void UIDefeatedBoss::Initialize(E_BOSS_TYPE bossType, Artwork bossTexture, std::vector<BossRewardData> rewardData) {
    // Without a grid the tiles go straight under this object, and its existing children are
    // cleared to make room.
    SceneObject& holder = Grid ? Grid->Self() : Self();
    DestroyChildren(holder);
    if (NameText)
        NameText->Text = BossName(rewardData);
    PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    for (size_t level = 0; level < Bosses.size(); ++level) {
        const BossData& entry = Bosses[level];
        // The profile is asked by the entry's own player level, whereas DefeatText below is asked
        // by position. The entries of Bosses must therefore stand in the same order as the reward
        // rows.
        const bool defeated = profile && profile->HasDefeatedBossAtLevel(bossType, entry.PlayerLevel);
        const Ref<SceneObject>& source = defeated ? BossTextureTemplate : EmptyTemplate;
        if (!source)
            continue;
        SceneObject& tile = AddWidgetChild(holder, *source);
        // Inactive objects are searched too, so a button that is hidden in the template is still
        // found.
        Button* button = tile.GetInChildren<Button>(Inactive::Include);
        if (!defeated) {
            if (button)
                button->SetAvailable(false);
            continue;
        }
        if (Picture* picture = tile.GetInChildren<Picture>(Inactive::Include)) {
            picture->Image = bossTexture;
            // One picture serves all levels of a boss; the tint tells them apart.
            picture->Tint = entry.BossColor;
        }
        const std::string message = DefeatText(rewardData, level);
        if (!button)
            continue;
        button->SetAvailable(!message.empty());
        if (!message.empty()) {
            // The handler is bound to a component on the tile and not to this view, so each button
            // tells its own message and both go when the tile is destroyed.
            DefeatedBossTile& tell = tile.GetOrAdd<DefeatedBossTile>();
            tell.Message = message;
            button->Clicked.Set(&tell, &DefeatedBossTile::Tell);
        }
    }
    if (Grid)
        Grid->Reposition();
}

void UIViewCollectable::OnCreate() {
    if (ButtonComp)
        ButtonComp->Clicked.Set(this, &UIViewCollectable::ShowInfo);
}

// Checked at each enabling, so a piece found since the last visit appears. The info is closed too,
// and the page never opens with an old one showing.
void UIViewCollectable::OnEnable() {
    const bool owned = PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->OwnsCollectable(StoryCollectable);
    if (ButtonComp)
        ButtonComp->Self().SetActive(owned);
    Hide();
}

void UIViewCollectable::Hide() {
    if (InfoGo)
        InfoGo->SetActive(false);
}

void UIViewCollectable::ShowInfo() {
    PlayButtonSound();
    // Ownership is asked again at the press, as this can be reached without going through the
    // button's visibility.
    if (!PlayerProfile::LoadedProfile || !PlayerProfile::LoadedProfile->OwnsCollectable(StoryCollectable))
        return;
    // Closes the info of every other collectable under the same parent, hidden ones included, so
    // that only one is open at a time.
    if (SceneObject* parent = Self().Parent())
        for (const Ref<UIViewCollectable>& other : parent->GetAllInChildren<UIViewCollectable>(Inactive::Include))
            if (other.Get() != this)
                other->Hide();
    if (InfoGo)
        InfoGo->SetActive(!InfoGo->IsActiveInScene());
}

void UICollectableInfo::OnCreate() {
    if (Button* close = Self().GetInChildren<Button>(Inactive::Include))
        close->Clicked.Set(this, &UICollectableInfo::Close);
}

void UICollectableInfo::Close() {
    PlayButtonSound();
    Self().SetActive(false);
}

// Swaps the picture between its filled and empty textures, and shows the icon only for an owned
// piece. Either part may be missing.
void UIViewTrident::TridentPiece::Setup() const {
    const bool owned = PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->OwnsCollectable(Collectable);
    if (Piece)
        Piece->Image = owned ? FilledTexture : EmptyTexture;
    if (Icon)
        Icon->Self().SetActive(owned);
}

void UIViewTrident::OnEnable() {
    for (const TridentPiece* piece : {&TridentTop, &TridentMiddle, &TridentBottom})
        piece->Setup();
    PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    // The finished picture depends on the three pieces, the active icon on the item in the
    // inventory. A captain with all the pieces but without the item sees the first and not the
    // second.
    if (TridentCompleted)
        TridentCompleted->Self().SetActive(
            profile && profile->OwnsCollectables({E_STORY_COLLECTABLE::TRIDENT_TOP, E_STORY_COLLECTABLE::TRIDENT_MIDDLE,
                                                  E_STORY_COLLECTABLE::TRIDENT_BOTTOM}));
    if (TridentActiveIcon)
        TridentActiveIcon->Self().SetActive(profile && profile->PlayerInventory.OwnsItem(TridentId));
}

} // namespace skerrow
