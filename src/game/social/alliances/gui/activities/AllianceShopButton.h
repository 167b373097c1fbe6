#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kelvo {

class Wallet;

/// The alliance screen's store button's look: the alliance tokens the player holds to spend there.
class AllianceShopButton : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceShopButton>& type);
    void Construct(Engine::Optional<Engine::Ref<Wallet>> wallet);

private:
    void OnEnable() override { m_Shown = -1; }
    void Update() override;

    Engine::Ref<Engine::Text> m_TokensText;
    Engine::Ref<Wallet> m_Wallet;
    int32_t m_Shown = -1;
};

}  // namespace Kelvo
