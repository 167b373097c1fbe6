/*
 * Fades the HUD screen's group and copies its alpha to the markers on each tween update, so one
 * tween drives both. Hiding and unhiding share that tween, and each kills the other's before
 * starting. Switching rendering is separate: it toggles the whole object and leaves the fades'
 * state alone.
 */
#include "game/mission/hud/HudCamera.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/rendering/SceneCamera.h"

namespace Kelvo {

KELVO_REGISTER(HudCamera);

void HudCamera::Describe(Engine::Type<HudCamera>& type) {
    // The one described field; the other two references are looked up on this object at first use.
    type.Name("Kelvo::HudCamera").Base<Engine::Component>().Field("m_CanvasGroup", &HudCamera::m_CanvasGroup);
}

Engine::Ref<Engine::SceneCamera> HudCamera::renderCamera() {
    if (!m_RenderCamera) m_RenderCamera = GetComponent<Engine::SceneCamera>();
    return m_RenderCamera;
}

bool HudCamera::renderingEnabled() const { return gameObject().activeSelf(); }

void HudCamera::SetRenderingEnabled(bool enabled) {
    Engine::Log::Info("Hud enabled {}", enabled ? "True" : "False");
    gameObject().SetActive(enabled);
}

void HudCamera::SwitchCanvas(bool on) {
    if (!m_CanvasGroup) return;
    if (auto canvas = m_CanvasGroup->GetComponent<Engine::Canvas>()) canvas->SetEnabled(on);
}

Engine::Ref<Engine::CanvasGroup> HudCamera::markersGroup() {
    // A missing group is not remembered, so the lookup repeats on every call.
    if (!m_MarkersGroup) m_MarkersGroup = GetComponent<Engine::CanvasGroup>();
    return m_MarkersGroup;
}

void HudCamera::MarkersFollow() {
    if (auto markers = markersGroup(); markers && m_CanvasGroup) markers->SetAlpha(m_CanvasGroup->alpha());
}

void HudCamera::HideHUD() {
    m_ActiveTweener.Kill();
    if (!m_CanvasGroup) return;
    m_ActiveTweener = Engine::UiTweens::Fade(*m_CanvasGroup, 0, 0.25f)
                          .SetUpdate(true)
                          .OnUpdate([this] { MarkersFollow(); })
                          .OnComplete([this] {
                              MarkersFollow();
                              // Only once the fade is done: switching off earlier would cut it
                              // short.
                              SwitchCanvas(false);
                          });
}

void HudCamera::UnhideHUD() {
    // A hide left running would still complete and switch the canvas off under this fade.
    m_ActiveTweener.Kill();
    if (!m_CanvasGroup) return;
    // Must precede the fade, since a finished hide leaves the canvas off.
    SwitchCanvas(true);
    m_ActiveTweener = Engine::UiTweens::Fade(*m_CanvasGroup, 1, 0.5f)
                          .SetUpdate(true)
                          .OnUpdate([this] { MarkersFollow(); })
                          .OnComplete([this] { MarkersFollow(); });
}

}  // namespace Kelvo
