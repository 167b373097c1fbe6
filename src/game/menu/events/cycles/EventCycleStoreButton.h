#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/menu/shop/stores/OpenStoreButton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class EventCycleManager;

/// The button of one event cycle's store on the stores tab: the cycle's token and gold balances, the time left to
/// the cycle's end and a badge while the store is unseen in this cycle. The seasonal one shows only while the server
/// defines a seasonal cycle.
class EventCycleStoreButton : public OpenStoreButton {
public:
    static void Describe(Engine::Type<EventCycleStoreButton>& type);
    void Construct(Engine::Optional<Engine::Ref<EventCycleManager>> cycles,
                   Engine::Optional<Engine::Ref<Wallet>> wallet, Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    Engine::Ref<IStoreData> storeData() const override;

private:
    void Update() override;
    /// Rewrites the time left when its shown step changed, or at once when `forced`.
    void ShowTime(bool forced);
    bool IsClosed() const override;
    bool PaidIn(CurrencyType type) const override { return type == token() || type == CurrencyType::Hard; }
    void ShowBalances() override;
    CurrencyType token() const;

    Engine::Ref<Engine::Text> m_TokenAmount;
    Engine::Ref<Engine::Image> m_TokenIcon;
    Engine::Ref<Engine::Text> m_StoreName;
    Engine::Ref<Engine::Text> m_HardAmount;
    Engine::Ref<Engine::Image> m_HardIcon;
    Engine::Ref<Engine::Text> m_TimeText;
    int32_t m_ShownTime = 0;
    bool m_Secondary = false;

    Engine::Ref<EventCycleManager> m_Cycles;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
