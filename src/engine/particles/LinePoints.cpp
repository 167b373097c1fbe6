/*
 * Keeps a line's points within bounds and hands them, placed in the world, to the renderer's
 * strip.
 */
#include "engine/particles/LinePoints.h"

#include "engine/render/LineStrip.h"

namespace Engine {

void LinePoints::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions[index] = position;
}

Vector3 LinePoints::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[index] : Vector3(0);
}

void LinePoints::CopyTo(LineStrip& strip, const Matrix4& placement) const {
    m_World.clear();
    for (const Vector3& point : positions)
        m_World.push_back(useWorldSpace ? point : Vector3(placement * Vector4(point, 1)));
    // Closing comes after the placement and leaves positions alone: A, B, C goes out as A, B, C,
    // A.
    if (loop && !m_World.empty()) m_World.push_back(m_World.front());
    FillStrip(m_World, strip);
    strip.enabled = enabled;
}

}  // namespace Engine
