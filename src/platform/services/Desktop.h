#pragma once

#include <filesystem>
#include <string>

/// What the game asks of the desktop around it. Nothing happens until Connect, which only the windowed game calls, so
/// that no test opens a browser or a notification.
namespace skerrow::Desktop {

void Connect();

/// With a picture from the file, when one is given.
void ShowNotification(const std::string& source, const std::string& title, const std::string& body,
                      const std::filesystem::path& icon = {});
/// False, and nothing is opened, unless it is an http or https address.
bool OpenLink(const std::string& address);

} // namespace skerrow::Desktop
