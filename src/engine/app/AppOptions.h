#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// What every program takes on its command line.
struct AppOptions {
    uint32_t seed = 1;
    /// The player's data folder; empty for the platform's own.
    std::string dataDir;
    /// A game server to talk to; empty starts the local one in-process.
    std::string serverUrl;
    /// The SHA-256 of the certificate that the game server at an https:// address must present, in hexadecimal.
    std::string serverPin;
    /// Where pictures go.
    std::string shotsDir = "shots";
    /// A content folder that replaces the source tree's.
    std::string contentDir;
    int width = 540;
    int height = 960;
    /// What a phone's notch and bars would cover, in pixels: left, bottom, right, top; empty for none.
    std::vector<int> safeInsets;
    bool offscreen = false;
};

}  // namespace Engine
