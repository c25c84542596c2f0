#pragma once

#include "engine/scene/Component.h"
#include <deque>

namespace skerrow {

class Panel;
class UIDisplayMessage;

/// Also the index of the type's layout among the banner's children.
ENUM(E_MESSAGE_TYPE, DEFAULT, LOCALE, STRUCTURE_FINISHED, STRUCTURE_SERVICE_OWNED, STRUCTURE_SERVICE_COMPLETE,
     MISSION_COMPLETE, MISSION_AVAILABLE);
ENUM(E_MESSAGE_ANIM_TYPE, INSTANT, FADE_ALL, FADE_TEXT);

/// The HUD's banner, which shows short messages one at a time. None begins while the game is paused.
class BrinkoMessage : public Component {
    REFLECTED(BrinkoMessage);

public:
    struct DisplayMessage {
        std::string Message;
        /// The name of the icon's sprite.
        std::string Info;
        E_MESSAGE_TYPE MessageType{};
        E_MESSAGE_ANIM_TYPE Animation{};
        /// The seconds that it stays fully shown.
        float DisplayTime = 0;
        /// Called once it is fully shown.
        Callback<> OnShow;

        void SetOnShow(Callback<> onShow) { OnShow = std::move(onShow); }
        /// Does nothing while no callback is set.
        void Invoke() const { OnShow(); }
    };

    /// Activates the banner. Empty without a HUD.
    static Ref<BrinkoMessage> Instance();
    /// Does nothing without a HUD.
    static void QueueMessage(std::string message, std::string spriteName, E_MESSAGE_TYPE type, float displayTime,
                             E_MESSAGE_ANIM_TYPE animation, Callback<> onShow = {});
    /// Hides the message on screen, whose time runs on unseen.
    void TurnOffMessage();

    Ref<Panel> MessagePanel;
    /// The layout in use.
    Ref<UIDisplayMessage> MessageComp;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void StartQueue();
    Routine UpdateQueue();
    Routine Present(DisplayMessage message);
    void ChooseLayout(const DisplayMessage& message);
    /// Fades in, holds and fades out, through the setter.
    Routine Fade(DisplayMessage message, float fadeTime, void (BrinkoMessage::*setAlpha)(float));
    void SetBannerAlpha(float alpha);
    void SetTextAlpha(float alpha);

    static inline Ref<BrinkoMessage> instance;
    std::deque<DisplayMessage> MessageQueue;
    RoutineHandle UpdateQueueRoutine;
};

} // namespace skerrow
