/*
 * Tests the parts of the battle HUD against a running scene: buttons, unit health bars, flying
 * numbers, the player's health display, banners, the wanted and boss bars, pickup texts, warped
 * text and item slots. Events go in through the HUD's own calls or through game events, frames
 * run, and the tests read the resulting widgets. Labels and bars come from pools, so several tests
 * keep a reference to one and check that it returns without traces of its last use. Time matters
 * as well: a pause has to hold labels and banners still.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/camera/InGameCamera.h"
#include "game/hud/BrinkoMessage.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/PlayerHealthContainer.h"
#include "game/hud/UIBrinkoLabel.h"
#include "game/hud/bars/BossHealthbarAnimController.h"
#include "game/hud/bars/BountyAnimController.h"
#include "game/hud/bars/UIBountyBar.h"
#include "game/hud/bars/UIHealthbar.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/displays/HealthDisplays.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/hud/messages/BrinkoHUDText.h"
#include "game/hud/messages/UIDisplayMessage.h"
#include "game/hud/slots/UIItemSlots.h"
#include "game/items/ShipItem.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

class HudTest : public SeaTest {
protected:
    template <class T>
    T& Piece() {
        // Inactive children are searched too, as some pieces are hidden until they are needed. The
        // piece has to exist, since the result is dereferenced.
        return *Ref(Hud.Self().GetInChildren<T>(Inactive::Include));
    }

    void Announce(std::string text, E_MESSAGE_ANIM_TYPE animation) {
        // The text is captured by copy because the callback runs long after this call returns. The
        // letters in Announced therefore give the order in which the callbacks came.
        BrinkoMessage::QueueMessage(text, "Anchor", E_MESSAGE_TYPE::MISSION_COMPLETE, 1, animation,
                                    {Owner(), [this, text] { Announced += text; }});
    }

    InGameHUD& Hud = *InGameHUD::Instance;
    std::string Announced;
};

TEST_F(HudTest, EveryButtonStaysOnScreenAndClearOfTheOthers) {
    // Brings up one more button, so that it is checked for overlaps as well.
    Hud.ShowPirateRankBtn();
    // Covers 16:9 at two sizes, a much wider screen and a 4:3 one, since anchored buttons move
    // closer together as the shape changes.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(2560, 1080), Vec2(1024, 768)}) {
        Screen::Resize(size.x, size.y);
        RunFrames(2);
        for (const Ref<HitBox>& box : Hud.Panel_HUD->Self().GetAllInChildren<HitBox>()) {
            const Rect area = box->LocalRect();
            // Four points, a tenth of the size in from each corner. A box 100 wide is probed at 10
            // and 90, so touching edges do not count as an overlap.
            for (const Vec2 share : {Vec2(0.1f), Vec2(0.9f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.1f)}) {
                const Vec2 point = Hud.UICam->WorldToScreen(box->Self().ToWorld({area.Min + share * area.Size(), 0}));
                EXPECT_TRUE((Rect{Vec2(0), size}.Contains(point))) << box->Self().Path() << " at width " << size.x;
                // The topmost box at the point has to be this one, so a button covered by another
                // fails. A disabled box has only to stay on the screen.
                EXPECT_TRUE(!box->IsEnabled() || HitBox::At(point) == box.Get()) << box->Self().Path();
            }
        }
    }
}

TEST_F(HudTest, AHeldTurnButtonSteersUntilItIsHidden) {
    const auto turnOverHalfASecond = [] {
        // Measured as an angle difference, so a turn that passes 0 does not read as almost a full
        // circle.
        const float before = Player().Self().Euler().y;
        RunSeconds(0.5f);
        return DeltaAngle(before, Player().Self().Euler().y);
    };
    // There is no release here, so the button stays held through the half second that follows.
    Input::Post(device::PointerDown{.Position = Hud.UICam->WorldToScreen(Hud.Btn_TurnLeft->Position())});
    EXPECT_LT(turnOverHalfASecond(), -10);

    Hud.ToggleShipTurnButtons(false);
    // The release comes while the button is hidden, and the button may never hear of it. Hiding
    // has to end the turn by itself, or the ship would steer again once the buttons are back.
    Input::Post(device::PointerUp{});
    RunFrames(2);
    Hud.ToggleShipTurnButtons(true);
    EXPECT_NEAR(turnOverHalfASecond(), 0, 1);
}

TEST_F(HudTest, AHealthBarFollowsItsUnitUntilThePreferenceOrTheUnitGoes) {
    DropAnchor();
    auto& enemy = SpawnAt<BrinkoEnemy>("Units/Human/Ship_Small", {2, 0, 1});
    InGameHUD::RegisterHealthbar(&enemy);
    // Registered twice on purpose; the unit must still have a single bar.
    InGameHUD::RegisterHealthbar(&enemy);
    enemy.Hit(enemy.Health() / 2);
    RunFrames();
    ASSERT_EQ(Hud.EntityHealthBars.size(), 1u);
    const UIHealthbar& bar = *Hud.EntityHealthBars.begin()->second;
    // The unit is seen by the game camera and the bar by the UI camera, so the two can be compared
    // only in screen pixels. HealthbarHeight is taken off first, as the bar floats that far above
    // its target.
    const Vec3 unitOnScreen = InGameCamera::Instance()->CameraComp->WorldToScreen(enemy.GetDamageTargetPosition());
    const Vec3 barOnScreen = Hud.UICam->WorldToScreen(bar.Self().Position() - Axis::Up * Hud.HealthbarHeight);
    EXPECT_LT(Distance(Vec2(unitOnScreen), Vec2(barOnScreen)), 1);
    EXPECT_NEAR(bar.Value->Fill, 0.5f, 0.1f);

    BrinkoPlayerPrefs::SetShowDamageText(false);
    InGameHUD::UpdateScreenElements();
    // With the preference off, even a fresh hit adds neither a bar nor a number, and the bar from
    // before is gone.
    enemy.Hit(1);
    EXPECT_TRUE(Hud.EntityHealthBars.empty() && Hud.ScreenQuickLabels.empty());

    // A bar from the pool shows the unit as it is now, whatever the bar last showed.
    BrinkoPlayerPrefs::SetShowDamageText(true);
    InGameHUD::RegisterHealthbar(&enemy);
    enemy.Hit(enemy.Health() / 2);
    RunFrames();
    ASSERT_EQ(Hud.EntityHealthBars.size(), 1u);
    // Compared exactly after a single frame, so a reused bar must not slide over from the value it
    // last showed.
    EXPECT_EQ(Hud.EntityHealthBars.begin()->second->Value->Fill, enemy.GetHealthDelta());
    Destroy(&enemy.Self());
    RunFrames(2);
    EXPECT_EQ(Hud.HealthbarContainer->ChildCount(), 0);
}

TEST_F(HudTest, LabelsStandStillWhilePausedAndGoBackToTheirPoolPlain) {
    InGameHUD::ThrowScreenLabel("99", Vec3(0), E_POOL_LABEL::DAMAGE_CRITICAL);
    const Ref<UIBrinkoLabel> label = Hud.ScreenQuickLabels.at(0).LabelObj;
    GameManager::TogglePause(true);
    // Three seconds pass in the pause without using up the label's lifetime; it runs out only
    // after the game resumes.
    RunSeconds(3);
    EXPECT_TRUE(label->SpriteComp->IsLive());
    GameManager::TogglePause(false);
    RunSeconds(label->Lifetime() + 0.1f);
    EXPECT_TRUE(Hud.ScreenQuickLabels.empty());

    InGameHUD::ThrowScreenLabel("5", &Player(), E_POOL_LABEL::DAMAGE_CRITICAL);
    EXPECT_EQ(Hud.ScreenQuickLabels.at(0).LabelObj, label);
    // The same label had its sprite on in its last use, so the pool has to switch it off before
    // handing the label out again.
    EXPECT_FALSE(label->SpriteComp->IsLive());
}

TEST_F(HudTest, LabelsThrownTogetherAtOnePlaceStandApart) {
    const auto place = [this](std::size_t index) {
        return Hud.ScreenQuickLabels.at(index).LabelObj->Self().Position();
    };
    for (const char* hit : {"12", "7", "30", "4"})
        InGameHUD::ThrowScreenLabel(hit, Vec3(0), E_POOL_LABEL::DAMAGE_BASIC);
    InGameHUD::ThrowScreenLabel("9", Vec3(40, 0, 0), E_POOL_LABEL::DAMAGE_BASIC);
    RunFrames(1);
    // Compares each pair once; four labels make six pairs.
    for (std::size_t a = 0; a < 4; ++a)
        for (std::size_t b = a + 1; b < 4; ++b)
            EXPECT_GT(Distance(place(a), place(b)), 60) << a << " and " << b << " cover each other";
    // Far off, a label has the place to itself; and once the crowd has risen, a new one starts where the first did.
    EXPECT_EQ(Hud.ScreenQuickLabels.at(4).Spread, Vec3(0));
    // By now the first four have risen out of the way, so a new label needs no offset.
    RunSeconds(0.5f);
    InGameHUD::ThrowScreenLabel("5", Vec3(0), E_POOL_LABEL::DAMAGE_BASIC);
    EXPECT_EQ(Hud.ScreenQuickLabels.back().Spread, Vec3(0));
}

TEST_F(HudTest, PastTheLabelsThatCanBeReadTheOldestOfItsKindMakesWayForTheNext) {
    InGameHUD::ThrowScreenLabel("burn", Vec3(0), E_POOL_LABEL::SE_DOT_FIRE);
    const Ref<UIBrinkoLabel> burn = Hud.ScreenQuickLabels.front().LabelObj;
    // Fills the screen up to 48 labels: the burn at index 0 and 47 hits behind it. The loop ends
    // only if the HUD's limit is at least 48.
    while (Hud.ScreenQuickLabels.size() < 48)
        InGameHUD::ThrowScreenLabel("1", Vec3(0), E_POOL_LABEL::DAMAGE_BASIC);
    const Ref<UIBrinkoLabel> oldestHit = Hud.ScreenQuickLabels.at(1).LabelObj;
    // The 49th label takes over the oldest hit, which was at index 1 and now stands last. The
    // count stays at 48 and the burn keeps index 0.
    InGameHUD::ThrowScreenLabel("2", Vec3(0), E_POOL_LABEL::DAMAGE_BASIC);
    EXPECT_EQ(Hud.ScreenQuickLabels.size(), 48u);
    EXPECT_EQ(Hud.ScreenQuickLabels.back().LabelObj, oldestHit) << "the hit took a label of its own pool";
    EXPECT_EQ(Hud.ScreenQuickLabels.front().LabelObj, burn) << "the burn, of another kind, stayed";
}

TEST_F(HudTest, ANumberDimsInItsOwnColourOnceItHasPoppedAndIsBrightAgainWhenReused) {
    InGameHUD::ThrowScreenLabel("6", Vec3(0), E_POOL_LABEL::SE_DOT_FIRE);
    const Ref<UIBrinkoLabel> label = Hud.ScreenQuickLabels.at(0).LabelObj;
    RunFrames(1);
    const Color fresh = label->TextComp->Tint;
    EXPECT_LT(fresh.G, 0.9f) << "the label's own colour, not white";
    RunSeconds(0.6f);
    const Color aged = label->TextComp->Tint;
    EXPECT_LT(aged.R, fresh.R * 0.8f);
    // Dimming scales red and green alike, so their ratio holds: 1 and 0.5 may become 0.6 and 0.3,
    // but the hue stays. The alpha is left alone, as the label is to darken and not to turn
    // transparent.
    EXPECT_NEAR(aged.G / aged.R, fresh.G / fresh.R, 0.01f);
    EXPECT_EQ(aged.A, fresh.A);

    // A whole lifetime on top of the time already passed, so the label is back in its pool for
    // certain.
    RunSeconds(label->Lifetime());
    InGameHUD::ThrowScreenLabel("6", Vec3(0), E_POOL_LABEL::SE_DOT_FIRE);
    ASSERT_EQ(Hud.ScreenQuickLabels.at(0).LabelObj, label);
    RunFrames(1);
    EXPECT_EQ(label->TextComp->Tint, fresh);
}

TEST_F(HudTest, ANumberThatAFreshOnePopsOverDimsAtOnceWhileItsNeighboursStayBright) {
    const auto label = [this](std::size_t index) { return Hud.ScreenQuickLabels.at(index).LabelObj; };
    for (const char* hit : {"12", "30"})
        InGameHUD::ThrowScreenLabel(hit, Vec3(0), E_POOL_LABEL::DAMAGE_BASIC);
    RunFrames(2);
    const Color fresh = label(0)->TextComp->Tint;
    // A number from another hull, rising from elsewhere, lands on the first while that is still bright.
    InGameHUD::ThrowScreenLabel("7", Vec3(0), E_POOL_LABEL::DAMAGE_BASIC);
    // The new label would normally be set apart from the others, so it is moved by hand exactly
    // over the first.
    label(2)->Self().SetLocalPosition(label(0)->Self().LocalPosition());
    // A single frame is enough: the covered number dims at once and does not wait for the age at
    // which it would dim anyway.
    RunFrames(1);
    EXPECT_LT(label(0)->TextComp->Tint.R, fresh.R * 0.8f) << "the covered one";
    EXPECT_EQ(label(1)->TextComp->Tint, fresh) << "its neighbour in the crowd";
    EXPECT_EQ(label(2)->TextComp->Tint, fresh) << "the fresh one";
    // Under one parent a higher sibling index is drawn later, so the fresh number lies on top.
    // Under different parents the indices could not be compared.
    const auto drawnAfter = [](const UIBrinkoLabel& later, const UIBrinkoLabel& earlier) {
        return later.Self().Parent() == earlier.Self().Parent() &&
               later.Self().SiblingIndex() > earlier.Self().SiblingIndex();
    };
    EXPECT_TRUE(drawnAfter(*label(2), *label(0)));
}

TEST_F(HudTest, TheShieldFollowsTheHealthBarOrCoversItsEnd) {
    const auto& display = Piece<UIUpdatePlayerHealth>();
    PlayerHealthContainer& health = PlayerHealthContainer::Container();
    health.CurrentHealth = 50, health.MaxHealth = 100, health.ShieldHealth = 30;
    // At 80 the final health is above the current 50, so the healing part shows. At 50 nothing is
    // left to heal, so that part is invisible and the shield sits further left. The widths of the
    // health and shield bars are the same in both cases.
    for (const auto [finalHealth, shieldX, healAlpha] : {std::tuple(80, 105, 1), std::tuple(50, -17, 0)}) {
        health.FinalHealth = finalHealth;
        health.OnHealthUpdated.Raise();
        RunSeconds(0.3f);
        EXPECT_EQ(display.CurrentHealthBar->Size.x, 122);
        EXPECT_EQ(display.ShieldBar->Size.x, 73);
        EXPECT_EQ(display.ShieldBar->Self().LocalPosition().x, shieldX);
        EXPECT_EQ(display.FinalHealthBar->Alpha, healAlpha);
    }
}

TEST_F(HudTest, BannersWaitOutAPauseAndSurviveBeingHidden) {
    GameManager::TogglePause(true);
    Announce("a", E_MESSAGE_ANIM_TYPE::FADE_ALL);
    Announce("b", E_MESSAGE_ANIM_TYPE::FADE_TEXT);
    RunSeconds(2);
    GameManager::TogglePause(false);
    RunSeconds(0.9f);
    // In all 2.9 seconds have passed, but only 0.9 of them outside the pause, so the first banner
    // is not done yet.
    EXPECT_EQ(Announced, "");
    RunSeconds(0.3f);
    EXPECT_EQ(Announced, "a");

    auto& banner = Piece<BrinkoMessage>();
    // Hidden while b is still to come. Its text has to be fading in again a quarter second after
    // the banner returns, about half visible.
    banner.Self().SetActive(false);
    banner.Self().SetActive(true);
    RunSeconds(0.25f);
    EXPECT_NEAR(banner.MessageComp->MessageText->Alpha, 0.5f, 0.1f);
    Announce("c", E_MESSAGE_ANIM_TYPE::INSTANT);
    RunSeconds(3.2f);
    // Each letter appears once and in order, so hiding the banner neither lost b nor ran its
    // callback twice.
    EXPECT_EQ(Announced, "abc");
    EXPECT_FALSE(banner.MessageComp->Self().IsActive());
}

TEST_F(HudTest, AFadingTextIsShownOnlyOnceItHasFadedIn) {
    // Its layout fades through the text's tags; a text without them fades the label instead.
    Announce("plain", E_MESSAGE_ANIM_TYPE::FADE_TEXT);
    // The layouts are children of the banner in the order of E_MESSAGE_TYPE, so the type's number
    // picks the child.
    const Label& text = *Piece<BrinkoMessage>()
                             .Self()
                             .Child(ToInt(E_MESSAGE_TYPE::MISSION_COMPLETE))
                             .Require<UIDisplayMessage>()
                             .MessageText;
    std::vector<float> fadeIn;
    for (int frame = 0; frame < 20 && Announced.empty(); ++frame) {
        // Frames of a sixteenth of a second are exact in binary, and so are the steps of 0.125
        // they give, which lets the values be compared without a tolerance.
        RunFrames(1, 0.0625f);
        // Checked again after the frame, so nothing from after the callback is collected. The list
        // ends at 1, which means the text was fully visible before it counted as shown.
        if (Announced.empty() && text.Alpha > 0)
            fadeIn.push_back(text.Alpha);
    }
    EXPECT_EQ(fadeIn, (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1}));
    EXPECT_EQ(Announced, "plain");
}

TEST_F(HudTest, AFullWantedBarBringsInTheHuntersWhoGiveWayToABoss) {
    Hud.UpdateWantedBar(1.5f, 0.25f);
    Hud.UpdateWantedIcon(E_WANTED_STAGE::NONE, true);
    RunSeconds(1.2f);
    const auto& hunters = Piece<BountyAnimController>();
    EXPECT_NEAR(Hud.WantedSprite->Fill, 0.19f, 0.01f);
    EXPECT_EQ(hunters.BountyNameText->Text, "Sea Patrol");
    EXPECT_EQ(hunters.BG->Alpha, 1);

    GameManager::OnBossAggroed.Raise();
    // The boss bar is sent away and called back a frame later. The later call has to win, while
    // the hunters' bar stays out of the way.
    Hud.DeactivateBossHealthBar();
    RunFrames();
    Hud.ActivateBossHealthBar();
    RunSeconds(1);
    EXPECT_EQ(hunters.BG->Alpha, 0);
    EXPECT_EQ(Hud.BossHealthbarAnimator->BG->Alpha, 1);
}

TEST_F(HudTest, PickupTextsMergeOnceTooManyShowAndReuseTheirLabels) {
    auto& texts = Piece<UIBrinkoHUDText_Gold>();
    texts.ShouldAdd = true;
    texts.MaxToShow = 3;
    for (const char* text : {"1", "2", "3", "4", "5"})
        Inventory::ThrowGoldText.Raise(text);
    // Five texts leave four labels, so the fifth did not get one of its own.
    ASSERT_EQ(texts.Self().ChildCount(), 4);
    EXPECT_EQ(texts.Self().Child(3).Require<Label>().Text, "5");

    RunSeconds(3.1f);
    texts.Add("6");
    // The earlier texts have run out, so one label is showing. The child count is still four,
    // which means a used label was taken and none was added.
    EXPECT_EQ(texts.Self().GetAllInChildren<Label>().size(), 1u);
    EXPECT_EQ(texts.Self().ChildCount(), 4);
}

TEST_F(HudTest, WarpedTextArchesOnceAndKeepsItsBendWhileUnchanged) {
    SceneObject& title = Spawn("components: {Label: , BrinkoWarpText_Advanced: {Curve: 8}}", &Hud.Self());
    auto& warp = title.Require<BrinkoWarpText_Advanced>();
    warp.SetText("HHHHH");
    warp.StartWarpText();
    // Several frames run with the text unchanged. If the bend were applied to glyphs already bent,
    // the middle would rise above 20.
    RunFrames(3);
    const auto glyphs = warp.TextComponent().Glyphs();
    EXPECT_NEAR(glyphs[2].Corners[0].y - glyphs[2].Baseline, 20, 1);
    // The second letter climbs towards the middle and the fourth falls away from it, which
    // together make the arch.
    EXPECT_GT(glyphs[1].Corners[3].y, glyphs[1].Corners[0].y);
    EXPECT_LT(glyphs[3].Corners[3].y, glyphs[3].Corners[0].y);
}

TEST_F(HudTest, SlotsKeepEmptyPlacesWithoutAShipAndEmptyWhenTheItemIsGone) {
    const std::string item = Profile().PlayerInventory.PlayerItems.at(0).ID;
    // Clears the loadout and then fills place 1 alone, so place 0 is a gap that the bar has to
    // keep.
    Profile().RemoveItemsFromShips(Profile().NextShipID);
    Profile().GiveItem(Profile().NextShipID, E_SLOT_TYPE::PASSIVE, item, 1);
    // Without the game and the ship, the bar has to take its items from the saved loadout.
    Destroy(&Game());
    Destroy(&Player().Self());
    RunFrames();

    auto& bar = Piece<UIItemSlots_Passive>();
    bar.SpawnItemSlots();
    EXPECT_FALSE(bar.GetItemSlots().at(0)->Item);
    EXPECT_EQ(bar.GetItemSlots().at(1)->Item->ID, item);

    Profile().RemoveItemsFromShips(Profile().NextShipID);
    // The loadout is already empty, but the slots still show the item; this event is what makes
    // them look again.
    Inventory::OnItemRemoved.Raise();
    EXPECT_FALSE(bar.GetItemSlots().at(1)->Item);
}

} // namespace
} // namespace skerrow
