#pragma once
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// An edge of the navigation surface, as the placing of jump links along edges measures it.
struct Edge {
    static void Describe(Engine::Type<Edge>& type) {
        type.Name("Kelvo::Edge")
            .Field("end", &Edge::end)
            .Field("endUp", &Edge::endUp)
            .Field("facingNormal", &Edge::facingNormal)
            .Field("facingNormalCalculated", &Edge::facingNormalCalculated)
            .Field("length", &Edge::length)
            .Field("start", &Edge::start)
            .Field("startUp", &Edge::startUp);
    }
    Edge() = default;
    Edge(Engine::Vector3 startPoint, Engine::Vector3 endPoint) : end(endPoint), start(startPoint) {}

    /// From start to end, or zero for an edge of no length.
    Engine::Vector3 direction() const {
        const Engine::Vector3 along = end - start;
        const float size = glm::length(along);
        return size <= 0.00001f ? Engine::Vector3(0) : along / size;
    }

    Engine::Vector3 end{0};
    Engine::Vector3 endUp{0};
    Engine::Quaternion facingNormal{1, 0, 0, 0};
    bool facingNormalCalculated = false;
    float length = 0;
    Engine::Vector3 start{0};
    Engine::Vector3 startUp{0};
};

}  // namespace Kelvo
