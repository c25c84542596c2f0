/*
 * Lets menu components react to the probes of BrinkoNetworkManager. One starts probes and passes
 * the answers on to its screen, one restyles a button by the answers, and one probes once and then
 * removes itself. The first two listen to OnRequestFinished only while enabled, so they also hear
 * of probes that others started.
 */
#include "game/services/NetworkStatus.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/services/BrinkoNetworkManager.h"

namespace skerrow {
namespace {

constexpr int MostChecks = 30;

} // namespace

REFLECT(UINotifyNetworkStatusChange, Component, FIELDS(OnStatusChanged));
// StartingColor is left out of the fields because OnCreate reads it from the widget.
REFLECT_RECORD(GlowColorData, FIELDS(Widget));
REFLECT(UIUpdateButtonNetworkStatus, Component, FIELDS(ButtonText, StaticGlow, AnimatedGlow, InvalidColor));
REFLECT(UIToggleBanner, Component);

void UINotifyNetworkStatusChange::OnEnable() {
    // Listening comes before probing, so an answer cannot be missed.
    BrinkoNetworkManager::OnRequestFinished.Add(this, &UINotifyNetworkStatusChange::StatusChanged);
    Probe();
}

void UINotifyNetworkStatusChange::OnDisable() {
    BrinkoNetworkManager::OnRequestFinished.RemoveAll(this);
}

void UINotifyNetworkStatusChange::OnFocus(bool focused) {
    if (!focused)
        return;
    // The earlier loop is stopped first, so regaining focus restarts the count instead of running
    // two loops side by side.
    InternetCheckRoutine.Stop();
    InternetCheckRoutine = StartRoutine(DelayedCheckInternet());
}

void UINotifyNetworkStatusChange::Probe() {
    // An own probe reaches StatusChanged twice, through the event and a frame later through this
    // callback, so handlers of OnStatusChanged must bear repeats.
    BrinkoNetworkManager::CheckForInternetConnection({this, &UINotifyNetworkStatusChange::StatusChanged});
}

// Asks once a second, up to 30 times, until StatusChanged stops it on the first online answer. A
// probe dropped because another is running still counts as a check.
Routine UINotifyNetworkStatusChange::DelayedCheckInternet() {
    for (int check = 1; check <= MostChecks; ++check) {
        Probe();
        Log::Info("{}.DelayedCheckInternet: NumChecks= {}/{}", ClassName(), check, MostChecks);
        co_await Seconds(1);
    }
}

void UINotifyNetworkStatusChange::StatusChanged(bool online) {
    if (online)
        InternetCheckRoutine.Stop();
    OnStatusChanged.Raise(online);
}

// The original looks are read before any answer can overwrite them; read later, they might already
// be the offline text and colour.
void UIUpdateButtonNetworkStatus::OnCreate() {
    if (ButtonText)
        StartingText = ButtonText->Text;
    for (GlowColorData* glow : {&StaticGlow, &AnimatedGlow})
        if (glow->Widget)
            glow->StartingColor = glow->Widget->Tint;
}

// No probe is started here, so the button keeps its present look until the next one finishes.
void UIUpdateButtonNetworkStatus::OnEnable() {
    BrinkoNetworkManager::OnRequestFinished.Add(this, &UIUpdateButtonNetworkStatus::UpdateNetworkStatus);
}

void UIUpdateButtonNetworkStatus::OnDisable() {
    BrinkoNetworkManager::OnRequestFinished.RemoveAll(this);
}

void UIUpdateButtonNetworkStatus::UpdateNetworkStatus(bool online) {
    if (ButtonText)
        ButtonText->Text = online ? StartingText : NO_CONNECTION_TEXT;
    for (const GlowColorData* glow : {&StaticGlow, &AnimatedGlow})
        if (glow->Widget)
            glow->Widget->Tint = online ? glow->StartingColor : InvalidColor;
}

void UIToggleBanner::OnEnable() {
    // The component goes whatever the answer is. If the probe is dropped because another is
    // running, the callback never comes and the component stays.
    BrinkoNetworkManager::CheckForInternetConnection({this, [this] { Destroy(this); }});
}

} // namespace skerrow
