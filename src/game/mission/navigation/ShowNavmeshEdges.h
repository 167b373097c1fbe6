#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
struct NavTriangle;
}

namespace Kelvo {

/// A development view of the navigation mesh's borders: the edges that only one triangle has.
class ShowNavmeshEdges : public Engine::Component {
public:
    struct LineSegment {
        Engine::Vector3 start{0}, end{0};
    };

    static void Describe(Engine::Type<ShowNavmeshEdges>& type);

    /// The border edges of a triangle soup: corners closer than 0.1 are welded first, within buckets of side 2,
    /// and each edge runs from its smaller welded index to its larger. Up to 65,536 welded corners.
    static std::vector<LineSegment> BorderEdges(const std::vector<Engine::NavTriangle>& triangles);

    const std::vector<LineSegment>& borderEdges() const { return m_BorderEdges; }

private:
    void OnEnable() override;

    std::vector<LineSegment> m_BorderEdges;
};

}  // namespace Kelvo
