#pragma once
#include "game/menu/shop/stores/OpenStoreButton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class BlackMarketStore;

/// The black market's button of the stores tab, never locked: the player's bucks and gold, and a badge while the
/// day's slots are unseen.
class BlackMarketStoreButton : public OpenStoreButton {
public:
    static void Describe(Engine::Type<BlackMarketStoreButton>& type);
    void Construct(Engine::Optional<Engine::Ref<BlackMarketStore>> blackMarket,
                   Engine::Optional<Engine::Ref<Wallet>> wallet, Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Ref<IStoreData> storeData() const override;

private:
    bool IsClosed() const override { return false; }
    bool PaidIn(CurrencyType type) const override { return type == CurrencyType::Soft || type == CurrencyType::Hard; }
    void ShowBalances() override;

    Engine::Ref<Engine::Text> m_SoftAmount;
    Engine::Ref<Engine::Image> m_SoftIcon;
    Engine::Ref<Engine::Text> m_HardAmount;
    Engine::Ref<Engine::Image> m_HardIcon;

    Engine::Ref<BlackMarketStore> m_BlackMarket;
};

}  // namespace Kelvo
