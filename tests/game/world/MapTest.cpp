/*
 * Each test here builds the real game world, holds the ship still and then drives the map code
 * directly, so that a distance measured from the ship stays true while frames run. Marks are
 * checked by looking them up in two sprite collections, the big chart's and the minimap's, under
 * the instance id of whatever owns them. Many cases come in pairs just inside and just outside a
 * limit, which pins down both the number and whether the limit itself counts. The map manager, the
 * map mode, the window size and the waypoint colours are reached through shared objects, so tests
 * that change them set them back at their end. The later tests cover the fog, discoveries,
 * waypoints, panning, the paid glimpse and the size of the drawn pictures.
 */
#include "tests/game/world/WorldTest.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/Widget.h"
#include "game/core/data/Variable.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/mainmenu/AdjustCameraRenderTexture.h"
#include "game/world/chunks/Island.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/Cartographer.h"
#include "game/world/map/DiscoveredData.h"
#include "game/world/map/FogOfWar.h"
#include "game/world/map/MapProjection.h"
#include "game/world/map/MapTextLookup.h"
#include "game/world/map/UIBrinkoDragMap.h"
#include "game/world/map/UIMapManager.h"
#include "game/world/map/UpdateMapPosition.h"
#include "game/world/map/Waypoint.h"
#include "game/world/volumes/EntityActivationTrigger.h"

namespace skerrow {
namespace {

class MapTest : public WorldTest {
protected:
    // These helpers look the manager up at each call and dereference it without a check, so they
    // may only be used once the world has been built.
    static UIMapManager& Map() { return *UIMapManager::Instance; }
    static SpriteCollection& Chart() { return *Map().MapSpritesCollection; }
    static SpriteCollection& Minimap() { return *Map().MinimapSpritesCollection; }
    static Vec3 Ship() { return Player().Self().Position(); }

    /// Builds the world and holds the ship still, well away from every place that could be found.
    static void Anchor() {
        Build();
        DropAnchor();
        RunFrames(2);
    }

    // The marker is placed and given its icon before its show type is set, because callers look
    // for its mark straight afterwards, without running a frame in between.
    static UpdateMapPosition_BigMap& Marker(Vec3 position, E_MAP_SHOW_TYPE type) {
        UpdateMapPosition_BigMap& marker = SpawnWith<UpdateMapPosition_BigMap>("Marker");
        marker.Self().SetPosition(position);
        marker.ChangeMapInfo(&BuildAsset<StringVariable>("type: StringVariable\nValue: Shop"),
                             &BuildAsset<IntVariable>("type: IntVariable\nValue: 160"));
        marker.InitSettings(false, Color::White);
        marker.SetShowType(type, true);
        return marker;
    }
};

TEST_F(MapTest, OneMarkPerOwnerAndBigMapMarkersFollowTheirShowType) {
    Anchor();
    const ObjectId id = Owner()->InstanceId();
    // Both calls use the same id, so the second must replace the first mark and not stand beside
    // it: image, place, size and colour all come from the later call.
    UIMapManager::AddSpriteToMap(id, "Shop", Ship() + Vec3(5, 0, 0), 100);
    UIMapManager::AddSpriteToMap(id, "Cartographer", Ship() + Vec3(-5, 0, 0), 120, Color::Red);
    const SpriteCollection::Mark* mark = Chart().Find(static_cast<std::int64_t>(id));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Image, "Cartographer");
    EXPECT_LT(mark->Position.x, 0) << "west of the ship, which lies at the middle";
    EXPECT_EQ(mark->Size, Vec2(120 * Map().ChartMarkScale));
    UIMapManager::RemoveSpriteFromMap(id);
    // The second removal finds nothing under the id and must pass quietly, since callers do not
    // check first.
    UIMapManager::RemoveSpriteFromMap(id);
    EXPECT_EQ(Chart().Find(static_cast<std::int64_t>(id)), nullptr);

