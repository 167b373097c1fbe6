/*
 * Draws lines and trails by filling a LineStrip that sits in the render world while the component
 * is enabled. The setters write both the described field and the LinePoints, and enabling applies
 * the fields again. A trail inherits the strip but fills it from its own TrailPoints, borrowing
 * the line's widths and colours.
 */
#include "engine/world/rendering/SceneLineRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/LineStrip.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {

KELVO_REGISTER(SceneLineRenderer);
KELVO_REGISTER(SceneTrailRenderer);

SceneLineRenderer::SceneLineRenderer() : m_Strip(New<LineStrip>()) {}
SceneLineRenderer::~SceneLineRenderer() = default;

Ref<Material>& SceneLineRenderer::material() { return m_Strip->material; }
LineStrip& SceneLineRenderer::strip() { return *m_Strip; }

void SceneLineRenderer::SetPositions(std::vector<Vector3> positions) {
    // The field keeps its own copy because ApplyFields restores the line's points from it.
    m_Positions = std::move(positions);
    m_Line->positions = m_Positions;
}

void SceneLineRenderer::SetWidth(float start, float end) {
    m_StartWidth = start;
    m_EndWidth = end;
    m_Line->SetWidths(start, end);
}

void SceneLineRenderer::SetColors(const Color& start, const Color& end) {
    m_StartColor = start;
    m_EndColor = end;
    m_Line->SetColors(start, end);
}

void SceneLineRenderer::SetUseWorldSpace(bool world) {
    m_WorldSpace = world;
    m_Line->useWorldSpace = world;
}

// Runs at each enable, so positions put straight into line() give way to m_Positions.
void SceneLineRenderer::ApplyFields() {
    m_Line->positions = m_Positions;
    m_Line->useWorldSpace = m_WorldSpace;
    m_Line->SetWidths(m_StartWidth, m_EndWidth);
    m_Line->SetColors(m_StartColor, m_EndColor);
}

void SceneLineRenderer::OnEnable() {
    RenderedComponent::OnEnable();
    ApplyFields();
    WorldRendering::world().Add(m_Strip);
}

void SceneLineRenderer::OnDisable() {
    RenderedComponent::OnDisable();
    WorldRendering::world().Remove(m_Strip);
}

void SceneLineRenderer::PushToRenderWorld() {
    m_Line->CopyTo(*m_Strip, transform().localToWorldMatrix());
    m_Strip->layer = static_cast<uint8_t>(gameObject().layer());
}

// Settings are copied before Advance so that a change counts in the same frame; values set
// directly on trail() for these members are overwritten.
void SceneTrailRenderer::LateUpdate() {
    m_Trail->time = m_Time;
    m_Trail->minVertexDistance = m_MinVertexDistance;
    m_Trail->emitting = m_Emitting;
    m_Trail->widthCurve = line().widthCurve;
    m_Trail->widthMultiplier = line().widthMultiplier;
    m_Trail->colorGradient = line().colorGradient;
    m_Trail->Advance(transform().position(), Time::deltaTime());
}

// Does not call the base version, which would fill the shared strip with the line's points.
void SceneTrailRenderer::PushToRenderWorld() {
    m_Trail->CopyTo(strip());
    strip().layer = static_cast<uint8_t>(gameObject().layer());
}

}  // namespace Engine
