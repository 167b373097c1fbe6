#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
struct NavPath;
}

namespace Tarnwick::Core {

/// One debug line and the game time until which it is shown.
struct DebugLine {
    Engine::Vector3 from;
    Engine::Vector3 to;
    Engine::Color color;
    double until = 0;
};

/// Debug lines for development views: crosses at points and the corners of navigation paths. The lines are
/// kept with their time to live; a development view draws `shownLines()`.
class DebugTools {
public:
    static void DrawLine(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color, float duration);
    /// Three lines through `position`, along x, y and z, each reaching `size` to both sides.
    static void DrawCross(Engine::Vector3 position, float size, Engine::Color color, float duration);
    static void DrawPath(const Engine::NavPath& path, Engine::Color color, float duration);
    /// The lines still shown at the current game time; expired ones are dropped.
    static const std::vector<DebugLine>& shownLines();
    static void Clear();
};

}  // namespace Tarnwick::Core