    const auto shown = [](const Component& marker) {
        return Chart().Find(static_cast<std::int64_t>(marker.InstanceId())) != nullptr;
    };
    // The limit is 18, measured flat and with the limit itself included. This marker is 18 away on
    // the water but about 18.7 with its height of 5, so it would vanish if height counted; the
    // next one, at 18.01, is just too far.
    const UpdateMapPosition_BigMap& near = Marker(Ship() + Vec3(18, 5, 0), E_MAP_SHOW_TYPE::DISTANCE);
    const UpdateMapPosition_BigMap& far = Marker(Ship() + Vec3(0, 0, 18.01f), E_MAP_SHOW_TYPE::DISTANCE);
    UpdateMapPosition_BigMap& always = Marker(Ship() + Vec3(90, 0, 0), E_MAP_SHOW_TYPE::ALWAYS);
    EXPECT_TRUE(shown(near)) << "the height does not count";
    EXPECT_FALSE(shown(far));
    EXPECT_TRUE(shown(always));
    always.SetShowType(E_MAP_SHOW_TYPE::NEVER, false);
    EXPECT_FALSE(shown(always));
    // Toggling the map makes the markers refresh themselves, and a marker set to NEVER must not
    // come back through that path.
    BrinkoMapManager::OnMapToggled.Raise();
    EXPECT_FALSE(shown(always));

