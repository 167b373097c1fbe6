/*
 * Pins a pulsing marker to a world position by projecting that position through the game camera in
 * every LateUpdate. ShowEnemyIndicator stores the position and starts the pulse; OnDisable ends
 * both.
 */
#include "game/menu/tutorial/overlays/TutorialTargetOverlay.h"

#include "engine/ui/UiTweens.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(TutorialTargetOverlay);

void TutorialTargetOverlay::Construct(Engine::Optional<Engine::Ref<PlayerController>> playerController) {
    m_PlayerController = std::move(playerController.value);
}

void TutorialTargetOverlay::ShowEnemyIndicator(Engine::Vector3 enemyGroupPosition) {
    m_Position = enemyGroupPosition;
    if (m_RectTransform) m_RectTransform->gameObject().SetActive(true);
    // A repeated call would otherwise leave two endless fades writing the same alpha.
    if (m_Pulse.IsActive()) m_Pulse.Kill();
    if (!m_CanvasGroup) return;
    m_CanvasGroup->SetAlpha(0);
    // Fades from 0 to 1 in one second and back again, with -1 loops meaning without end.
    m_Pulse = Engine::UiTweens::Fade(*m_CanvasGroup, 1, 1).SetLoops(-1, Engine::LoopType::Yoyo);
}

void TutorialTargetOverlay::LateUpdate() {
    if (!m_Position || !m_RectTransform || !m_PlayerController) return;
    auto camera = m_PlayerController->gameCamera() ? m_PlayerController->gameCamera()->mainCamera() : nullptr;
    if (!camera) return;
    // A point behind the camera is placed all the same.
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(*m_Position);
    // Viewport coordinates are fractions, so they serve directly as anchors: {0.25, 0.5} puts the
    // marker a quarter of the way across, at mid height.
    const Engine::Vector2 anchor(viewport.x, viewport.y);
    m_RectTransform->SetAnchors(anchor, anchor);
    m_RectTransform->SetAnchoredPosition({0, 0});
}

void TutorialTargetOverlay::OnDisable() {
    if (m_Pulse.IsActive()) m_Pulse.Kill();
    // With no position, LateUpdate returns early until the next ShowEnemyIndicator.
    m_Position.reset();
    GUIOverlay::OnDisable();
}

}  // namespace Kelvo
