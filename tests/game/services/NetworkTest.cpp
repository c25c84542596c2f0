/*
 * Checks the internet probe and the parts that show its result, with each fixture writing a
 * services.yaml before the first check. One fixture names a loopback server, which the test
 * answers by hand between frames; the other names a folder whose presence decides the answer.
 * Results arrive over later frames, so the tests start a check, run frames and only then look.
 * Time inside the game is counted in frames of a sixtieth of a second, apart from the real time
 * that the sockets need.
 */
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/services/BrinkoNetworkManager.h"
#include "game/services/NetworkStatus.h"
#include "tests/support/EngineTest.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace skerrow {
namespace {

/// A server on the loopback address that the test serves by hand, between frames.
class InternetProbe : public EngineTest {
protected:
    // The port is left at 0, so the system picks a free one; getsockname then reads it back into
    // the address for the settings file. The no_proxy variable keeps an HTTP client that honours
    // it from sending loopback requests through a proxy.
    InternetProbe() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(::bind(Listener, generic, size) == 0 && ::listen(Listener, 4) == 0 &&
                    ::getsockname(Listener, generic, &size) == 0);
        ::setenv("no_proxy", "127.0.0.1", 1);
        const std::string settings = fmt::format("ProbeAddress: http://127.0.0.1:{}/", ntohs(address.sin_port));
        EXPECT_FALSE(Files::WriteAtomically(Files::DataFolder() / "services.yaml", settings));
    }

    ~InternetProbe() override { ::close(Listener); }

    /// Probes a server that answers with the status, or never when it is 0.
    std::optional<bool> Probe(int status) {
        std::optional<bool> online;
        BrinkoNetworkManager::CheckForInternetConnection({Owner(), [&](bool result) { online = result; }});
        // Made while the first check is still waiting, so its callback must never run.
        BrinkoNetworkManager::CheckForInternetConnection([] { ADD_FAILURE() << "a second probe is dropped"; });

        int connection = -1;
        // The bound of 2000 frames ends the loop even when no answer ever comes; online is then
        // still empty and equals neither true nor false.
        for (Frames = 0; !online && Frames < 2000; ++Frames) {
            RunFrames();
            // Returns -1 at once until the client has connected, so it is tried again each frame.
            // An accepted socket does not inherit the listener's non-blocking mode on Linux, hence
            // the flag here.
            if (connection < 0)
                connection = ::accept4(Listener, nullptr, nullptr, SOCK_NONBLOCK);
            // With status 0 the read is skipped and the request stays unanswered. Otherwise the
            // read fails until a request has arrived, and the loop simply goes on.
            if (char request[1024]; status != 0 && ::read(connection, request, sizeof request) > 0) {
                const std::string answer = fmt::format("HTTP/1.1 {} X\r\nContent-Length: 0\r\n\r\n", status);
                EXPECT_GT(::write(connection, answer.data(), answer.size()), 0);
            }
            // Gives the real network exchange time to move on. A silent server needs none, so its
            // 900 or so frames run as fast as they can.
            if (status != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::close(connection);
        return online;
    }

    // Initialized before the constructor body, which binds it. It must not block, as accept4 is
    // called inside the frame loop.
    const int Listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // Restarted by each Probe and read by the tests afterwards as the length of that probe.
    int Frames = 0;
};

TEST_F(InternetProbe, OnlyASuccessfulAnswerCountsAsOnline) {
    EXPECT_EQ(Probe(200), true);
    EXPECT_TRUE(BrinkoNetworkManager::HasInternet);
    EXPECT_EQ(Probe(500), false);
    // Giving up takes about 900 frames, so fewer than 800 proves that the 500 answer itself gave
    // the false.
    EXPECT_LT(Frames, 800);
}

TEST_F(InternetProbe, ASilentServerHoldsUpNoFrameAndIsGivenUpOnAfterFifteenSeconds) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Probe(0), false);
    EXPECT_NEAR(Frames, 15 * 60, 5);
    // Fifteen game seconds must pass in under five real ones, which fails if a frame waits for the
    // server.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

/// Without a probe address, the game is online while the account's folder is there.
class NetworkStatus : public EngineTest {
protected:
    NetworkStatus() {
        const std::string settings = "GamesServicesFolder: " + Account.string();
        EXPECT_FALSE(Files::WriteAtomically(Files::DataFolder() / "services.yaml", settings));
    }

    void SetOnline(bool online) const {
        // Both calls may be repeated: creating a folder that exists or removing one that is gone
        // changes nothing.
        online ? std::filesystem::create_directories(Account) : std::filesystem::remove_all(Account);
    }

    const Files::Path Account = TemporaryFolder / "account";
};

TEST_F(NetworkStatus, AButtonSaysNoSignalInRedUntilAProbeSucceeds) {
    auto& button = Spawn(R"(
        components:
          Sprite: {Tint: blue}
          Label: {Text: Shop}
          UIUpdateButtonNetworkStatus: {ButtonText: ., StaticGlow: {Widget: .}, AnimatedGlow: {Widget: ./Glow}}
        children: {Glow: {components: {Sprite: {Tint: white}}}})",
                         &Spawn("base: UI/Kit/Screen"));
    const auto& label = button.Require<Label>();
    const auto& glow = button.Child(0).Require<Sprite>();
    // Going offline twice shows that the text and tints restored are still the authored ones, not
    // "No Signal" and red picked up on the way.
    for (const bool online : {false, true, false, true}) {
        SetOnline(online);
        BrinkoNetworkManager::CheckForInternetConnection(nullptr);
        RunFrames(3);
        EXPECT_EQ(label.Text, online ? "Shop" : "No Signal");
        EXPECT_EQ(glow.Tint, online ? Color::White : Color::Red);
        EXPECT_EQ(button.Require<Sprite>().Tint, online ? Color::Blue : Color::Red);
    }
}

TEST_F(NetworkStatus, RegainingFocusOfflineProbesOnceASecondUntilOnline) {
    auto& status = SpawnWith<UINotifyNetworkStatusChange>();
    std::vector<bool> heard;
    status.OnStatusChanged.Add(Owner(), [&](bool online) { heard.push_back(online); });
    RunFrames(3);
    // A single check on spawning is heard twice, which is the basis for the counts below.
    EXPECT_THAT(heard, testing::ElementsAre(false, false));

    heard.clear();
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    RunSeconds(40);
    // At two reports a probe, 60 reports are 30 probes, so the retries end before the 40 seconds
    // do.
    EXPECT_EQ(std::ranges::count(heard, false), 60);

    heard.clear();
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    RunSeconds(2.5f);
    SetOnline(true);
    RunSeconds(10);
    // Probes at about 0, 1 and 2 seconds give six times false; the next finds the folder, gives
    // true twice and ends the retries.
    EXPECT_THAT(heard, testing::ElementsAre(false, false, false, false, false, false, true, true));
}

} // namespace
} // namespace skerrow