    // The minimap draws the gathered islands, and once the player is killed the big map refreshes nothing.
    RunFrames(2);
    ASSERT_FALSE(GameManager::MAP_MANAGER->Islands->empty());
    EXPECT_NE(Minimap().Find(static_cast<std::int64_t>(GameManager::MAP_MANAGER->Islands->front()->InstanceId())),
              nullptr);
    GameManager::OnPlayerKilled.Raise();
    // Removing the mark by hand makes sure that it is absent, so its absence after the toggle
    // shows that neither the new show type nor the refresh drew it again.
    UIMapManager::RemoveSpriteFromMap(always.InstanceId());
    always.SetShowType(E_MAP_SHOW_TYPE::ALWAYS, false);
    BrinkoMapManager::OnMapToggled.Raise();
    EXPECT_FALSE(shown(always));
}

// The chart is zoomed in on the sea, so a harbour's mark at the minimap's size would stand over its island.
TEST_F(MapTest, TheChartDrawsMarksWellUnderTheIslandsAndTheMinimapAtTheirOwnSize) {
    Anchor();
    const ObjectId id = Owner()->InstanceId();
    // The same icon size goes to both maps. The chart multiplies it by ChartMarkScale, while the
    // minimap uses it as it is; islands are the exception on the chart and keep their full size.
    UIMapManager::AddSpriteToMap(id, "Shop", Ship(), BrinkoMapManager::SHOP_ICON_SIZE);
    UIMapManager::AddSpriteToMinimap(id, "Shop", Ship(), BrinkoMapManager::SHOP_ICON_SIZE);
    BrinkoMapManager::OnMapToggled.Raise();
    ASSERT_FALSE(GameManager::MAP_MANAGER->Islands->empty());
    const auto islandKey = static_cast<std::int64_t>(GameManager::MAP_MANAGER->Islands->front()->InstanceId());
    const SpriteCollection::Mark* island = Chart().Find(islandKey);
    const SpriteCollection::Mark* shop = Chart().Find(static_cast<std::int64_t>(id));
    ASSERT_NE(island, nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(island->Size, Vec2(BrinkoMapManager::ISLAND_ICON_SIZE));
    EXPECT_LT(shop->Size.x, 0.25f * island->Size.x);

    // A mark laid as low as the islands is still a mark, and shrinks like the rest.
    const ObjectId low = Spawn("{}").InstanceId();
    // This mark shares the islands' render order but is not an island. It must still be scaled, so
    // the exemption cannot be decided from the render order alone.
    UIMapManager::AddSpriteToMap(low, "Shop", Ship(), BrinkoMapManager::SHOP_ICON_SIZE, {}, 0, {},
                                 UIMapManager::IslandRenderOrder);
    // The mark is looked up afresh after the addition, and the pointers found earlier are not used
    // again, since a collection that grows may move what it holds.
    ASSERT_NE(Chart().Find(static_cast<std::int64_t>(low)), nullptr);
    EXPECT_EQ(Chart().Find(static_cast<std::int64_t>(low))->Size,
              Vec2(BrinkoMapManager::SHOP_ICON_SIZE * Map().ChartMarkScale));
    EXPECT_EQ(Minimap().Find(static_cast<std::int64_t>(id))->Size, Vec2(BrinkoMapManager::SHOP_ICON_SIZE));
}

// The minimap keeps what it worked out of the camera and its own place between marks, so each change of either must
// reach the next mark: a stale projection would leave every mark where the ship was.
TEST_F(MapTest, MinimapMarksFollowTheCameraAndTheWindowAsTheyChange) {
    Anchor();
    const ObjectId id = Owner()->InstanceId();
    const Vec3 place = Ship() + Vec3(6, 0, 4);
    Camera& camera = *GameManager::MAP_MANAGER->MapCamera;
    // Adding under the same id again makes the minimap work out the position anew. A missing mark
    // gives NAN, which fails each comparison below instead of dereferencing null.
    const auto markAt = [&] {
        UIMapManager::AddSpriteToMinimap(id, "Shop", place, 100);
        const SpriteCollection::Mark* mark = Minimap().Find(static_cast<std::int64_t>(id));
        return mark ? mark->Position : Vec2(NAN);
    };
    // This is the reference value: the projection worked out directly from the camera and the
    // holder as they are now, with nothing kept from an earlier mark.
    const auto fresh = [&] { return ProjectOntoMap(camera, place, *Map().MinimapHolder); };
    const auto expectFresh = [&](std::string_view after) {
        const Vec2 mark = markAt();
        EXPECT_NEAR(mark.x, fresh().x, 0.01f) << after;
        EXPECT_NEAR(mark.y, fresh().y, 0.01f) << after;
        return mark;
    };

    const Vec2 first = expectFresh("at first");
    EXPECT_GT(first.x, 0) << "east of the ship";
    // The place stays put while the camera goes 3 to the east, so its mark must slide west. No
    // frame runs between this change and the next mark, nor for the two changes after it, so a
    // projection renewed only once per frame would fail here.
    camera.Self().Move({3, 0, 0});
    EXPECT_LT(expectFresh("once the camera has moved east").x, first.x);
    Map().MinimapHolder->Move({0, 40, 0});
    expectFresh("once the minimap has moved");
    camera.OrthographicSize *= 2;
    expectFresh("once the camera sees twice as far");
    Screen::Resize(1000, 800);
    RunFrames(1);
    expectFresh("at another shape of window");
    // The window size outlives the test, and others count on 1280 by 720 without setting it
    // themselves.
    Screen::Resize(1280, 720);
}

TEST_F(MapTest, TheFogPictureIsMadeEvenWhenAPauseInterruptsItsSetUp) {
    Anchor();
    ASSERT_TRUE(FogOfWar::GetFogOfWar());
    EXPECT_TRUE(FogOfWar::GetFogOfWar()->IsSetUp());

    // A second fog is spawned so that its set-up can be caught halfway; the world's own has
    // already finished by now.
    SceneObject& fog =
        SpawnCopy(Resources::Require<SceneObject>("UI/Map/FogOfWar"), Vec3(0, 50, 0), FromEuler(90, 0, 0));
    FogOfWar& late = fog.Require<FogOfWar>();
    fog.SetActive(true);
    RunFrames(5);
    GameManager::TogglePause(true);
    // The set-up must stand still during the pause and then carry on. It finishes within the 5
    // frames before and the 20 after, 25 in all, so if paused frames counted, 5 + 30 would have
    // been enough and the check below would fail.
    RunFrames(30);
    EXPECT_FALSE(late.IsSetUp());
    GameManager::TogglePause(false);
    RunFrames(20);
    EXPECT_TRUE(late.IsSetUp());
    ASSERT_TRUE(late.CameraComp->Target);
    EXPECT_EQ(late.CameraComp->Clear, ClearMode::Nothing) << "from now on the picture only builds up";
    EXPECT_EQ(late.GroundMesh->Self().LocalScale().y, 2 * late.CameraComp->OrthographicSize);

    const auto count = [] { return std::ssize(Scene::FindAll<WorldSprite>()); };
    const std::ptrdiff_t before = count();
    FogOfWar::RevealAtLocation(Vec3(40, 0, 40), true);
    FogOfWar::RevealAtLocation(Vec3(-40, 0, 40), false);
    // Each reveal adds one WorldSprite, and the newest come last in the list. The second from the
    // end therefore belongs to the call with true, and the last to the call with false.
    const auto stencils = Scene::FindAll<WorldSprite>();
    ASSERT_EQ(count(), before + 2);
    EXPECT_FLOAT_EQ(stencils[stencils.size() - 2]->Self().LocalScale().x, 1.5f);
    EXPECT_EQ(stencils.back()->Self().Layer(), LAYER_MAP);
}

TEST_F(MapTest, PlacesAreFoundWithinEighteenAndSavedFindsComeBackWithinThree) {
    Anchor();
    DiscoveredData& finds = *World().Discovered;
    Island_Special& near = SpawnWith<Island_Special>("Near");
    Island_Special& edge = SpawnWith<Island_Special>("Edge");
    Island_Special& saved = SpawnWith<Island_Special>("Saved");
    Island_Special& moved = SpawnWith<Island_Special>("Moved");
    // Discovery goes by StartPosition, not by where the object stands, so the islands are never
    // moved. Here the limit of 18 is itself excluded: 17.99 is found and exactly 18 is not.
    near.StartPosition = Ship() + Vec3(17.99f, 0, 0);
    edge.StartPosition = Ship() + Vec3(0, 0, -18);
    saved.StartPosition = Vec3(120, 0, 120);
    moved.StartPosition = Vec3(-120, 0, 120);
    // The first island is in this list twice, and adding it again must leave a single entry.
    for (IDiscoverable* place : std::initializer_list<IDiscoverable*>{&near, &edge, &saved, &near})
        finds.Add(*place);
    finds.Add(moved);
    EXPECT_EQ(std::ranges::count(finds.DiscoveredObjects, Ref<IDiscoverable>(&near)), 1);

    finds.Discover();
    EXPECT_TRUE(near.HasBeenDiscovered());
    EXPECT_FALSE(edge.HasBeenDiscovered());
    EXPECT_THAT(Profile().SavedDiscoverables, testing::Contains(near.StartPosition));

    // Saved finds are matched by position, within 3 and without regard to height. The first offset
    // is 3 on the flat and 9 up, and still matches; the second is 3.01 on the flat and does not.
    Profile().SavedDiscoverables = {saved.StartPosition + Vec3(3, 9, 0), moved.StartPosition + Vec3(0, 0, 3.01f)};
    finds.FindDiscoverables();
    EXPECT_TRUE(saved.HasBeenDiscovered());
    EXPECT_FALSE(moved.HasBeenDiscovered());

    // Two places that share a spot go together; one that is destroyed leaves the list at the next check.
    Island_Special& twin = SpawnWith<Island_Special>("Twin");
    twin.StartPosition = edge.StartPosition + Vec3(2, 0, 0);
    finds.Add(twin);
    // Removal goes by position as well, not by identity. The twin lies 2 away from the given spot,
    // so it leaves the list together with the island that stands there.
    finds.Remove(edge.StartPosition);
    EXPECT_EQ(std::ranges::count(finds.DiscoveredObjects, Ref<IDiscoverable>(&twin)), 0);
    EXPECT_EQ(std::ranges::count(finds.DiscoveredObjects, Ref<IDiscoverable>(&edge)), 0);
    const std::size_t left = finds.DiscoveredObjects.size();
    Destroy(moved.Self());
    // A frame has to pass so that the destruction has taken effect before the list is checked; the
    // list then drops the dead entry by itself, without a call to Remove.
    RunFrames();
    finds.Discover();
    EXPECT_EQ(finds.DiscoveredObjects.size(), left - 1);
}

TEST_F(MapTest, WaypointsTakeColoursInTurnAndThePlayersOwnEndsWithinThree) {
    Anchor();
    WaypointColor& colors = *WaypointColor::Current();
    // The colours and the index are shared by all waypoints, so both are kept here and put back at
    // the end.
    const std::vector<Color> keptColors = colors.Colors;
    const int keptIndex = colors.Index;
    colors.Colors = {Color::Red, Color::Green, Color::Blue};
    // The index moves on before a colour is read, so -1 makes the first colour come first. The
    // fourth call runs past the end of three colours and wraps round to red.
    colors.Index = -1;
    std::vector<Color> handed;
    for (int turn = 0; turn < 4; ++turn)
        handed.push_back(colors.GetNextColor());
    EXPECT_EQ(handed, (std::vector<Color>{Color::Red, Color::Green, Color::Blue, Color::Red}));

    // Each channel is held between 0 and 1 and rounded to a step of 1/255: 1.2 becomes 1, -0.1
    // becomes 0, and 0.5 * 255 = 127.5 becomes 128.
    const Ref<Waypoint> mission = Waypoint::GetWaypoint(Ship() + Vec3(9.99f, 0, 0), true, Color(1.2f, -0.1f, 0.5f));
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->MapColor, Color(1, 0, 128 / 255.f));
    EXPECT_EQ(Waypoint::GetWaypoint(nullptr, false), nullptr);
    RunFrames();
    EXPECT_NE(Minimap().Find(static_cast<std::int64_t>(mission->InstanceId())), nullptr) << "near: the flag";
    ASSERT_TRUE(mission->MinimapSprite);
    EXPECT_FALSE(mission->MinimapSprite->IsActive());
    // The flag and the compass arrow exclude each other, and the switch lies at 10: 9.99 still
    // gives the flag, while exactly 10 already gives the arrow.
    mission->SetTarget(Ship() + Vec3(10, 0, 0));
    RunFrames();
    EXPECT_EQ(Minimap().Find(static_cast<std::int64_t>(mission->InstanceId())), nullptr) << "far: the compass arrow";
    EXPECT_TRUE(mission->MinimapSprite->IsActive());
    mission->OnDestinationReached();
    EXPECT_FALSE(mission->Self().IsActive());

    Map().AllowPlaceWaypoint();
    // The first point is exactly 3 from the ship and counts as reached; the second, at 3.01, does
    // not. Both exist right after they are placed, and only time passing ends the first.
    Map().AddPoint(Ship() + Vec3(0, 0, 3));
    Map().AddPoint(Ship() + Vec3(3.01f, 0, 0));
    ASSERT_EQ(Waypoint_UserCreated::AllActive().size(), 2u);
    RunSeconds(1.1f);
    const auto left = Waypoint_UserCreated::AllActive();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->TargetPosition(), Ship() + Vec3(3.01f, 0, 0));

