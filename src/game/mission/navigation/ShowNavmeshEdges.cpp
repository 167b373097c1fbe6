/*
 * Finds the outline of the navigation mesh by counting how often each edge occurs among its
 * triangles. Enabling the component reads the current mesh; its corners go through the welder,
 * which gives corners that nearly touch one index, and each pair of indices becomes an edge key.
 * Keys counted once are turned back into line segments and kept for the accessor.
 */
#include "game/mission/navigation/ShowNavmeshEdges.h"

#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavTypes.h"
#include "engine/world/navigation/Navigation.h"

namespace Kelvo {

KELVO_REGISTER(ShowNavmeshEdges);

namespace {

// The square of 0.1, so that the comparison needs no square root.
constexpr float kWeldSquared = 0.01f;
constexpr float kBucket = 2;

/// Corners welded into shared vertices, looked for only in their own bucket.
class Welder {
public:
    explicit Welder(Engine::Vector3 least) : m_Least(least) {}

    uint32_t Add(const Engine::Vector3& corner) {
        auto& bucket = m_Buckets[Key(corner)];
        for (uint32_t index : bucket) {
            const Engine::Vector3 d = vertices[index] - corner;
            // The first vertex in range wins, not the nearest, and keeps its own position.
            if (glm::dot(d, d) < kWeldSquared) return index;
        }
        vertices.push_back(corner);
        bucket.push_back(static_cast<uint32_t>(vertices.size() - 1));
        return static_cast<uint32_t>(vertices.size() - 1);
    }

    std::vector<Engine::Vector3> vertices;

private:
    std::tuple<int, int, int> Key(const Engine::Vector3& corner) const {
        const Engine::Vector3 cell = (corner - m_Least) / kBucket;
        return {static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y)),
                static_cast<int>(std::floor(cell.z))};
    }

    Engine::Vector3 m_Least;
    std::map<std::tuple<int, int, int>, std::vector<uint32_t>> m_Buckets;
};

uint32_t EdgeKey(uint32_t a, uint32_t b) {
    // Sorting makes the key the same whichever way round a triangle runs the edge: (5, 2) and (2,
    // 5) both give 2 << 16 | 5 = 131077.
    const uint32_t low = std::min(a, b) & 0xffffu, high = std::max(a, b) & 0xffffu;
    return (low << 16) | high;
}

}  // namespace

void ShowNavmeshEdges::Describe(Engine::Type<ShowNavmeshEdges>& type) {
    type.Name("Kelvo::ShowNavmeshEdges").Base<Engine::Component>();
}

std::vector<ShowNavmeshEdges::LineSegment> ShowNavmeshEdges::BorderEdges(
    const std::vector<Engine::NavTriangle>& triangles) {
    if (triangles.empty()) return {};
    Engine::Vector3 least = triangles.front().a;
    for (const auto& t : triangles) least = glm::min(least, glm::min(t.a, glm::min(t.b, t.c)));
    Welder welder(least);
    // Keys as first seen, because the iteration order of the hash map is unspecified.
    std::vector<uint32_t> order;
    std::unordered_map<uint32_t, int> counts;
    for (const auto& t : triangles) {
        const uint32_t a = welder.Add(t.a), b = welder.Add(t.b), c = welder.Add(t.c);
        for (uint32_t key : {EdgeKey(a, b), EdgeKey(b, c), EdgeKey(c, a)})
            if (counts[key]++ == 0) order.push_back(key);
    }
    // Two triangles sharing one edge give five keys, one of them counted twice, so four segments
    // come out.
    std::vector<LineSegment> border;
    for (uint32_t key : order)
        if (counts[key] == 1) border.push_back({welder.vertices[key >> 16], welder.vertices[key & 0xffffu]});
    return border;
}

void ShowNavmeshEdges::OnEnable() {
    auto mesh = Engine::Navigation::mesh();
    // With no mesh, the list from an earlier enabling is emptied.
    m_BorderEdges = mesh ? BorderEdges(mesh->Triangles()) : std::vector<LineSegment>();
}

}  // namespace Kelvo
