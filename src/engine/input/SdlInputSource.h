#pragma once
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

/// Turns SDL's queued events into input events; the only place that reads SDL's event queue.
class SdlInputSource {
public:
    /// False until SDL's event system has been started (by the window).
    static bool Available();
    /// Appends the events SDL has queued since the last call, in order.
    static void Pump(std::vector<InputEvent>& out);
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
};

}  // namespace Engine
