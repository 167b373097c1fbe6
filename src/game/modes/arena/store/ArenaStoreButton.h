#pragma once
#include "game/menu/shop/stores/TokenStoreButton.h"

namespace Kelvo {

class ArenaStore;

/// The arena store's button of the stores tab: the player's arena tokens and a badge while the day's slots are
/// unseen. Locked until the arena mode opens.
class ArenaStoreButton : public TokenStoreButton {
public:
    static void Describe(Engine::Type<ArenaStoreButton>& type);
    void Construct(Engine::Optional<Engine::Ref<ArenaStore>> store, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Ref<IStoreData> storeData() const override;

private:
    bool IsClosed() const override;
    CurrencyType token() const override { return CurrencyType::ArenaToken; }

    Engine::Ref<ArenaStore> m_Store;
};

}  // namespace Kelvo
