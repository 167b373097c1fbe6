#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kelvo {

/// Shows whose data the game holds, "Player 100001", once the player data has come; empty until then. The
/// session lives in the core scene, which this label finds by its object.
class PlayerIdLabel : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerIdLabel>& type) {
        type.Name("Kelvo::PlayerIdLabel").Base<Engine::Component>().Field("text", &PlayerIdLabel::m_Text);
    }

private:
    void Update() override;

    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Kelvo
