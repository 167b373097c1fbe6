#pragma once
#include "game/menu/shop/stores/TokenStoreButtonOf.h"

namespace Kelvo::PVP {

class VersusStore;

/// The versus store's button of the stores tab: the player's versus tokens and a badge while the day's slots are
/// unseen. Locked until the versus mode opens.
class VersusStoreButton : public TokenStoreButtonOf<VersusStore> {
public:
    static void Describe(Engine::Type<VersusStoreButton>& type);

private:
    CurrencyType token() const override { return CurrencyType::VersusToken; }
};

}  // namespace Kelvo::PVP
