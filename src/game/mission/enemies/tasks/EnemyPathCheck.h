#pragma once
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Kelvo {

/// Whether enemies can walk the paths a scene sends them along: each waypoint of each path of its path assigners
/// must lie on the scene's navigation mesh, where the walk from the waypoint before ends. A waypoint set inside a
/// prop gives an enemy a goal it shuffles round, short of it, until the stuck check places it anew.
class EnemyPathCheck {
public:
    /// How far from a waypoint the walk to it may end: a cell of the mesh and the agent's radius. A crowd agent
    /// stops short of the end of its walk, so one that ends farther leaves it short of its stopping distance.
    static constexpr float kOnTheMesh = 0.6f;

    /// One line for each waypoint that cannot be reached, naming the scene, the path and both waypoints; none for
    /// a scene without enemy paths.
    static std::vector<std::string> Problems(const Engine::Scene& scene);
    /// Whether the scene sends any enemy along a path.
    static bool HasPaths(const Engine::Scene& scene);
};

}  // namespace Kelvo
