#pragma once
#include "game/menu/shop/stores/TokenStoreButtonOf.h"

namespace Kelvo {

class ArenaStore;

/// The arena store's button of the stores tab: the player's arena tokens and a badge while the day's slots are
/// unseen. Locked until the arena mode opens.
class ArenaStoreButton : public TokenStoreButtonOf<ArenaStore> {
public:
    static void Describe(Engine::Type<ArenaStoreButton>& type);

private:
    CurrencyType token() const override { return CurrencyType::ArenaToken; }
};

}  // namespace Kelvo
