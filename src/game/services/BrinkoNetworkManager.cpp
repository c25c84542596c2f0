/*
 * Runs one connection probe at a time and publishes the answer. CheckForInternetConnection starts
 * a routine that closes the CanCheck gate, asks either the configured page or the games service,
 * stores HasInternet, raises the finished event and then runs the caller's callback. The gate
 * opens again last.
 */
#include "game/services/BrinkoNetworkManager.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "platform/services/GamesService.h"
#include "platform/services/HttpRequest.h"
#include "platform/services/ServiceSettings.h"

namespace skerrow {
namespace {

constexpr float ProbeTimeout = 15;

RoutineOf<bool> Fetch(std::string address) {
    HttpRequest request(address);
    for (float timeLeft = ProbeTimeout; timeLeft > 0 && !request.IsDone(); co_await NextFrame())
        timeLeft -= Time::Delta();
    // An answer that arrives during this extra frame still counts, because IsDone is asked again
    // below.
    co_await NextFrame();

    // Being offline is no defect.
    const bool online = request.IsDone() && request.Succeeded();
    if (!online)
        Log::Warning("TryConnectError: {}", request.IsDone() ? request.ErrorText() : "no answer");
    Log::Info("Response code {} with result {}", request.ResponseCode(), BoolText(online));
    co_return online;
}

RoutineOf<bool> LookForGamesService() {
    co_await NextFrame();
    co_return GamesService::Current()->IsReachable();
}

} // namespace

void BrinkoNetworkManager::CheckForInternetConnection(Callback<bool> onFinished) {
    if (CanCheck)
        StartUnhostedRoutine(CheckConnection(std::move(onFinished)));
}

Routine BrinkoNetworkManager::CheckConnection(Callback<bool> onFinished) {
    const std::string address = ServiceSettings::Get().ProbeAddress;
    CanCheck = false;
    Log::Info("Start request to url: {}", address);
    OnRequestSent.Raise();
    HasInternet = co_await (address.empty() ? LookForGamesService() : Fetch(address));
    OnRequestFinished.Raise(HasInternet);

    co_await NextFrame();
    // The callback runs a frame after the event and while CanCheck is still false, so a new probe
    // requested from inside it is dropped.
    Guarded(onFinished.Owner(), [&] { onFinished(HasInternet); });
    CanCheck = true;
}

} // namespace skerrow
