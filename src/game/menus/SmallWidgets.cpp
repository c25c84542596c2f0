/*
 * Holds small UI components that work independently of each other and share no state. Some act on
 * engine callbacks such as hover, creation or the first frame, and the others wait for their
 * operation to be called.
 */
#include "game/menus/SmallWidgets.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/core/statics/Menus.h"
#include "platform/services/Desktop.h"

namespace skerrow {

REFLECT(UIScaleOnHover, Control);
REFLECT(UIScaleOnHover_Advanced, Control, FIELDS(TargetToScale, DefaultScale, HoveredScale));
REFLECT(ResetRect, Component, FIELDS(StartActive));
REFLECT(ResetSpriteOnDisable, Component, FIELDS(SpriteComp));
REFLECT(UIAdjustTextureToFitText, Component, FIELDS(TextBgSprite, DisplayText, Padding));
REFLECT(UIOpenURL, Component, FIELDS(URLToOpen), OPERATIONS(OpenURL));
REFLECT(OpenEntryScene, Component, OPERATIONS(LoadEntryScene));

void UIScaleOnHover::OnHover(bool isOver) {
    if (!BrinkoStatics::IsControllerConnected())
        return;
    // The scale is captured once, at the first hover that gets this far, and later hovers multiply
    // that value. With a factor of 1.2, a scale of 1 goes to 1.2 and back to 1, however often it
    // is hovered.
    if (!std::exchange(IsInitialized, true))
        StartScale = Self().LocalScale();
    Self().SetLocalScale(isOver ? StartScale * HoverScale : StartScale);
}

void UIScaleOnHover_Advanced::OnHover(bool isOver) {
    if (!BrinkoStatics::IsControllerConnected())
        return;
    SceneObject& target = TargetToScale ? *TargetToScale : Self();
    target.SetLocalScale(isOver ? HoveredScale : DefaultScale);
}

void ResetRect::OnCreate() {
    RectTransformComponent = Self().Get<Widget>();
    // Only x and y are reset; z keeps its value.
    Self().SetLocalPosition({0, 0, Self().LocalPosition().z});
    Self().SetActive(StartActive);
}

void UIAdjustTextureToFitText::OnFirstFrame() {
    if (!DisplayText || !TextBgSprite)
        return;
    // The size read below must belong to the current text, so the layout is forced first.
    DisplayText->LayOutNow();
    // The fraction is dropped before padding: a text 31.8 high with a padding of 10 needs 41. A
    // background already taller keeps its height.
    const float height = static_cast<float>(static_cast<int>(DisplayText->RenderedSize().y) + Padding);
    if (TextBgSprite->Size.y < height)
        TextBgSprite->Size.y = height;
}

void UIOpenURL::OpenURL() {
    if (!Desktop::OpenLink(URLToOpen))
        Log::Warning("Not a web address: '{}'", URLToOpen);
}

void OpenEntryScene::LoadEntryScene() {
    // The game's first scene is the consent screen.
    Scene::Load("Consent");
}

} // namespace skerrow
