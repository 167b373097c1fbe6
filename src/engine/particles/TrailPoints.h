#pragma once
#include "engine/core/Object.h"
#include "engine/particles/LineAppearance.h"

namespace Engine {

/// A line left behind a moving point that fades out over `time` seconds: rockets, thrown grenades, tracers.
/// Newest point first. While `emitting` is off it adds no points, and the old ones still run out.
class TrailPoints : public Object, public LineAppearance {
public:
    explicit TrailPoints(int capacity = 64);

    /// Seconds a point lasts.
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    /// Where the head is now, after `deltaTime` seconds; the frame's owner calls it once a frame.
    void Advance(const Vector3& head, float deltaTime);
    void Clear();
    int positionCount() const { return static_cast<int>(m_Points.size()); }
    Vector3 GetPosition(int index) const;
    void CopyTo(LineStrip& strip) const;

private:
    std::vector<Vector3> m_Points;
    std::vector<float> m_Ages;
    size_t m_Capacity;
};

}  // namespace Engine
