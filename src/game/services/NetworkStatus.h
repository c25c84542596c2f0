#pragma once

#include "engine/scene/Component.h"

// How menus follow the connection.
namespace skerrow {

class Label;
class Widget;

/// Probes when it is shown and after the game regains focus, and tells its screen what came of it.
class UINotifyNetworkStatusChange : public Component {
    REFLECTED(UINotifyNetworkStatusChange);

public:
    Event<bool> OnStatusChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;
    virtual void StatusChanged(bool online);

private:
    void Probe();
    Routine DelayedCheckInternet();

    RoutineHandle InternetCheckRoutine;
};

struct GlowColorData {
    RECORD(GlowColorData);

    Ref<skerrow::Widget> Widget;
    Color StartingColor;
};

/// Marks a button that needs a connection while there is none.
class UIUpdateButtonNetworkStatus : public Component {
    REFLECTED(UIUpdateButtonNetworkStatus);

public:
    static inline const std::string NO_CONNECTION_TEXT = "No Signal";

    Ref<Label> ButtonText;
    GlowColorData StaticGlow;
    GlowColorData AnimatedGlow;
    Color InvalidColor = Color::Red;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateNetworkStatus(bool online);

    std::string StartingText;
};

/// Starts one probe when its screen is first shown.
class UIToggleBanner : public Component {
    REFLECTED(UIToggleBanner);

protected:
    void OnEnable() override;
};

} // namespace skerrow
