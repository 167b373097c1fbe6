#pragma once

namespace Engine {

/// What the driver sees of the canvases: visible texts by their words, `Window.field` targets, and the event
/// system's hit test with whether the widget hit is interactable.
class UiDriveScreen {
public:
    static void Install();
};

}  // namespace Engine
