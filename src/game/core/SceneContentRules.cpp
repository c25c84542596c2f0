/*
 * Checks authored scenes and components against what the game's code takes for granted, and gives
 * a message for each expectation. Each rule pairs a title with a function that receives the
 * ContentCheck, through which it finds content and states what must hold. The rules share no state
 * and do not depend on one another's order.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "game/core/BrinkoApplicationStateManager.h"
#include "game/core/BrinkoLayerManager.h"
#include "game/core/BrinkoLevelLoadManager.h"
#include "game/core/BrinkoWaterController.h"
#include "game/core/BrinkoWeatherManager.h"
#include "game/core/CameraComponents.h"
#include "game/core/InGameCamera.h"
#include "game/core/StartupScenes.h"
#include "game/menus/Screen_Loading.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {
namespace {

template <class T>
void ExpectInScene(ContentCheck& check, std::string_view sceneName) {
    // A null scene skips the search, so the component is only looked for in a scene that was
    // found.
    if (const SceneObject* scene = check.ExpectScene(sceneName))
        check.Expect(scene->GetInChildren<T>() != nullptr, sceneName, fmt::format("needs a {}", T::StaticType().Name));
}

const ContentRule startupScenes("Start-up scenes", [](ContentCheck& check) {
    ExpectInScene<BrinkoConsent>(check, "Consent");
    ExpectInScene<BrinkoApplicationStateManager>(check, "Consent");
    ExpectInScene<BrinkoAudioManager>(check, "Consent");
    ExpectInScene<LogoAnimController>(check, "Intro_Medium");
    ExpectInScene<LogoAnimController>(check, "Intro_Small");
    check.ExpectScene(BrinkoLevelLoadManager::MainMenuSceneName);
    check.ExpectResource<Screen_Loading>("UI/Screens/Screen_Loading");
});

const ContentRule cameraOffsets("Camera offsets", [](ContentCheck& check) {
    for (const Ref<InGameCamera>& camera : check.All<InGameCamera>()) {
        for (const auto* set : {&camera->CameraPropertiesPhone, &camera->CameraPropertiesTablet}) {
            // The lists are compared entry by entry, so length and order both count. The right
            // types in another order fail, as does a list with one missing or one repeated.
            check.Expect(std::ranges::equal(set->CameraFollowProperties, EnumValues<E_CAMERA_OFFSET_TYPE>(), {},
                                            &InGameCamera::CameraTypeFollowProperties::FollowType),
                         *camera, "each device needs an offset for every type, in order");
            check.Expect(set->Rotation == Vec3(InGameCamera::STARTING_X_ROTATION, 0, 0), *camera,
                         "Rotation must be the one that the first fight sets, or the view jumps then");
        }
    }
    // A ratio of 16 passes, while 1.78 rounds to 2 and fails. An entry without a Ratio fails
    // before its Value would be read.
    for (const Ref<AdjustCameraToFitByRatio>& fitter : check.All<AdjustCameraToFitByRatio>())
        for (const auto& entry : fitter->Ranges)
            check.Expect(entry.Ratio && entry.Ratio->Value == Round(entry.Ratio->Value), *fitter,
                         "only whole ratios can ever match");
});

const ContentRule waterLooks("Water looks", [](ContentCheck& check) {
    for (const Ref<BrinkoWaterController>& water : check.All<BrinkoWaterController>()) {
        const std::vector<LocaleWaterProperty>& looks = water->LocaleWaterProperties;
        // Exactly one: a locale with no look fails, and so does a locale with two.
        for (const E_WORLD_LOCALE locale : EnumValues<E_WORLD_LOCALE>())
            check.Expect(std::ranges::count(looks, locale, &LocaleWaterProperty::Locale) == 1, *water,
                         fmt::format("needs one look for {}", locale));
        // The count is tested first, so index 2 is read only when there are at least three looks.
        check.Expect(CountOf(looks) > 2 && looks[2].Locale == E_WORLD_LOCALE::HUMAN, *water,
                     "the third look is the fallback, and must be HUMAN");
        // Only the horizontal sides have to be positive; the height is not looked at.
        check.Expect(water->WaterBounds.x > 0 && water->WaterBounds.z > 0, *water, "needs WaterBounds");
        // The null test comes first, so the layer is read only from a collider that exists.
        check.Expect(water->FresnelCollider && water->FresnelCollider->Self().Layer() == LAYER_WATER, *water,
                     "needs a FresnelCollider on the layer Water");
        check.Expect(water->RowCount == 1, *water, "wave sheets have one row");
    }
    for (const Ref<WaveFadeController>& wave : check.All<WaveFadeController>())
        check.Expect(wave->RowCount == 1, *wave, "wave sheets have one row");
});

const ContentRule weatherKinds("Weather", [](ContentCheck& check) {
    for (const Ref<BrinkoWeatherManager>& weather : check.All<BrinkoWeatherManager>()) {
        // Locales up to and including SPECIAL are passed over and may have no entry or several.
        // Each later one needs exactly one, so a new locale added after SPECIAL needs weather as
        // well.
        for (const E_WORLD_LOCALE locale : EnumValues<E_WORLD_LOCALE>())
            if (locale > E_WORLD_LOCALE::SPECIAL)
                check.Expect(
                    std::ranges::count(weather->LocaleWeatherProperties, locale, &LocaleWeatherProperty::Locale) == 1,
                    *weather, fmt::format("needs one weather for {}", locale));
        // An id of 0 counts as unset.
        check.Expect(weather->FinalBossWeather.Id() != 0, *weather, "needs FinalBossWeather");
    }
});

} // namespace
} // namespace skerrow
