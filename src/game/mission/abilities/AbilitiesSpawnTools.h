#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class KelvoGameManager;
class MissionSetting;
class PlayerController;
class ZombieSpawner;

/// Where abilities put what they deploy: a spider shows up on its way to the enemies at the point where that way
/// comes into the player's view, and a turret aims at the nearest group of enemies before the player. Nothing
/// here is left to chance.
class AbilitiesSpawnTools {
public:
    /// Half the player's view, in degrees.
    static constexpr float kViewHalfAngle = 60;
    /// The navigation areas abilities walk and stand on: the ground and obstacles to climb.
    static constexpr uint32_t kAreaMask = 9;
    static constexpr const char* kNoPositionLine = "Can not find proper position for explosive spider";

    /// A point on the navigation path from near `from` towards `toAttack`, where the path enters the view, at
    /// least `minDist` out from `from` when the path starts in view.
    static Engine::Vector3 GetRandomSpawnPosition(const PlayerController& playerController, Engine::Vector3 from,
                                                  Engine::Vector3 toAttack, float minDist);
    /// The centre of the nearest group of enemies before the player, or the mission's first spawn point.
    static Engine::Vector3 GetAttackPos(const PlayerController& playerController, const ZombieSpawner& spawner,
                                        const KelvoGameManager& gameManager);
    /// The signed angle on the ground, in degrees, from the player's facing to the way from the player to the
    /// point: positive to the right, 0 when either way has no length.
    static float ViewAngle(const PlayerController& playerController, Engine::Vector3 point);
    /// The position of the mission's first spawn point; none when it lists none.
    static std::optional<Engine::Vector3> FirstSpawnPoint(const MissionSetting* setting);
};

}  // namespace Kelvo
