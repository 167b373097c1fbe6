#include "game/menu/dialogs/InsufficientNanobotsDialog.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/NotAvailableNotice.h"

namespace Kelvo {

KELVO_REGISTER(InsufficientNanobotsDialog);

void InsufficientNanobotsDialog::Describe(Engine::Type<InsufficientNanobotsDialog>& type) {
    type.Name("Kelvo::InsufficientNanobotsDialog")
        .Base<RequirementDialog>()
        .Field("m_BlackMarketButton", &InsufficientNanobotsDialog::m_BlackMarketButton);
}

void InsufficientNanobotsDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                                           Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    m_DialogCache = std::move(dialogCache);
    m_ConfirmDialog = std::move(confirmDialog.value);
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
    // TODO(shop): hand the black market's store to the dialog cache and switch to the store dialog once they
    // exist.
    Engine::Log::Info("The black market is not available yet");
    m_DialogCache->HideAllUnImportantDialogues();
    ShowNotAvailableYet(m_ConfirmDialog.get(), localization.get());
}

}  // namespace Kelvo
