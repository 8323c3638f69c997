// The window backend: an SDL window that runs the world's frame loop, feeding mouse, touch and
// keys to its input and presenting what it draws.
#pragma once

#include <functional>
#include <string>

#include "engine/resources.h"
#include "engine/world.h"

// How the window opens.
struct WindowOptions {
    std::string title = "Marvessa Memory";
    int width = 540;   // window size in screen points (shrunk to fit the desktop, keeping the shape)
    int height = 960;
    bool fullscreen = false;
    std::string iconPng;  // window icon file; none when empty
    const engine::Font* fallbackFont = nullptr;  // drawn for characters a label's font lacks
    std::function<void()> onFirstFrame;          // called once, right after the first frame is presented
};

// Runs the world in a window until it asks to quit or the window closes; 0 then, 1 when no window
// could be opened (logged). Frees the textures of the resources before returning.
int RunWindow(engine::World& world, engine::Resources& resources, const WindowOptions& options);

// Makes SDL's preferred locales the device language (engine::DeviceLanguage).
void InstallSdlDeviceLanguage();

// The language code of a locale name as SDL reports it ("pt", "en_GB" -> "en"); "" for "C"/"POSIX".
std::string LanguageOfLocale(const char* locale);
