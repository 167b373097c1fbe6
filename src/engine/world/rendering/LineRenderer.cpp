/*
 * Keeps a strip in the render world for an enabled line or trail and refreshes it from the
 * component's fields. A line rewrites its points at each push, while a trail gathers them in
 * `LateUpdate` and pushes only its style. Both are added and removed through the base's `m_Line`.
 */
#include "engine/world/rendering/LineRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/LineStrip.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {

KELVO_REGISTER(LineRenderer);
KELVO_REGISTER(TrailRenderer);

LineRenderer::LineRenderer() : m_Line(New<LineStrip>()) {}
LineRenderer::~LineRenderer() = default;

Ref<Material>& LineRenderer::material() { return m_Line->material; }

void LineRenderer::SetWidth(float start, float end) {
    m_StartWidth = start;
    m_EndWidth = end;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    m_StartColor = start;
    m_EndColor = end;
}

void LineRenderer::OnEnable() {
    RenderedComponent::OnEnable();
    WorldRendering::world().Add(m_Line);
}

void LineRenderer::OnDisable() {
    RenderedComponent::OnDisable();
    WorldRendering::world().Remove(m_Line);
}

void LineRenderer::PushStyle(LineStrip& line) const {
    line.widthCurve = {{0, m_StartWidth}, {1, m_EndWidth}};
    line.gradient = {{0.f, m_StartColor}, {1.f, m_EndColor}};
    line.layer = static_cast<uint8_t>(gameObject().layer());
}

void LineRenderer::PushToRenderWorld() {
    PushStyle(*m_Line);
    m_Line->points.resize(m_Positions.size());
    for (size_t i = 0; i < m_Positions.size(); ++i)
        m_Line->points[i] = m_WorldSpace ? m_Positions[i] : transform().TransformPoint(m_Positions[i]);
}

// `Attach` replaces the plain strip that the base constructor made, so the inherited enabling,
// disabling and `material()` work on the trail. It must happen before the first `OnEnable`.
TrailRenderer::TrailRenderer() : m_Trail(New<Trail>()) { Attach(m_Trail); }
TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::Clear() { m_Trail->Clear(); }
int TrailRenderer::pointCount() const { return static_cast<int>(m_Trail->points.size()); }

void TrailRenderer::LateUpdate() {
    m_Trail->lifetime = m_Time;
    m_Trail->minDistance = m_MinVertexDistance;
    if (m_Emitting) m_Trail->Follow(transform().position(), Time::time());
}

// Leaves out the base version, which would overwrite the recorded path with `m_Positions`.
void TrailRenderer::PushToRenderWorld() { PushStyle(*m_Trail); }

}  // namespace Engine
