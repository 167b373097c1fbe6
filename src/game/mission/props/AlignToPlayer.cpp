/*
 * Copies the main camera's pose onto the object each LateUpdate; the camera is looked up once, in
 * Start, and without one the object stays where it is.
 */
#include "game/mission/props/AlignToPlayer.h"

#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"

namespace Kelvo {

KELVO_REGISTER(AlignToPlayer);

void AlignToPlayer::Describe(Engine::Type<AlignToPlayer>& type) {
    type.Name("Kelvo::AlignToPlayer").Base<Engine::Component>();
}

void AlignToPlayer::Start() {
    if (m_PlayerController && m_PlayerController->gameCamera())
        m_Camera = m_PlayerController->gameCamera()->mainCamera();
    // Places the prop at once, so it does not wait for the first LateUpdate.
    LateUpdate();
}

void AlignToPlayer::LateUpdate() {
    if (!m_Camera) return;
    const Engine::Transform& view = m_Camera->transform();
    transform().SetPositionAndRotation(view.position(), view.rotation());
}

}  // namespace Kelvo
