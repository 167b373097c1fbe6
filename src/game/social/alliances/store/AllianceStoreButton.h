#pragma once
#include "game/menu/shop/stores/TokenStoreButtonOf.h"

namespace Kelvo {
class NotInAllianceDialog;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceStore;

/// The alliance store's button of the stores tab: the player's alliance tokens and a badge while the day's slots
/// are unseen. Outside an alliance it is locked and says that a member shops here; a tap tells so and leads to the
/// search for an alliance.
class AllianceStoreButton : public TokenStoreButtonOf<AllianceStore> {
public:
    static void Describe(Engine::Type<AllianceStoreButton>& type);
    void Construct(Engine::Optional<Engine::Ref<AllianceStore>> store, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

private:
    CurrencyType token() const override { return CurrencyType::AllianceToken; }
    void OnLockedClick() override;

    Engine::Ref<AllianceStore> m_AllianceStore;
    Engine::Ref<Tarnwick::Core::GUIReference<NotInAllianceDialog>> m_NotInAllianceDialog;
};

}  // namespace Kelvo::Alliances
