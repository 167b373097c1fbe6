#pragma once
#include "game/menu/shop/stores/TokenStoreButton.h"

namespace Kelvo::Alliances {

class AllianceStore;

/// The alliance store's button of the stores tab: the player's alliance tokens and a badge while the day's slots
/// are unseen. Outside an alliance it is locked and says that a member shops here.
class AllianceStoreButton : public TokenStoreButton {
public:
    static void Describe(Engine::Type<AllianceStoreButton>& type);
    void Construct(Engine::Optional<Engine::Ref<AllianceStore>> store, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Ref<IStoreData> storeData() const override;

private:
    bool IsClosed() const override;
    CurrencyType token() const override { return CurrencyType::AllianceToken; }

    Engine::Ref<AllianceStore> m_Store;
};

}  // namespace Kelvo::Alliances
