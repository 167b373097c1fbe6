/*
 * Builds a camera-facing ribbon from a list of points, with width and colour looked up by the
 * share of the length covered so far. `Trail` feeds the same list from a moving head, so the mesh
 * must be rebuilt when the points or the eye move.
 */
#include "engine/render/LineStrip.h"

#include <algorithm>

namespace Engine {

LineStrip::LineStrip() : material(New<Material>("Additive")) {}

// Places outside the keys take the nearest end's width. Two keys at one place make a step: that
// place takes the first, and anything beyond it blends from the second.
float LineStrip::WidthAt(float place) const {
    if (widthCurve.empty()) return 0;
    if (place <= widthCurve.front().x) return widthCurve.front().y;
    for (size_t i = 1; i < widthCurve.size(); ++i)
        if (place <= widthCurve[i].x) {
            const Vector2 &a = widthCurve[i - 1], &b = widthCurve[i];
            float span = b.x - a.x;
            return span > 0 ? glm::mix(a.y, b.y, (place - a.x) / span) : b.y;
        }
    return widthCurve.back().y;
}

Color LineStrip::ColorAt(float place) const {
    if (gradient.empty()) return {};
    if (place <= gradient.front().first) return gradient.front().second;
    for (size_t i = 1; i < gradient.size(); ++i)
        if (place <= gradient[i].first) {
            const auto& [ta, a] = gradient[i - 1];
            const auto& [tb, b] = gradient[i];
            float t = tb > ta ? (place - ta) / (tb - ta) : 1;
            return {glm::mix(a.r, b.r, t), glm::mix(a.g, b.g, t), glm::mix(a.b, b.b, t), glm::mix(a.a, b.a, t)};
        }
    return gradient.back().second;
}

bool LineStrip::BuildMesh(Mesh& mesh, const Vector3& eye) const {
    mesh.vertices.clear();
    mesh.indices.clear();
    if (points.size() < 2) return false;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
    // Points that all coincide have no length to divide by; the negated test also turns away a NaN
    // total.
    if (!(total > 0)) return false;
    float along = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) along += glm::length(points[i] - points[i - 1]);
        // The direction runs between both neighbours, which smooths corners; an end point uses
        // itself in place of the missing one.
        Vector3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        Vector3 side = glm::cross(tangent, eye - points[i]);
        float length = glm::length(side);
        // A line running straight at the eye has no sideways direction, so up stands in.
        side = length > 1e-6f ? side / length : Vector3(0, 1, 0);
        float place = along / total;
        side *= WidthAt(place) * 0.5f;
        Vertex v;
        v.color = ColorAt(place);
        // The small offset keeps the vector from being zero when the eye sits exactly on the
        // point.
        v.normal = glm::normalize(eye - points[i] + Vector3(0, 1e-4f, 0));
        v.position = points[i] - side;
        v.uv = {place, 0};
        mesh.vertices.push_back(v);
        v.position = points[i] + side;
        v.uv = {place, 1};
        mesh.vertices.push_back(v);
        if (i == 0) continue;
        // Point i owns vertices 2i and 2i+1. At i = 1 the base is 2, and the triangles are 0, 1, 2
        // and 1, 3, 2.
        uint32_t base = static_cast<uint32_t>(i * 2);
        for (uint32_t index : {base - 2, base - 1, base, base - 1, base + 1, base}) mesh.indices.push_back(index);
    }
    return mesh.Apply();
}

void Trail::Follow(const Vector3& head, float time) {
    if (points.empty() || glm::length(head - points.back()) >= minDistance) {
        points.push_back(head);
        m_Times.push_back(time);
    } else {
        points.back() = head;
        m_Times.back() = time;
    }
    // Points run oldest first, so the line starts at its tail.
    size_t old = 0;
    while (old < m_Times.size() && time - m_Times[old] > lifetime) ++old;
    // The newest point stays whatever its age.
    old = std::min(old, points.size() - 1);
    if (old > 0) {
        points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(old));
        m_Times.erase(m_Times.begin(), m_Times.begin() + static_cast<std::ptrdiff_t>(old));
    }
}

// Both lists are emptied together because they share indices.
void Trail::Clear() {
    points.clear();
    m_Times.clear();
}

}  // namespace Engine
