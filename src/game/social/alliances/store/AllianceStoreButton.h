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
class DialogCache;
class StoreDialog;
class Wallet;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceStore;

/// The alliance store's button of the stores tab: the player's alliance tokens and a badge while the day's slots
/// are unseen. Outside an alliance it is locked and says that a member shops here; a member's tap opens the store
/// dialog on the alliance store, free to flip to the other stores.
class AllianceStoreButton : public StoreButton {
public:
    static void Describe(Engine::Type<AllianceStoreButton>& type);
    void Construct(Engine::Optional<Engine::Ref<AllianceStore>> store, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Ref<IStoreData> storeData() const override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void OnDisable() override;
    void ShowBalance();
    void ShowBadge();
    void OnCurrencyChanged(CurrencyType type, int32_t, int32_t, TransactionTag);
    void OnClick();

    Engine::Ref<Engine::Text> m_TokenAmount;
    Engine::Ref<Engine::Image> m_TokenIcon;
    Engine::Ref<Engine::GameObject> m_Notification;

    Engine::Ref<AllianceStore> m_Store;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    bool m_EventsConnected = false;
};

}  // namespace Kelvo::Alliances
