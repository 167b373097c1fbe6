#pragma once
#include <cstdint>

#include "framework/gui/references/GUIReference.h"
#include "game/menu/shop/stores/StoreButton.h"
#include "game/model/wallet/CurrencyType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BlackMarketStore;
class DialogCache;
class StoreDialog;
class Wallet;

/// The black market's button of the stores tab, never locked: the player's bucks and gold, and a badge while the
/// day's slots are unseen. A tap opens the store dialog on the black market, free to flip to the other stores.
class BlackMarketStoreButton : public StoreButton {
public:
    static void Describe(Engine::Type<BlackMarketStoreButton>& type);
    void Construct(Engine::Optional<Engine::Ref<BlackMarketStore>> blackMarket,
                   Engine::Optional<Engine::Ref<Wallet>> wallet, Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Ref<IStoreData> storeData() const override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void OnDisable() override;
    void ShowBalances();
    void ShowBadge();
    void OnCurrencyChanged(CurrencyType type, int32_t, int32_t, TransactionTag);
    void OnClick();

    Engine::Ref<Engine::Text> m_SoftAmount;
    Engine::Ref<Engine::Image> m_SoftIcon;
    Engine::Ref<Engine::Text> m_HardAmount;
    Engine::Ref<Engine::Image> m_HardIcon;
    Engine::Ref<Engine::GameObject> m_Notification;

    Engine::Ref<BlackMarketStore> m_BlackMarket;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    bool m_EventsConnected = false;
};

}  // namespace Kelvo
