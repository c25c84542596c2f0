/*
 * Holds scenes and components to what the running code relies on, and reports each lapse through
 * ContentCheck. Each rule is a namespace-level ContentRule that hands over a name and a function;
 * nothing here calls those functions, and the rules share no state. Expect returns its condition,
 * so a rule stops only where the next test would dereference something missing, and otherwise goes
 * on to report further lapses. Some rules look into a named scene, others go through all
 * components of a type, and several repeat tags, names or layers that must change together with
 * the code that uses them.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Lists.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/camera/CameraComponents.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/BrinkoApplicationStateManager.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/BrinkoLevelLoadManager.h"
#include "game/core/managers/BrinkoWaterController.h"
#include "game/core/managers/BrinkoWeatherManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/managers/StartupScenes.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/loading/Screen_Loading.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/Projectile.h"
#include "game/world/map/BrinkoMapManager.h"

namespace skerrow {
namespace {

template <class T>
void ExpectInScene(ContentCheck& check, std::string_view sceneName) {
    // A missing scene is left to ExpectScene to report, with no second complaint about the
    // component.
    if (const SceneObject* scene = check.ExpectScene(sceneName))
        check.Expect(scene->GetInChildren<T>() != nullptr, sceneName, fmt::format("needs a {}", T::StaticType().Name));
}

SceneObject* FindTaggedWithin(const SceneObject& root, std::string_view tag) {
    SceneObject* found = nullptr;
    // The assignment yields the object's address, which is never null, so the visitor answers true
    // for a match and has stored it by then. Inactive objects are searched too.
    root.Search(Inactive::Include, [&](SceneObject& object) { return object.Tag == tag && (found = &object); });
    return found;
}

/// The game manager's start-up ends at the first of these that it cannot find.
template <class T>
T* ExpectOnTagged(ContentCheck& check, const SceneObject& scene, std::string_view tag) {
    const SceneObject* object = FindTaggedWithin(scene, tag);
    // Object and component are reported apart, so the message tells which of them is missing. The
    // result is null in both cases, and callers that only want the report ignore it.
    if (!check.Expect(object, scene.Name, fmt::format("start-up needs an object tagged {}", tag)))
        return nullptr;
    T* found = object->Get<T>();
    check.Expect(found, *object, fmt::format("the object tagged {} needs a {}", tag, T::StaticType().Name));
    return found;
}

/// Without its events the logo never lets go of the intro.
void CheckLogo(ContentCheck& check, std::string_view sceneName) {
    const SceneObject* scene = check.ExpectScene(sceneName);
    // A missing scene gives a null logo here, so the next test ends the check before anything is
    // dereferenced.
    const LogoAnimController* logo = scene ? scene->GetInChildren<LogoAnimController>(Inactive::Include) : nullptr;
    if (!check.Expect(logo, sceneName, "needs a LogoAnimController"))
        return;
    // A lapse here does not end the check: the clip is still examined, and both faults show in one
    // run.
    check.Expect(logo->VideoComponent && logo->Flag && logo->LogoIntroSound, *logo, "needs its film, flag and sound");
    // A missing AnimComponent and a missing clip both come out as null, and share one complaint.
    const AnimationClip* clip = logo->AnimComponent ? logo->AnimComponent->GetClips().Named("Logo") : nullptr;
    if (!check.Expect(clip, *logo, "its AnimComponent needs the clip Logo"))
        return;
    // Exactly once: a clip that calls LoadMainMenu twice fails as surely as one that never does.
    // The names are compared as text with the clip's events, so renaming one means changing it
    // here and in the clip.
    for (const std::string_view operation : {"TurnOnFlag", "PlayLogoIntroSound", "LoadMainMenu"})
        check.Expect(std::ranges::count(clip->Events, operation, &ClipEvent::Operation) == 1, *logo,
                     fmt::format("the clip Logo must call {} once", operation));
}

const ContentRule startupScenes("Start-up scenes", [](ContentCheck& check) {
    ExpectInScene<BrinkoConsent>(check, "Consent");
    // These outlast every scene, and the audio must be there before a profile is read.
    ExpectInScene<BrinkoApplicationStateManager>(check, "Consent");
    // These searches use the default, without the Inactive::Include that the logo's search passes.
    ExpectInScene<BrinkoAudioManager>(check, "Consent");
    ExpectInScene<BrinkoAdManager>(check, "Consent");
    for (const Ref<BrinkoConsent>& consent : check.All<BrinkoConsent>())
        check.Expect(consent->HUD, *consent, "needs its consent screen");
    CheckLogo(check, "Intro_Medium");
    CheckLogo(check, "Intro_Small");
    // Only the scene's presence is asked for, not what it holds.
    check.ExpectScene(BrinkoLevelLoadManager::MainMenuSceneName);
    check.ExpectResource<Screen_Loading>("UI/Screens/Screen_Loading");
});

// The tags and the layout repeat what GameManager looks for at start-up, so a tag changed there
// must be changed here.
const ContentRule seaManagers("Sea managers", [](ContentCheck& check) {
    const SceneObject* sea = check.ExpectScene(BrinkoLevelLoadManager::MediumWorldSceneName);
    if (!sea)
        return;
    // The tests inside need the game manager, but those after this block do not and run even when
    // it is missing.
    if (const GameManager* game = ExpectOnTagged<GameManager>(check, *sea, "GameController")) {
        const SceneObject& controller = game->Self();
        // Start-up takes both from its own object, so one placed on a child would not be found.
        check.Expect(controller.Get<BrinkoAIManager>() && controller.Get<BountyManager>(), controller,
                     "the AI and bounty managers must share the game manager's object");
        // Only direct children are looked at; a map manager deeper down fails the rule.
        check.Expect(std::ranges::any_of(controller.Children(),
                                         [](const SceneObject* child) { return child->Get<BrinkoMapManager>(); }),
                     controller, "needs the map manager as a child");
        // SpawnCoins reads its scatter radius from this curve.
        check.Expect(!game->CoinSpawnCurve.Keys.empty(), controller, "needs a CoinSpawnCurve");
        check.Expect(game->TimeForWarmupMode > 0, controller, "needs a warm-up");
    }
    ExpectOnTagged<BrinkoObjectManager>(check, *sea, "OBJECT_MANAGER");
    ExpectOnTagged<BrinkoWaterController>(check, *sea, "Water");
    ExpectOnTagged<BrinkoWeatherManager>(check, *sea, "Weather");
    ExpectOnTagged<InGameCamera>(check, *sea, "GameCamera");
    // An inactive HUD passes here. PreLoad starts no game unless InGameHUD::Instance is set.
    check.Expect(sea->GetInChildren<InGameHUD>(Inactive::Include), sea->Name, "needs the HUD");
});

const ContentRule cameraOffsets("Camera offsets", [](ContentCheck& check) {
    for (const Ref<InGameCamera>& camera : check.All<InGameCamera>()) {
        for (const auto* set : {&camera->CameraPropertiesPhone, &camera->CameraPropertiesTablet}) {
            // Compares length, contents and order at once: a list that has every type but with two
            // of them swapped fails, and so does one with a type missing at the end.
            check.Expect(std::ranges::equal(set->CameraFollowProperties, EnumValues<E_CAMERA_OFFSET_TYPE>(), {},
                                            &InGameCamera::CameraTypeFollowProperties::FollowType),
                         *camera, "each device needs an offset for every type, in order");
            // An exact comparison, with no tolerance for a slightly different angle.
            check.Expect(set->Rotation == Vec3(InGameCamera::STARTING_X_ROTATION, 0, 0), *camera,
                         "Rotation must be the one that the first fight sets, or the view jumps then");
        }
    }
    for (const Ref<AdjustCameraToFitByRatio>& fitter : check.All<AdjustCameraToFitByRatio>())
        for (const auto& entry : fitter->Ranges)
            check.Expect(entry.Ratio && entry.Ratio->Value == Round(entry.Ratio->Value), *fitter,
                         "only whole ratios can ever match");
});

const ContentRule waterLooks("Water looks", [](ContentCheck& check) {
    for (const Ref<BrinkoWaterController>& water : check.All<BrinkoWaterController>()) {
        const std::vector<LocaleWaterProperty>& looks = water->LocaleWaterProperties;
        // A count of 1 rules out both a locale without a look and one with two. Unlike the weather
        // below, no locale is exempt.
        for (const E_WORLD_LOCALE locale : EnumValues<E_WORLD_LOCALE>())
            check.Expect(std::ranges::count(looks, locale, &LocaleWaterProperty::Locale) == 1, *water,
                         fmt::format("needs one look for {}", locale));
        // The length is tested first, since looks[2] may only be read when there are at least
        // three. Sorting the list or inserting a look near its front can break this even though
        // every locale keeps its look.
        check.Expect(CountOf(looks) > 2 && looks[2].Locale == E_WORLD_LOCALE::HUMAN, *water,
                     "the third look is the fallback, and must be HUMAN");
        // Only the extents along x and z have to be positive; y is not asked about.
        check.Expect(water->WaterBounds.x > 0 && water->WaterBounds.z > 0, *water, "needs WaterBounds");
        check.Expect(water->FresnelCollider && water->FresnelCollider->Self().Layer() == LAYER_WATER, *water,
                     "needs a FresnelCollider on the layer Water");
        check.Expect(water->RowCount == 1, *water, "wave sheets have one row");
    }
    // These carry a RowCount of their own, so the water controller's test does not cover them.
    for (const Ref<WaveFadeController>& wave : check.All<WaveFadeController>())
        check.Expect(wave->RowCount == 1, *wave, "wave sheets have one row");
});

const ContentRule weatherKinds("Weather", [](ContentCheck& check) {
    for (const Ref<BrinkoWeatherManager>& weather : check.All<BrinkoWeatherManager>()) {
        // Only locales after SPECIAL need a weather, so the order of E_WORLD_LOCALE decides which
        // are exempt. A second entry for the same locale fails like a missing one.
        for (const E_WORLD_LOCALE locale : EnumValues<E_WORLD_LOCALE>())
            if (locale > E_WORLD_LOCALE::SPECIAL)
                check.Expect(
                    std::ranges::count(weather->LocaleWeatherProperties, locale, &LocaleWeatherProperty::Locale) == 1,
                    *weather, fmt::format("needs one weather for {}", locale));
        // Asks only whether the reference has an id. The next test follows it to the weather
        // itself and looks for a sound beneath it, active or not.
        check.Expect(weather->FinalBossWeather.Id() != 0, *weather, "needs FinalBossWeather");
        check.Expect(weather->FinalBossWeather &&
                         weather->FinalBossWeather->Self().GetInChildren<AudioSource>(Inactive::Include),
                     *weather, "the final boss's storm needs its sounds");
    }
});

const ContentRule layersKeepTheirPromises("Layers", [](ContentCheck& check) {
    // A menu that covers the sea draws only this layer, to draw nothing.
    for (const Ref<Drawable>& drawn : check.All<Drawable>())
        check.Expect(drawn->Self().Layer() != LAYER_ISLAND_TRIGGER, *drawn,
                     "nothing on the island slots' layer is drawn");
    // Emitters are gone through separately, under the same rule as the drawables.
    for (const Ref<ParticleEmitter>& emitter : check.All<ParticleEmitter>())
        check.Expect(emitter->Self().Layer() != LAYER_ISLAND_TRIGGER, *emitter,
                     "nothing on the island slots' layer is drawn");
    // A weapon on the enemy side's second layer would count the enemies as its targets.
    for (const Ref<Projectile>& weapon : check.All<Projectile>())
        check.Expect(weapon->Self().Layer() != LAYER_ENEMY_SECONDARY, *weapon,
                     "an enemy weapon belongs on the layer Enemy");
});

} // namespace
} // namespace skerrow
