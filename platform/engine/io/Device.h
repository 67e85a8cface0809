#pragma once

#include <string>

/// What the engine asks of the machine it runs on. Each is the bridge method of the same name and types on
/// `hostClass`, with a plain answer when the host defines none.
namespace engine::Device {

inline constexpr const char* hostClass = "engine/Device";

/// Two letters, such as "en".
std::string getLanguageCode();
/// Dots per inch.
int getDPI();
/// The box stays above the game, and takes its input, until the player dismisses it.
void showMessageBox(const std::string& message, const std::string& title);
bool openURL(const std::string& url);

} // namespace engine::Device
