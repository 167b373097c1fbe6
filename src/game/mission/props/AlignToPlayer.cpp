#include "game/mission/props/AlignToPlayer.h"

#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"

namespace Kelvo {

KELVO_REGISTER(AlignToPlayer);

void AlignToPlayer::Describe(Engine::Type<AlignToPlayer>& type) {
    type.Name("Kelvo::AlignToPlayer").Base<Engine::Component>();
}

void AlignToPlayer::Start() {
    auto camera = m_PlayerController && m_PlayerController->gameCamera()
                      ? m_PlayerController->gameCamera()->mainCamera()
                      : nullptr;
    if (!camera) return;
    transform().SetParent(&camera->transform());
    transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    transform().SetLocalPosition(Engine::Vector3(0));
}

}  // namespace Kelvo
