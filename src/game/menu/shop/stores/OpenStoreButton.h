#pragma once
#include <cstdint>

#include "framework/gui/references/GUIReference.h"
#include "game/menu/shop/stores/StoreButton.h"
#include "game/model/wallet/CurrencyType.h"

namespace Engine {
class GameObject;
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
class StoreLockedDialog;
class Wallet;

/// A stores-tab button of a store that exists: the balances the store is paid in, a badge while its day's slots are
/// unseen, and, unlocked, a tap that opens the store dialog on it, free to flip to the other stores.
class OpenStoreButton : public StoreButton {
public:
    static void Describe(Engine::Type<OpenStoreButton>& type);
    void FirstInitialize() final;
    void Initialize() final;

protected:
    void UseServices(Engine::Ref<Wallet> wallet, Engine::Ref<DialogCache> dialogCache,
                     Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<Tarnwick::Core::GUIMenu> menu);
    /// Whether the store is closed to the player now.
    virtual bool IsClosed() const { return !storeData(); }
    virtual bool PaidIn(CurrencyType type) const = 0;
    virtual void ShowBalances() = 0;
    /// A tap on the button while the store is closed: the locked-store dialog says what opens it.
    virtual void OnLockedClick();
    /// Writes the wallet's amount of a currency beside its icon, the two centred together.
    void ShowBalance(Engine::Image* icon, Engine::Text* amount, CurrencyType type) const;
    void OnDisable() override;

private:
    void ShowBadge();
    void OnCurrencyChanged(CurrencyType type, int32_t, int32_t, TransactionTag);
    void OnClick();

    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreLockedDialog>> m_StoreLockedDialog;
    // The store whose seen notice is followed while the button shows.
    Engine::Ref<IStoreData> m_FollowedStore;
    bool m_EventsConnected = false;
};

}  // namespace Kelvo