    // Four at most: a fifth tap places nothing, and ends the placing all the same.
    for (int more = 0; more < 3; ++more)
        Map().AddPoint(Ship() + Vec3(20, 0, 10.f * more));
    // One point was left over and three were added, so the limit is met exactly before the tap is
    // tried.
    ASSERT_EQ(Waypoint_UserCreated::AllActive().size(), 4u);
    Map().FullscreenMapHolder->SetActive(true);
    Map().AllowPlaceWaypoint();
    ASSERT_TRUE(Map().WaypointInstructionGo->IsActiveInScene());
    Map().DetectTouch(Map().ScreenCenter());
    EXPECT_EQ(Waypoint_UserCreated::AllActive().size(), 4u);
    EXPECT_FALSE(Map().WaypointInstructionGo->IsActiveInScene());
    colors.Colors = keptColors;
    colors.Index = keptIndex;
}

TEST_F(MapTest, TheChartPansWithinTheSeaOrWithinTheCartographersReach) {
    Anchor();
    UIBrinkoDragMap& surface = *Map().Self().GetInChildren<UIBrinkoDragMap>(Inactive::Include);
    const Vec3 extent = World().WaterBounds.Extents();
    // Reach is how far from the ship the answer must lie, and Lens is the width of the lens
    // picture for that mode. Both are 0 and go unused for the default mode, which is bounded by
    // the sea instead.
    struct Case {
        E_MAP_MODE Mode;
        Vec3 Asked;
        float Reach;
        float Lens;
    };
    for (const Case& test : {Case{E_MAP_MODE::DEFAULT, Vec3(900, 5, -900), 0, 0},
                             Case{E_MAP_MODE::CARTOGRAPHER, Ship() + Vec3(300, 0, 40), 90, 426},
                             Case{E_MAP_MODE::CARTOGRAPHER_ADVANCED, Ship() + Vec3(0, 0, -300), 82, 639}}) {
        Map().MapMode = test.Mode;
        const Vec3 got = surface.CalculateDragBounds(test.Asked);
        if (test.Mode == E_MAP_MODE::DEFAULT) {
            EXPECT_EQ(got, Vec3(extent.x, 5, -extent.z)) << "each axis stops at its own edge";
            continue;
        }
        // The request lies far outside the reach, for instance about 303 from the ship, and must
        // be brought back to exactly 90. A request within the reach, such as the one about 7 away
        // below, must come back unchanged.
        EXPECT_NEAR(DistanceTo(Ship(), got), test.Reach, 1e-3f);
        EXPECT_EQ(surface.LensTexture->Size.x, test.Lens);
        EXPECT_EQ(surface.CalculateDragBounds(Ship() + Vec3(5, 0, 5)), Ship() + Vec3(5, 0, 5));
    }
    Map().MapMode = E_MAP_MODE::DEFAULT;

    // Taps of the keys and the reveal land in the middle of the drawing surface, not of the display.
    Screen::Resize(1001, 601);
    // Odd sizes show the rounding: half of 1001 is 500.5 and half of 601 is 300.5, and both are
    // cut to whole pixels.
    EXPECT_EQ(Map().ScreenCenter(), Vec2(500, 300));
    Screen::Resize(1280, 720);
}

