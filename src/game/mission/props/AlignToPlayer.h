#pragma once
#include "engine/scene/Component.h"
#include "game/mission/player/PlayerController.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

/// Keeps its object fixed in the player's view: a prop that rides with the main camera. It follows the camera
/// rather than hanging under it, since the camera belongs to the game scene: under it, a map's prop would outlive
/// its map and turn up in every later mission.
class AlignToPlayer : public Engine::Component {
public:
    static void Describe(Engine::Type<AlignToPlayer>& type);
    void Construct(Engine::Ref<PlayerController> playerController) { m_PlayerController = std::move(playerController); }

private:
    void Start() override;
    void LateUpdate() override;

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<Engine::SceneCamera> m_Camera;
};

}  // namespace Kelvo
