#pragma once
#include <vector>

#include "engine/particles/LinePoints.h"
#include "engine/particles/TrailPoints.h"
#include "engine/world/rendering/WorldRendering.h"

namespace Engine {

class LineStrip;
class Material;

/// A scene object's line: the particles' `LinePoints` (points, width curve, colour gradient) drawn as a
/// camera-facing ribbon at its transform, on its object's layer. Tracers, aim lines, sparks.
class SceneLineRenderer : public RenderedComponent {
public:
    static void Describe(Type<SceneLineRenderer>& type) {
        type.Name("Engine::SceneLineRenderer")
            .Base<RenderedComponent>()
            .Field("positions", &SceneLineRenderer::m_Positions)
            .Field("useWorldSpace", &SceneLineRenderer::m_WorldSpace)
            .Field("startWidth", &SceneLineRenderer::m_StartWidth)
            .Field("endWidth", &SceneLineRenderer::m_EndWidth)
            .Field("startColor", &SceneLineRenderer::m_StartColor)
            .Field("endColor", &SceneLineRenderer::m_EndColor);
    }
    SceneLineRenderer();
    ~SceneLineRenderer() override;

    /// The line itself, for curves and gradients beyond the two ends.
    LinePoints& line() { return *m_Line; }
    void SetPositions(std::vector<Vector3> positions);
    void SetWidth(float start, float end);
    void SetColors(const Color& start, const Color& end);
    const Color& startColor() const { return m_StartColor; }
    const Color& endColor() const { return m_EndColor; }
    float startWidth() const { return m_StartWidth; }
    float endWidth() const { return m_EndWidth; }
    void SetUseWorldSpace(bool world);
    /// The ribbon's own material (additive by default).
    Ref<Material>& material();

    void PushToRenderWorld() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyFields();
    LineStrip& strip();

private:
    Ref<LinePoints> m_Line = New<LinePoints>();
    Ref<LineStrip> m_Strip;
    std::vector<Vector3> m_Positions;
    bool m_WorldSpace = true;
    float m_StartWidth = 0.05f, m_EndWidth = 0.05f;
    Color m_StartColor{1, 1, 1, 1}, m_EndColor{1, 1, 1, 1};
};

/// A ribbon left behind its moving transform that fades over `time` seconds (the particles' `TrailPoints`).
/// It records the head's path each late update while emitting, whether or not the frame is drawn.
class SceneTrailRenderer : public SceneLineRenderer {
public:
    static void Describe(Type<SceneTrailRenderer>& type) {
        type.Name("Engine::SceneTrailRenderer")
            .Base<SceneLineRenderer>()
            .Field("time", &SceneTrailRenderer::m_Time)
            .Field("minVertexDistance", &SceneTrailRenderer::m_MinVertexDistance)
            .Field("emitting", &SceneTrailRenderer::m_Emitting);
    }

    TrailPoints& trail() { return *m_Trail; }
    bool emitting() const { return m_Emitting; }
    void SetEmitting(bool emitting) { m_Emitting = emitting; }
    /// Seconds a point of the ribbon lasts.
    float time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    /// Forgets the path, so a pooled trail does not streak from its last place.
    void Clear() { m_Trail->Clear(); }
    int pointCount() const { return m_Trail->positionCount(); }

    void PushToRenderWorld() override;

private:
    void LateUpdate() override;

    Ref<TrailPoints> m_Trail = New<TrailPoints>();
    float m_Time = 0.3f;
    float m_MinVertexDistance = 0.1f;
    bool m_Emitting = true;
};

}  // namespace Engine
