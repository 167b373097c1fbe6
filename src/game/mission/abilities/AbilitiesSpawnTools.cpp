/*
 * Picks points for abilities on the ground around the player. GetRandomSpawnPosition builds a
 * navigation path, measures its corners with ViewAngle and walks the segments from the start until
 * one lies in view or enters it, where EdgeCrossing finds the spot. GetAttackPos tries an enemy
 * group, then the first spawn point, then a place ahead of the player. Angles and view edges are
 * worked out on the horizontal plane, while the returned points keep a height.
 */
#include "game/mission/abilities/AbilitiesSpawnTools.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/world/navigation/Navigation.h"
#include "framework/core/utilities/DebugTools.h"
#include "framework/core/utilities/GeometryHelpers.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/targeting/TargetCluster.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

namespace {

/// The transform whose facing is the player's view: its attack target's, or the player's own.
const Engine::Transform& ViewOf(const PlayerController& player) {
    if (auto target = player.GetComponent<AttackTarget>()) return target->transform();
    return player.transform();
}

Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, 0, v.z}; }

void DrawCross(Engine::Vector3 at, Engine::Color color) { Tarnwick::Core::DebugTools::DrawCross(at, 0.3f, color, 2); }

/// Where a segment entering the view crosses the view's edge, moved `minDist` on along the segment; none when
/// the segment runs along the edge.
std::optional<Engine::Vector3> EdgeCrossing(const Engine::Transform& view, float a1, Engine::Vector3 from,
                                            Engine::Vector3 to, float minDist) {
    // The sign of the outside end picks the edge: 80 degrees enters over the right edge at 60,
    // -100 over the left at -60.
    const float turn = a1 >= 0 ? AbilitiesSpawnTools::kViewHalfAngle : -AbilitiesSpawnTools::kViewHalfAngle;
    const Engine::Vector3 origin = Flat(view.position());
    const Engine::Quaternion edgeRotation =
        view.rotation() * Engine::Quaternions::AngleAxis(turn, Engine::Vector3(0, 1, 0));
    // Flattening drops the view's pitch, and the 500 cancels out when the direction is normalised.
    const Engine::Vector3 far = Flat(origin + edgeRotation * Engine::Vector3(0, 0, 500.0f));
    const Engine::Vector3 edge = Engine::Vectors::Normalize(far - origin);
    const Engine::Vector3 along = Engine::Vectors::Normalize(to - from);
    Engine::Vector3 onEdge{0}, onSegment{0};
    if (!Tarnwick::Core::GeometryHelpers::ClosestPointsOnTwoLines(onEdge, onSegment, origin, edge, from, along))
        return std::nullopt;
    // The point on the segment is used, not the one on the edge, because the edge lies at height 0
    // and the segment keeps the path's height.
    return onSegment + along * minDist;
}

}  // namespace

float AbilitiesSpawnTools::ViewAngle(const PlayerController& playerController, Engine::Vector3 point) {
    const Engine::Vector3 forward = Flat(ViewOf(playerController).forward());
    const Engine::Vector3 toPoint = Flat(point - playerController.transform().position());
    // A point at the player's own place, or a view straight up or down, has no direction on the
    // ground; 0 makes it count as in view.
    if (Engine::Vectors::SqrMagnitude(forward) * Engine::Vectors::SqrMagnitude(toPoint) < 1e-15f) return 0;
    return Engine::Vectors::SignedAngle(forward, toPoint, Engine::Vector3(0, 1, 0));
}

Engine::Vector3 AbilitiesSpawnTools::GetRandomSpawnPosition(const PlayerController& playerController,
                                                            Engine::Vector3 from, Engine::Vector3 toAttack,
                                                            float minDist) {
    DrawCross(from, Engine::Color{0, 1, 0, 1});
    DrawCross(toAttack, Engine::Color{1, 0, 0, 1});
    // The start may lie off the navigation mesh, so the path begins at the sampled point instead.
    auto sample = Engine::Navigation::SamplePosition(from, 20.0f, kAreaMask);
    const Engine::NavPath path =
        sample ? Engine::Navigation::CalculatePath(sample->position, toAttack, kAreaMask) : Engine::NavPath{};
    // Without a usable path the caller still gets a point, one unit along world Z from `from`.
    if (!sample || path.status == Engine::NavPathStatus::None || path.corners.empty()) {
        Engine::Log::Error("{}", kNoPositionLine);
        return from + Engine::Vector3(0, 0, 1);
    }
    const auto& corners = path.corners;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        Tarnwick::Core::DebugTools::DrawLine(corners[i], corners[i + 1], Engine::Color{1, 1, 0, 1}, 2);
        const float a1 = ViewAngle(playerController, corners[i]);
        const float a2 = ViewAngle(playerController, corners[i + 1]);
        if (std::abs(a1) < kViewHalfAngle && std::abs(a2) < kViewHalfAngle) {
            // The way is in view from here on: it shows up where it leaves the circle about the start.
            auto crossings =
                Tarnwick::Core::GeometryHelpers::LineCircleIntersection(from, minDist, corners[i], corners[i + 1]);
            // Without a crossing, the segment's first corner serves.
            const Engine::Vector3 found = crossings && !crossings->empty() ? crossings->front() : corners[i];
            DrawCross(found, Engine::Color{0, 1, 1, 1});
            return found;
        }
        // The first segment that comes in from outside decides; if its crossing cannot be found,
        // the search goes on with the next.
        if (std::abs(a1) > kViewHalfAngle && std::abs(a2) < kViewHalfAngle) {
            if (auto found = EdgeCrossing(ViewOf(playerController), a1, corners[i], corners[i + 1], minDist)) {
                DrawCross(*found, Engine::Color{0, 1, 1, 1});
                return *found;
            }
        }
    }
    // No segment gave a point, so the path's own start is used.
    return corners.front();
}

std::optional<Engine::Vector3> AbilitiesSpawnTools::FirstSpawnPoint(const MissionSetting* setting) {
    if (!setting || !setting->spawnPoints) return std::nullopt;
    // Empty entries are skipped, so the result may come from a later place in the list.
    for (const auto& point : setting->spawnPoints->spawnPointsAll())
        if (point) return point->transform().position();
    return std::nullopt;
}

Engine::Vector3 AbilitiesSpawnTools::GetAttackPos(const PlayerController& playerController,
                                                  const ZombieSpawner& spawner, const KelvoGameManager& gameManager) {
    const Engine::Transform& facing =
        playerController.orientationParent() ? *playerController.orientationParent() : playerController.transform();
    // Without targeting, or with no group found, the choice falls through to the spawn points.
    if (const auto& targeting = spawner.alienTargeting()) {
        auto groups = targeting->GetTargetGroups(facing, 3, 136.0f, false);
        if (!groups.empty()) return groups.front()->center();
    }
    auto setting = gameManager.missionSetting();
    if (auto point = FirstSpawnPoint(setting.get())) return *point;
    // Every mission lists its spawn points; without one, look down the player's way.
    Engine::Log::Warning("The mission lists no spawn point to aim at");
    // Flat shortens a tilted facing: level it reaches 20 units ahead, pitched by 60 degrees only
    // 10.
    return facing.position() + Flat(facing.forward()) * 20.0f;
}

}  // namespace Kelvo
