#pragma once
#include <string>

namespace Engine {
class DriveSession;
}

namespace Kelvo {

/// The scenario steps that play a titan fight as a player's shots would, and read what a player sees of the
/// titan: its landing, its level rising where it would have died, and the mechanic of its kind.
struct TitanDriveSteps {
    /// Within 10 s the titan has landed on its point and stands there alive.
    static void CheckLanded(Engine::DriveSession& session);
    /// The player's explosive hit takes all the titan has left: the titan lives on one level higher, full again.
    static void LevelUp(Engine::DriveSession& session);
    /// The player shoots down every drone the drone titan has called: its bubble goes and it can be hurt again.
    static void ShootDronesDown(Engine::DriveSession& session);
    /// Within 30 s the titan shows its mechanic: missiles (one in flight), weakspots (a marked part and a
    /// critical one), empowering (after a volley of hits, an enemy struck by the beam), drones (a drone flying and
    /// the titan out of reach), barrels (one its ally has thrown, on its way).
    static void CheckShows(Engine::DriveSession& session, const std::string& mechanic);
};

}  // namespace Kelvo
