/*
 * Hands notifications and web links to the desktop's own command-line programs, each started as a
 * separate process that the game does not wait for.
 */
#include "platform/services/Desktop.h"

#include "engine/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace skerrow::Desktop {
namespace {

bool Connected = false;
std::vector<pid_t> Launched;

/// Without a shell, and without waiting.
void Launch(std::vector<std::string> words) {
    if (!Connected)
        return;
    // Collects the children that have ended, which would otherwise stay behind as zombies. With
    // WNOHANG, waitpid answers 0 for one that still runs, and that one stays in the list.
    std::erase_if(Launched, [](pid_t earlier) { return ::waitpid(earlier, nullptr, WNOHANG) != 0; });

    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    // The argument array must end in a null pointer. The others point into words, which therefore
    // has to outlive the spawn call.
    arguments.push_back(nullptr);
    if (pid_t child = 0; ::posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
        Launched.push_back(child);
    else
        Log::Warning("{} could not be started", words[0]);
}

} // namespace

void Connect() {
    Connected = true;
}

void ShowNotification(const std::string& source, const std::string& title, const std::string& body,
                      const std::filesystem::path& icon) {
    std::vector<std::string> words{"notify-send", "--app-name=Skerrow: " + source};
    if (!icon.empty())
        words.push_back("--icon=" + std::filesystem::absolute(icon).string());
    // The "--" ends the options, so a title that begins with a dash is still taken as text.
    words.insert(words.end(), {"--", title, body});
    Launch(std::move(words));
}

bool OpenLink(const std::string& address) {
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        return false;
    // The true that follows means that the address was accepted; it does not tell whether a
    // browser opened.
    Launch({"xdg-open", address});
    return true;
}

} // namespace skerrow::Desktop