TEST_F(MapTest, SiteNamesComeFromTheLookupAndAnUnknownOneMakesNothing) {
    Anchor();
    const MapTextLookup& names = *MapTextLookup::Instance();
    SceneObject& parent = *Map().FullscreenMapHolder;
    parent.SetActive(true);
    const int before = parent.ChildCount();
    MapTextData data;
    Ref<BrinkoMapText> text;
    // On an unknown id the call returns false and leaves both outputs as they were, and no
    // half-made child may stay behind under the parent.
    EXPECT_FALSE(names.SpawnMapText(-5, parent, data, text));
    EXPECT_EQ(data.Id, 0);
    EXPECT_FALSE(text);
    EXPECT_EQ(parent.ChildCount(), before);
    ASSERT_TRUE(names.SpawnMapText(3, parent, data, text));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->TextComponent->Text, data.DisplayName);
    EXPECT_EQ(text->Self().Layer(), LAYER_UI);
}

TEST_F(MapTest, AGlimpseFreezesTheShipAndTheUnitsAndLetsThemGoAgain) {
    Anchor();
    Cartographer::StopAllBehaviors();
    // The states are read straight after each call with no frame run, so both calls must take
    // effect at once.
    EXPECT_TRUE(Player().GodMode);
    EXPECT_FALSE(Player().IsTargetable());
    EXPECT_FALSE(Player().MotorComponent()->CanMove);
    Cartographer::ResumeAllBehaviors();
    EXPECT_FALSE(Player().GodMode);
    EXPECT_TRUE(Player().IsTargetable());
    EXPECT_TRUE(Player().MotorComponent()->CanMove);
}

