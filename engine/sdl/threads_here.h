// Whether the backend may start a thread of its own (a decoder, a loader, a clearer).
#pragma once

#include "engine/system.h"

// Never in a browser build without threads, whatever the platform flag says (engine::
// CanStartThreads is switched off when the browser game starts, not in its unit tests); elsewhere
// as the flag says.
inline bool BackendCanStartThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return engine::CanStartThreads();
#endif
}
