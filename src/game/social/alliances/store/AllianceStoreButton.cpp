/*
 * Ties the shared token store button to the alliance store and gives it its own answer to a tap
 * while it is locked. Construct keeps the store and a reference to the dialog, then hands the
 * services on to the base class; OnLockedClick reads those two later and copes with either being
 * null.
 */
#include "game/social/alliances/store/AllianceStoreButton.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/dialogs/NotInAllianceDialog.h"
#include "game/social/alliances/store/AllianceStore.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceStoreButton);

void AllianceStoreButton::Describe(Engine::Type<AllianceStoreButton>& type) {
    type.Name("Kelvo::Alliances::AllianceStoreButton")
        .Base<TokenStoreButton>()
        .Injection(&AllianceStoreButton::Construct);
}

void AllianceStoreButton::Construct(Engine::Optional<Engine::Ref<AllianceStore>> store,
                                    Engine::Optional<Engine::Ref<Wallet>> wallet,
                                    Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // Both members are set before the base call below, which moves the optionals away and leaves
    // nothing reliable to read from them.
    m_AllianceStore = store.value;
    if (menu.value) m_NotInAllianceDialog = menu.value->Reference<NotInAllianceDialog>();
    TokenStoreButtonOf::Construct(std::move(store), std::move(wallet), std::move(dialogCache), std::move(guiModule),
                                  std::move(menu));
}

void AllianceStoreButton::OnLockedClick() {
    // Only a player whom the alliances are open to is sent to find one; the others learn what opens them.
    if (!m_AllianceStore || !m_AllianceStore->needsAlliance()) return OpenStoreButton::OnLockedClick();
    // The dialog is resolved at the tap, not at construction. Without a menu, or while the
    // reference yields null, the tap does nothing.
    if (const auto dialog = m_NotInAllianceDialog ? m_NotInAllianceDialog->Value() : nullptr)
        dialog->ShowDialog("ID_NotInAllianceStoreText");
}

}  // namespace Kelvo::Alliances
