// Operating-system services that need no window: opening addresses, the language of the environment.
#pragma once

#include <string>

namespace engine {

// Hands an address (web page, mailto:) to the platform: the opener a backend set (the browser's
// new tab), else xdg-open, started from an argument vector without a shell. Returns false when the
// address was refused or could not be handed on. Never waits.
bool OpenAddress(const std::string& address);
void SetAddressOpener(bool (*opener)(const std::string& address));

// Whether the application can end itself: a desktop window can, a browser tab cannot (the quit
// button is hidden there). True unless a backend said otherwise.
bool CanQuit();
void SetCanQuit(bool canQuit);

// Whether the backend can start threads: the desktop can, the browser build cannot (work that
// would go to a worker runs on the main thread there). True unless a backend said otherwise.
bool CanStartThreads();
void SetCanStartThreads(bool canStartThreads);

// Whether the system asks for less motion (the browser's prefers-reduced-motion). False unless a
// backend said otherwise; the desktop offers a setting of the game's own instead.
bool SystemReducedMotion();
void SetSystemReducedMotion(bool reduced);

// Whether a restart now would take nothing from the player: the game says so at its quiet moments
// (the main menu at rest) and takes it back when it leaves them. The browser build starts a
// downloaded update then. False until the game says otherwise; the listener a backend set hears
// every change.
bool SafeToRestart();
void SetSafeToRestart(bool safe);
void SetSafeToRestartListener(void (*listener)(bool safe));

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
