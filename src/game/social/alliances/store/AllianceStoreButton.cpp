#include "game/social/alliances/store/AllianceStoreButton.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/store/AllianceStore.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceStoreButton);

void AllianceStoreButton::Describe(Engine::Type<AllianceStoreButton>& type) {
    type.Name("Kelvo::Alliances::AllianceStoreButton")
        .Base<TokenStoreButton>()
        .Injection(&AllianceStoreButton::Construct);
}

}  // namespace Kelvo::Alliances
