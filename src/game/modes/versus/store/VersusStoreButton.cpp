/*
 * Registers the versus store's button with the type system and names Construct, inherited from its
 * base template, as the method that receives its injected dependencies.
 */
#include "game/modes/versus/store/VersusStoreButton.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/versus/store/VersusStore.h"

namespace Kelvo::PVP {

KELVO_REGISTER(VersusStoreButton);

void VersusStoreButton::Describe(Engine::Type<VersusStoreButton>& type) {
    type.Name("Kelvo::PVP::VersusStoreButton").Base<TokenStoreButton>().Injection(&VersusStoreButton::Construct);
}

}  // namespace Kelvo::PVP
