#include "game/menus/loading/Screen_Warmup.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {

REFLECT(Screen_Warmup, Component, OPERATIONS(OnWarmupScreenEnter, OnWarmupScreenExit));

void Screen_Warmup::OnCreate() {
    if (!GameManager::Instance())
        return;
    GameManager::OnWarmupBegin.Add(this, &Screen_Warmup::OnWarmupBegin);
    GameManager::OnWarmupEnd.Add(this, &Screen_Warmup::OnWarmupEnd);
    GameManager::OnPlayerKilled.Add(this, &Screen_Warmup::OnPlayerKilled);
}

void Screen_Warmup::OnUpdate() {
    // The first mate's windows hold the sea still without pausing the game, and cover the banner as well.
    if (Widget* banner = Self().Get<Widget>())
        banner->Alpha = GameManager::GameIsPaused() || Time::Scale() == 0 ? 0 : 1;
}

void Screen_Warmup::OnWarmupBegin() {
    Self().SetActive(true);
    ScaleTween& grow = ScaleTween::Start(Self(), 4, Vec3(GrownScale));
    grow.Then({this, &Screen_Warmup::OnWarmupScreenEnter});
    UI_ScaleTween = &grow;
}

void Screen_Warmup::OnWarmupScreenEnter() {
    if (Self().ChildCount() > 2)
        UI_TapAlphaTween = &AlphaTween::Start(Self().Child(2), 1, 1);
}

void Screen_Warmup::OnWarmupEnd() {
    if (!UI_ScaleTween || !UI_TapAlphaTween)
        return;
    UI_TapAlphaTween->PlayReverse();
    UI_ScaleTween->OnFinished.Add(this, &Screen_Warmup::OnWarmupScreenExit);
    UI_ScaleTween->PlayReverse();
}

void Screen_Warmup::OnWarmupScreenExit() {
    Self().SetActive(false);
}

// A ship sunk as she sets out would have the banner still shrinking across the words of her voyage's end.
void Screen_Warmup::OnPlayerKilled() {
    Self().SetActive(false);
}

} // namespace skerrow
