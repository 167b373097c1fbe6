#pragma once
#include "game/menu/shop/stores/TokenStoreButtonOf.h"

namespace Kelvo::Alliances {

class AllianceStore;

/// The alliance store's button of the stores tab: the player's alliance tokens and a badge while the day's slots
/// are unseen. Outside an alliance it is locked and says that a member shops here.
class AllianceStoreButton : public TokenStoreButtonOf<AllianceStore> {
public:
    static void Describe(Engine::Type<AllianceStoreButton>& type);

private:
    CurrencyType token() const override { return CurrencyType::AllianceToken; }
};

}  // namespace Kelvo::Alliances
