#pragma once
#include "game/menu/shop/stores/TokenStoreButton.h"

namespace Kelvo {

class DarkZoneManager;

/// The dark-zone store's button of the stores tab: the player's dark-zone tokens and a badge while the day's slots
/// are unseen. Locked until the dark zone opens.
class DarkZoneStoreButton : public TokenStoreButton {
public:
    static void Describe(Engine::Type<DarkZoneStoreButton>& type);
    void Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZone,
                   Engine::Optional<Engine::Ref<Wallet>> wallet, Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Ref<IStoreData> storeData() const override;

private:
    bool IsClosed() const override;
    CurrencyType token() const override { return CurrencyType::DarkZoneToken; }

    Engine::Ref<DarkZoneManager> m_DarkZone;
};

}  // namespace Kelvo
