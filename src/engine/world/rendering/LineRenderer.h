#pragma once
#include <vector>

#include "engine/world/rendering/WorldRendering.h"

namespace Engine {

class LineStrip;
class Material;
class Trail;

/// A camera-facing ribbon through points, in world space or in its transform's space, with width and colour
/// going from start to end. Tracers, aim lines, sparks.
class LineRenderer : public RenderedComponent {
public:
    static void Describe(Type<LineRenderer>& type) {
        type.Name("Engine::LineRenderer")
            .Base<RenderedComponent>()
            .Field("positions", &LineRenderer::m_Positions)
            .Field("useWorldSpace", &LineRenderer::m_WorldSpace)
            .Field("startWidth", &LineRenderer::m_StartWidth)
            .Field("endWidth", &LineRenderer::m_EndWidth)
            .Field("startColor", &LineRenderer::m_StartColor)
            .Field("endColor", &LineRenderer::m_EndColor);
    }

    LineRenderer();
    ~LineRenderer() override;

    void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }
    const std::vector<Vector3>& positions() const { return m_Positions; }
    void SetWidth(float start, float end);
    void SetColors(const Color& start, const Color& end);
    void SetUseWorldSpace(bool world) { m_WorldSpace = world; }
    /// The line's own material, made at the first call (additive by default).
    Ref<Material>& material();

    void PushToRenderWorld() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PushStyle(LineStrip& line) const;
    void Attach(Ref<LineStrip> line) { m_Line = std::move(line); }

private:
    Ref<LineStrip> m_Line;
    std::vector<Vector3> m_Positions;
    bool m_WorldSpace = true;
    float m_StartWidth = 0.05f, m_EndWidth = 0.05f;
    Color m_StartColor{1, 1, 1, 1}, m_EndColor{1, 1, 1, 1};
};

/// A ribbon left behind its moving transform that fades over `time` seconds. It records the head's path each
/// late update while emitting, whether or not the frame is drawn.
class TrailRenderer : public LineRenderer {
public:
    static void Describe(Type<TrailRenderer>& type) {
        type.Name("Engine::TrailRenderer")
            .Base<LineRenderer>()
            .Field("time", &TrailRenderer::m_Time)
            .Field("minVertexDistance", &TrailRenderer::m_MinVertexDistance)
            .Field("emitting", &TrailRenderer::m_Emitting);
    }
    TrailRenderer();
    ~TrailRenderer() override;

    bool emitting() const { return m_Emitting; }
    void SetEmitting(bool emitting) { m_Emitting = emitting; }
    /// Forgets the path, so a pooled trail does not streak from its last place.
    void Clear();
    int pointCount() const;

    void PushToRenderWorld() override;

private:
    void LateUpdate() override;

    Ref<Trail> m_Trail;
    float m_Time = 0.3f;
    float m_MinVertexDistance = 0.1f;
    bool m_Emitting = true;
};

}  // namespace Engine
