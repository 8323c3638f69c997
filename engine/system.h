// Operating-system services that need no window: opening addresses, the language of the environment.
#pragma once

#include <string>

namespace engine {

// Hands an address (web page, mailto:) to xdg-open, started from an argument vector without a shell.
// Returns false when the helper could not be started. Never waits for it.
bool OpenAddress(const std::string& address);

// The language code of the environment from LANG / LC_ALL / LC_MESSAGES / LANGUAGE ("ru_RU.UTF-8" -> "ru"),
// or "" when none is set.
std::string EnvironmentLanguage();

}  // namespace engine

namespace engine {

// The device language as a lower-case code ("tr", "ja", "ar", ...): the provider the backend set
// (SDL's preferred locales), else the environment, else "".
std::string DeviceLanguage();
void SetDeviceLanguageProvider(std::string (*provider)());

}  // namespace engine
