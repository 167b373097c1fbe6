/*
 * Plots one ease curve as UI images under this object's rectangle. Simulate only stores the ease
 * and raises a flag; the next Update clears the flag and starts the run, so several requests
 * between two updates become one and the last wins. A run recolours the axes, destroys the old
 * dots and starts a tween whose setter adds one dot per step.
 */
#include "framework/gui/tools/VisualizeTweenEaseCurve.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Core {
using Engine::Image;
using Engine::RectTransform;
using Engine::Ref;

KELVO_REGISTER(VisualizeTweenEaseCurve);

namespace {

/// Anchors and pivot at the plot's lower-left corner.
void PlaceFromCorner(RectTransform& rect, Engine::Vector2 size, Engine::Vector2 position) {
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

}  // namespace

// The colour stays in force for later calls of the overload that takes only an ease.
void VisualizeTweenEaseCurve::Simulate(Engine::Ease easing, Engine::Color color) {
    m_Color = color;
    Simulate(easing);
}

void VisualizeTweenEaseCurve::Simulate(Engine::Ease easing) {
    m_Easing = easing;
    m_Start = true;
}

void VisualizeTweenEaseCurve::Start() {
    m_RectTransform = GetComponent<RectTransform>();
    if (m_RectTransform) PrepareTransform();
}

void VisualizeTweenEaseCurve::PrepareTransform() {
    m_RectTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    m_RectTransform->SetPivot({0, 0});
    m_RectTransform->SetSizeDelta({m_Size, m_Size});
}

void VisualizeTweenEaseCurve::Update() {
    if (!m_Start) return;
    m_Start = false;
    gameObject().SetName(Engine::EaseName(m_Easing));
    Animate();
}

void VisualizeTweenEaseCurve::Animate() {
    ShowAxes();
    CleanDots();
    m_StartTime = static_cast<float>(Engine::Time::realtimeSinceStartup());
    m_Value = 0;
    // The dot's x comes from the real clock, not from the tween, so the tween must run on real
    // time too. A step 0.5 s after the start gives x = 0.5 / 2 = 0.25.
    Engine::Tween::To<float>(
        this, [this] { return m_Value; },
        [this](float value) {
            m_Value = value;
            const float now = static_cast<float>(Engine::Time::realtimeSinceStartup());
            ShowDot((now - m_StartTime) / m_Duration, value);
        },
        1.0f, m_Duration)
        .SetEase(m_Easing)
        .SetUpdate(true);
}

void VisualizeTweenEaseCurve::ShowAxes() {
    // Both axes are built on the first run and kept. If no image could be made, the next run tries
    // again.
    if (!m_AxisX) {
        m_AxisX = CreateNewImage("Axis X");
        m_AxisY = CreateNewImage("Axis Y");
        if (m_AxisX) PlaceFromCorner(m_AxisX->rectTransform(), {m_Size, 1}, {0, 0});
        if (m_AxisY) PlaceFromCorner(m_AxisY->rectTransform(), {1, m_Size}, {0, 0});
    }
    if (m_AxisX) m_AxisX->SetColor(m_Color);
    if (m_AxisY) m_AxisY->SetColor(m_Color);
}

void VisualizeTweenEaseCurve::CleanDots() {
    for (const Ref<Image>& dot : m_Dots)
        if (dot) Engine::Destroy(dot->gameObject());
    // Emptying the list also restarts the dot names at 1, as ShowDot numbers them from its size.
    m_Dots.clear();
}

void VisualizeTweenEaseCurve::ShowDot(float x, float y) {
    Ref<Image> dot = CreateNewImage(fmt::format("Dot {}", m_Dots.size() + 1));
    if (!dot) return;
    dot->SetColor(m_Color);
    // With a size of 100, x = 0.25 and y = 0.5 land at (25, 50). Nothing is clamped, so an ease
    // that overshoots 1 draws dots above the square.
    PlaceFromCorner(dot->rectTransform(), {1, 1}, {m_Size * x, m_Size * y});
    m_Dots.push_back(std::move(dot));
}

Ref<Image> VisualizeTweenEaseCurve::CreateNewImage(std::string newName) {
    // Without a RectTransform there is no parent to draw in; callers test for the empty reference.
    if (!m_RectTransform) return {};
    Ref<Engine::GameObject> object = Engine::GameObject::Create(std::move(newName), &m_RectTransform->transform());
    object->transform().SetLocalScale({1, 1, 1});
    RectTransform::Of(*object);
    return object->AddComponent<Image>();
}

}  // namespace Tarnwick::Core
