#include "game/menu/dialogs/InsufficientNanobotsDialog.h"

#include "engine/ui/Button.h"
#include "game/menu/dialogs/DialogCache.h"

namespace Kelvo {

KELVO_REGISTER(InsufficientNanobotsDialog);

void InsufficientNanobotsDialog::Describe(Engine::Type<InsufficientNanobotsDialog>& type) {
    type.Name("Kelvo::InsufficientNanobotsDialog")
        .Base<RequirementDialog>()
        .Field("m_BlackMarketButton", &InsufficientNanobotsDialog::m_BlackMarketButton);
}

void InsufficientNanobotsDialog::Construct(Engine::Ref<DialogCache> dialogCache) {
    m_DialogCache = std::move(dialogCache);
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
    m_DialogCache->HideAllUnImportantDialogues();
    TellNotAvailableYet("The black market");
}

}  // namespace Kelvo
