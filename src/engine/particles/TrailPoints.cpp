/*
 * Records where a moving point has been in two lists kept in step, so that m_Ages[i] is the age of
 * m_Points[i]. Points enter at the front and leave at the back, either by age or to make room.
 */
#include "engine/particles/TrailPoints.h"

#include "engine/render/LineStrip.h"

namespace Engine {

TrailPoints::TrailPoints(int capacity) : m_Capacity(static_cast<size_t>(std::max(2, capacity))) {
    m_Points.reserve(m_Capacity);
    m_Ages.reserve(m_Capacity);
}

void TrailPoints::Advance(const Vector3& head, float deltaTime) {
    for (float& age : m_Ages) age += deltaTime;
    // With no negative deltaTime the oldest point is at the back, so expiry can stop at the first
    // one young enough.
    while (!m_Ages.empty() && m_Ages.back() > time) {
        m_Ages.pop_back();
        m_Points.pop_back();
    }
    if (!emitting) return;
    // Measured from the last stored point, not the last head, so slow movement adds up until it
    // earns a point.
    if (!m_Points.empty() && glm::length(head - m_Points.front()) < minVertexDistance) return;
    // A full trail drops its oldest point, so a long one stays within its storage.
    if (m_Points.size() == m_Capacity) {
        m_Points.pop_back();
        m_Ages.pop_back();
    }
    m_Points.insert(m_Points.begin(), head);
    m_Ages.insert(m_Ages.begin(), 0.f);
}

void TrailPoints::Clear() {
    m_Points.clear();
    m_Ages.clear();
}

Vector3 TrailPoints::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? m_Points[index] : Vector3(0);
}

void TrailPoints::CopyTo(LineStrip& strip) const { FillStrip(m_Points, strip); }

}  // namespace Engine
