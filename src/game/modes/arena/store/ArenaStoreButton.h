#pragma once
#include "game/menu/shop/stores/OpenStoreButton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class ArenaStore;

/// The arena store's button of the stores tab: the player's arena tokens and a badge while the day's slots are
/// unseen. Locked until the arena mode opens.
class ArenaStoreButton : public OpenStoreButton {
public:
    static void Describe(Engine::Type<ArenaStoreButton>& type);
    void Construct(Engine::Optional<Engine::Ref<ArenaStore>> store, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Ref<IStoreData> storeData() const override;

private:
    bool IsClosed() const override;
    bool PaidIn(CurrencyType type) const override { return type == CurrencyType::ArenaToken; }
    void ShowBalances() override;

    Engine::Ref<Engine::Text> m_TokenAmount;
    Engine::Ref<Engine::Image> m_TokenIcon;

    Engine::Ref<ArenaStore> m_Store;
};

}  // namespace Kelvo
