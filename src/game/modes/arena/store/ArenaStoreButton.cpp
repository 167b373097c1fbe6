/*
 * Registers the arena store's button and its injection method; what the button does comes from the
 * token store button template and the token chosen in the class.
 */
#include "game/modes/arena/store/ArenaStoreButton.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/arena/store/ArenaStore.h"

namespace Kelvo {

KELVO_REGISTER(ArenaStoreButton);

void ArenaStoreButton::Describe(Engine::Type<ArenaStoreButton>& type) {
    type.Name("Kelvo::ArenaStoreButton").Base<TokenStoreButton>().Injection(&ArenaStoreButton::Construct);
}

}  // namespace Kelvo
