#pragma once
#include "engine/scene/Component.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

/// Keeps its object fixed in the player's view: a prop hung on the main camera.
class AlignToPlayer : public Engine::Component {
public:
    static void Describe(Engine::Type<AlignToPlayer>& type);
    void Construct(Engine::Ref<PlayerController> playerController) { m_PlayerController = std::move(playerController); }

private:
    void Start() override;

    Engine::Ref<PlayerController> m_PlayerController;
};

}  // namespace Kelvo
