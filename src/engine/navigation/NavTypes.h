#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Navigation areas. An area mask has bit `1 << area` for each area it admits; mask 0 admits nothing.
namespace NavArea {
constexpr int Walkable = 0;
constexpr int NotWalkable = 1;
constexpr int Jump = 2;
constexpr int Climbable = 3;
/// Baked as a second surface above its geometry, by the settings' `flyHeight`.
constexpr int Fly = 4;
constexpr int Count = 5;
constexpr uint32_t AllAreas = (1u << Count) - 1;
}  // namespace NavArea

/// Level geometry for a bake: a world-space triangle list on a physics layer, with the area it gives.
struct NavBakeMesh {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    int layer = 0;
    int area = NavArea::Walkable;
    /// A closed mesh: the surface inside its footprint (its outline seen from above), between its lowest and
    /// highest point, is cleared, so that no island is left inside a building.
    bool solid = false;
};

/// A box that gives its area to the walkable surface inside it.
struct NavAreaVolume {
    Vector3 min{0}, max{0};
    int area = NavArea::NotWalkable;
};

/// A hand-placed connection between two points of the mesh that agents cross by hand (a jump, a climb).
struct NavLinkDesc {
    Vector3 start{0}, end{0};
    float radius = 0.5f;
    bool bidirectional = true;
    int area = NavArea::Jump;
};

struct NavBakeInputs {
    std::vector<NavBakeMesh> meshes;
    std::vector<NavAreaVolume> volumes;
    std::vector<NavLinkDesc> links;
    /// Meshes whose layer is outside the mask are left out.
    uint32_t layerMask = 0xffffffffu;
    /// The baked volume; when empty, the bounds of the geometry.
    Vector3 boundsMin{0}, boundsMax{0};
};

struct NavBakeSettings {
    float cellSize = 0.2f, cellHeight = 0.1f;
    float agentHeight = 2, agentRadius = 0.4f, agentClimb = 0.5f, maxSlope = 45;
    float minRegionArea = 4, mergeRegionArea = 20;
    float maxEdgeLength = 12, maxEdgeError = 1.3f;
    float detailSampleDistance = 6, detailSampleMaxError = 1;
    float flyHeight = 2.9f;
};

/// Runs around a bake: `before` prepares the scene (the geometry is collected after it), `after` restores it,
/// even when the bake fails.
struct NavBakeHooks {
    std::vector<std::function<void()>> before, after;
};

enum class NavPathStatus : uint8_t { Complete, Partial, None };

/// A path's corners from start to end, in travel order; a corner that enters a link has `linkStart` set.
struct NavPath {
    NavPathStatus status = NavPathStatus::None;
    std::vector<Vector3> corners;
    std::vector<bool> linkStart;
};

struct NavHit {
    Vector3 position{0};
    int area = 0;
    float distance = 0;
};

struct NavTriangle {
    Vector3 a{0}, b{0}, c{0};
    int area = 0;
};

}  // namespace Engine
