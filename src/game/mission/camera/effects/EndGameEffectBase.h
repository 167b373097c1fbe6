#pragma once
#include "engine/scene/Component.h"
#include "game/mission/hud/InGameEffect.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

/// An effect that plays after the mission has ended; none of them gives the main camera back, as the mission
/// scene is left after them.
class EndGameEffectBase : public Engine::Component {
public:
    static void Describe(Engine::Type<EndGameEffectBase>& type) {
        type.Name("Kelvo::EndGameEffectBase").Base<Engine::Component>();
    }
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<Map> map) {
        m_Player = std::move(player);
        m_Map = std::move(map);
    }

protected:
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<Map> m_Map;
};

}  // namespace Kelvo