TEST_F(MapTest, ThePaidGlimpsesMapTakesNoMapKeyUntilItIsDone) {
    Anchor();
    InGameHUD& hud = *InGameHUD::Instance;
    // The mode is what marks a glimpse as running, so it is set before the map opens and stays set
    // after CloseMap. ToggleMap is refused in both directions while it lasts; CloseMap works
    // regardless, and only the return to DEFAULT frees the key.
    Map().MapMode = E_MAP_MODE::CARTOGRAPHER;
    hud.OpenMap(Map().MapMode);
    ASSERT_TRUE(Map().IsMapOpen());
    RunFrames(2);
    EXPECT_NEAR(GameManager::MAP_MANAGER->MapCamera->Self().Position().y, 5, 1e-3f)
        << "panned at the water's height, the camera would see none of the sea";
    hud.ToggleMap();
    EXPECT_TRUE(Map().IsMapOpen()) << "closing it without a choice would spend the gold for nothing";
    hud.CloseMap();
    hud.ToggleMap();
    EXPECT_FALSE(Map().IsMapOpen()) << "no other map opens while the glimpse runs";
    Map().MapMode = E_MAP_MODE::DEFAULT;
    hud.ToggleMap();
    EXPECT_TRUE(Map().IsMapOpen());
    hud.CloseMap();
}

