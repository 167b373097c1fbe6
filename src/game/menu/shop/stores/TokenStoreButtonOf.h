#pragma once
#include <utility>

#include "game/menu/shop/stores/TokenStoreButton.h"

namespace Kelvo {

/// The stores-tab button of one token store's class: the store comes by injection, and the button is locked while
/// the store is closed to the player.
template <class TStore>
class TokenStoreButtonOf : public TokenStoreButton {
public:
    void Construct(Engine::Optional<Engine::Ref<TStore>> store, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
        m_Store = std::move(store.value);
        UseServices(std::move(wallet.value), std::move(dialogCache.value), std::move(guiModule.value),
                    std::move(menu.value));
    }

    Engine::Ref<IStoreData> storeData() const override {
        return m_Store ? Engine::Ref<IStoreData>(m_Store.get()) : Engine::Ref<IStoreData>();
    }

private:
    bool IsClosed() const override { return !m_Store || !m_Store->isAccessible(); }

    Engine::Ref<TStore> m_Store;
};

}  // namespace Kelvo
