/*
 * Declares a timer that takes a sale once and then needs no further calls, as its own Update keeps
 * the text current.
 */
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "game/menu/widgets/sales/SaleCountdown.h"

namespace Engine {
class Text;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class PlayerManager;
namespace Sales {
class Sale;
}

/// The time left of a super sale, refreshed as it runs.
class SuperSaleTimerGui : public Engine::Component {
public:
    static void Describe(Engine::Type<SuperSaleTimerGui>& type) {
        type.Name("Kelvo::SuperSaleTimerGui")
            .Base<Engine::Component>()
            .Field("m_TimeText", &SuperSaleTimerGui::m_TimeText);
    }
    // Both may be absent: without localization nothing is drawn, and without a player manager
    // there is no clock to count against.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager);
    // Copies the end time out of the sale and keeps no reference to it.
    void Initialize(const Sales::Sale& data);

private:
    void Update() override;
    void Draw(bool force);

    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<PlayerManager> m_PlayerManager;
    int64_t m_EndTimeStamp = 0;
    // Remembers the last step drawn, so each timer needs its own.
    SaleCountdown m_Countdown;
};

}  // namespace Kelvo