// A chart drawn at the interface's 1080 rows in a smaller window holds more than twice the pixels that it shows.
TEST_F(MapTest, TheChartIsDrawnAPixelForEachPixelOfTheWindow) {
    Anchor();
    const BrinkoMapManager& manager = *GameManager::MAP_MANAGER;
    const auto drawnAs = [&](const Ref<AdjustCameraRenderTexture>& eye, const Ref<Picture>& display) {
        // The camera must draw into the very picture that is on display. If a resize made a new
        // picture and one of the two kept the old one, the size alone would not show it.
        EXPECT_EQ(eye->CameraComponent->Target, eye->RendTex);
        EXPECT_EQ(display->Image.Pixels, eye->RendTex);
        return glm::ivec2(eye->RendTex->Width(), eye->RendTex->Height());
    };
    InGameHUD::Instance->OpenMap(E_MAP_MODE::DEFAULT);
    RunFrames(2);
    // At 1920 by 1080 the picture would hold 2,073,600 pixels against the 921,600 of this window,
    // which is 2.25 times as many.
    EXPECT_EQ(drawnAs(manager.AdjustCamera3dWorldRenderer, Map().World3dTexture), glm::ivec2(1280, 720));
    EXPECT_EQ(drawnAs(manager.AdjustCameraFogOfWarRenderer, Map().FogOfWarTexture), glm::ivec2(1280, 720));

    Screen::Resize(1000, 800);
    RunFrames(2);
    EXPECT_EQ(drawnAs(manager.AdjustCamera3dWorldRenderer, Map().World3dTexture), glm::ivec2(1000, 800));
    EXPECT_EQ(drawnAs(manager.AdjustCameraFogOfWarRenderer, Map().FogOfWarTexture), glm::ivec2(1000, 800));
    InGameHUD::Instance->CloseMap();
    Screen::Resize(1280, 720);
}

} // namespace
} // namespace skerrow
