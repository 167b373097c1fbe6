#pragma once

namespace Tarnwick::Core {

/// Lets a scenario name a window by its class (`wait SampleHomeScreen`, with or without its namespace): it
/// finds the windows that are shown and drawn, and lists them in the driver's reports, topmost last.
class GuiDriveScreen {
public:
    static void Install();
};

}  // namespace Tarnwick::Core
