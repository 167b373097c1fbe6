#pragma once
#include "engine/core/Object.h"
#include "engine/particles/LineAppearance.h"

namespace Engine {

/// A line through points set by code: lightning, aim lines, ropes. `useWorldSpace` off means the points move
/// with their owner's placement.
class LinePoints : public Object, public LineAppearance {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    bool enabled = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    /// Fills the renderer's ribbon; `placement` carries local points into the world.
    void CopyTo(LineStrip& strip, const Matrix4& placement = Matrix4(1)) const;

private:
    mutable std::vector<Vector3> m_World;
};

}  // namespace Engine
