#pragma once
#include <string>

namespace Engine {
class DriveSession;
}

namespace Kelvo {

/// The scenario steps that watch the wingmen fight beside the player.
struct WingmenDriveSteps {
    /// The player holds a press on the enemy his view rests on, his thumb keeping the view on it, until each
    /// wingman has picked a new target (10 game seconds at most); fails when one picks the player's enemy while
    /// he sees another awake one he may shoot.
    static void CheckTargetsLeft(Engine::DriveSession& session);
    /// Each wingman of the running mission shows his hero's figure at his place, standing on the ground under it.
    static void CheckFigures();
};

}  // namespace Kelvo
