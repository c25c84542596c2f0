/*
 * Shows queued messages one after another on a single banner. QueueMessage finds and activates the
 * banner, appends the message and makes sure that one UpdateQueue routine is running. That routine
 * takes the oldest message, picks the child layout for its type, and waits while Present and Fade
 * bring it in, hold it and take it out. The queue belongs to the banner and outlasts its
 * deactivation, after which OnEnable starts the routine again.
 */
#include "game/hud/BrinkoMessage.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Panel.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/messages/UIDisplayMessage.h"

namespace skerrow {

namespace {

constexpr float BannerFadeTime = 1;
constexpr float TextFadeTime = 0.5f;

const ContentRule oneLayoutForEachType("Message banner", [](ContentCheck& check) {
    for (const Ref<BrinkoMessage>& banner : check.All<BrinkoMessage>()) {
        const SceneObject& object = banner->Self();
        check.Expect(object.IsActive(), *banner, "must start active");
        // ChooseLayout uses the message type as a child index, so a missing or extra child would
        // lead to the wrong layout or none.
        check.Expect(GetActiveChildCountOfType<UIDisplayMessage>(object) == object.ChildCount() &&
                         object.ChildCount() == CountOf(EnumValues<E_MESSAGE_TYPE>()),
                     *banner, "its children must be one layout for each message type");
    }
});

} // namespace

REFLECT(BrinkoMessage, Component, OPERATIONS(TurnOffMessage));

void BrinkoMessage::OnCreate() {
    MessagePanel = Self().Require<Panel>();
    MessageComp = TryGetComponentInChildren<UIDisplayMessage>(Self());
    instance = this;
    MessagePanel->Alpha = 0;
    for (const Ref<UIDisplayMessage>& layout : TryGetComponentsInChildren<UIDisplayMessage>(Self()))
        layout->SetAlpha(0);
    // The banner switches itself off once it is set up; Instance() activates it again when
    // somebody asks for it.
    Self().SetActive(false);
}

void BrinkoMessage::OnEnable() {
    // Deactivation ends the routine, perhaps in the middle of a message.
    SetChildrenActive(Self(), false);
    StartQueue();
}

// Asking for the banner has an effect: it is activated on every call, which may run OnEnable. The
// result is empty when there is neither a banner nor a HUD to search.
Ref<BrinkoMessage> BrinkoMessage::Instance() {
    if (!instance && InGameHUD::Instance)
        instance = TryGetComponentInChildren<BrinkoMessage>(InGameHUD::Instance->Self());
    if (instance)
        instance->Self().SetActive(true);
    return instance;
}

void BrinkoMessage::QueueMessage(std::string message, std::string spriteName, E_MESSAGE_TYPE type, float displayTime,
                                 E_MESSAGE_ANIM_TYPE animation, Callback<> onShow) {
    const Ref<BrinkoMessage> banner = Instance();
    if (!banner)
        return;
    // The reference is used only until the callback is stored, before anything else can change the
    // queue.
    DisplayMessage& queued = banner->MessageQueue.emplace_back(
        DisplayMessage{std::move(message), std::move(spriteName), type, animation, displayTime});
    queued.SetOnShow(std::move(onShow));
    // Activation may have found the queue empty and started nothing, so it is tried again now that
    // a message is waiting. With a routine already running this does nothing, and that routine
    // reaches the message in its turn.
    banner->StartQueue();
}

// Hides the layout only. The routine keeps waiting out the current message, and the next one
// activates its own layout.
void BrinkoMessage::TurnOffMessage() {
    if (MessageComp)
        MessageComp->Self().SetActive(false);
}

void BrinkoMessage::StartQueue() {
    if (!UpdateQueueRoutine && !MessageQueue.empty())
        UpdateQueueRoutine = StartRoutine(UpdateQueue());
}

Routine BrinkoMessage::UpdateQueue() {
    // The first message waits until the handle is stored, since showing it may queue another.
    for (co_await NextFrame(); !GameManager::HasGameEnded(); co_await NextFrame()) {
        // Pause is looked at between messages; one that is already on show is not stopped by this
        // test.
        if (GameManager::GameIsPaused())
            continue;
        SetChildrenActive(Self(), false);
        if (MessageQueue.empty())
            continue;
        const DisplayMessage message = std::move(MessageQueue.front());
        // Removed before it is shown, so a message cut short by deactivation does not come back
        // when the queue restarts.
        MessageQueue.pop_front();
        ChooseLayout(message);
        co_await Present(message);
        if (message.MessageType == E_MESSAGE_TYPE::LOCALE)
            Guarded(this, [] { GameManager::Instance()->CheckLocaleQuest(); });
    }
}

void BrinkoMessage::ChooseLayout(const DisplayMessage& message) {
    // The children must stand in the order of the enum's values, since the type's number picks the
    // child.
    MessageComp = Self().Child(ToInt(message.MessageType)).Require<UIDisplayMessage>();
    MessageComp->Self().SetActive(true);
    MessageComp->SetIcon(message.Info);
    MessageComp->SetText(message.Message);
}

Routine BrinkoMessage::Present(DisplayMessage message) {
    switch (message.Animation) {
    // With a fade time of 0 neither loop in Fade runs, so full alpha has to be set here. The
    // message then stays until UpdateQueue hides the children.
    case E_MESSAGE_ANIM_TYPE::INSTANT: SetBannerAlpha(1); return Fade(message, 0, &BrinkoMessage::SetBannerAlpha);
    case E_MESSAGE_ANIM_TYPE::FADE_ALL: return Fade(message, BannerFadeTime, &BrinkoMessage::SetBannerAlpha);
    case E_MESSAGE_ANIM_TYPE::FADE_TEXT:
        // Panel and background are made opaque at once, because the fade that follows touches only
        // the text.
        MessagePanel->Alpha = 1;
        MessageComp->SetBGAlpha(1);
        return Fade(message, TextFadeTime, &BrinkoMessage::SetTextAlpha);
    }
    return {};
}

// The message is taken by value so that the coroutine owns its copy across the waits. A fade time
// of 1 and a display time of 3 take about 5 seconds in all.
Routine BrinkoMessage::Fade(DisplayMessage message, float fadeTime, void (BrinkoMessage::*setAlpha)(float)) {
    for (float timer = 0; timer < fadeTime; co_await NextFrame()) {
        // Time is added before the alpha is set, and the last step may overshoot: 1.02 of 1 is
        // clamped to 1. The way out ends at exactly 0 in the same manner.
        timer += Time::Delta();
        (this->*setAlpha)(Clamp01(timer / fadeTime));
    }
    // The callback runs once the message is fully visible, before its display time starts to
    // count.
    Guarded(this, [&message] { message.Invoke(); });
    co_await Seconds(message.DisplayTime);
    for (float timer = fadeTime; timer > 0; co_await NextFrame()) {
        timer -= Time::Delta();
        (this->*setAlpha)(Clamp01(timer / fadeTime));
    }
}

void BrinkoMessage::SetBannerAlpha(float alpha) {
    MessagePanel->Alpha = alpha;
    MessageComp->SetAlpha(alpha);
}

void BrinkoMessage::SetTextAlpha(float alpha) {
    MessageComp->SetTextAlpha(alpha);
}

} // namespace skerrow
