/*
 * Sends a player short of nanobots to the store dialog, opened on the black market alone.
 * Construct keeps the store's data and a reference to the dialog, and a click hands the data over
 * through the shared dialog cache before the GUI module swaps the dialogs.
 */
#include "game/menu/dialogs/InsufficientNanobotsDialog.h"

#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/store/blackmarket/BlackMarketStore.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/stores/StoreDialog.h"

namespace Kelvo {

KELVO_REGISTER(InsufficientNanobotsDialog);

void InsufficientNanobotsDialog::Describe(Engine::Type<InsufficientNanobotsDialog>& type) {
    type.Name("Kelvo::InsufficientNanobotsDialog")
        .Base<RequirementDialog>()
        .Field("m_BlackMarketButton", &InsufficientNanobotsDialog::m_BlackMarketButton);
}

// The dialog cache is required. The black market and the menu may be absent, which leaves their
// members null for the click handler to test.
void InsufficientNanobotsDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                                           Engine::Optional<Engine::Ref<BlackMarketStore>> blackMarket,
                                           Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DialogCache = std::move(dialogCache);
    m_BlackMarket = std::move(blackMarket.value);
    if (menu.value) m_StoreDialog = menu.value->Reference<StoreDialog>();
}

void InsufficientNanobotsDialog::FirstInitialize() {
    RequirementDialog::FirstInitialize();
    Connect(m_BlackMarketButton, &InsufficientNanobotsDialog::OnBlackMarketClicked);
}

void InsufficientNanobotsDialog::Initialize() {
    RequirementDialog::Initialize();
    ShowIcon(kTexture);
}

void InsufficientNanobotsDialog::OnBlackMarketClicked() {
    const auto dialog = m_StoreDialog ? m_StoreDialog->Value() : nullptr;
    // Any one of the three missing rules the store out, so the click just clears away the
    // unimportant dialogs.
    if (!m_BlackMarket || !dialog || !m_GuiModule) {
        m_DialogCache->HideAllUnImportantDialogues();
        return;
    }
    // The black market alone: the way here was for its nanobots.
    m_DialogCache->SetStoreData(Engine::Ref<IStoreData>(m_BlackMarket.get()));
    // Both cache settings come before the swap, so they are in place by the time the store dialog
    // is shown.
    m_DialogCache->SetCanChangeStore(false);
    m_GuiModule->HideAndShowDialogs(m_DialogCache->GetUnimportantShownDialogues(),
                                    {dialog.As<Tarnwick::Core::GUIDialog>()});
}

}  // namespace Kelvo
