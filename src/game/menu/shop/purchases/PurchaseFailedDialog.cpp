#include "game/menu/shop/purchases/PurchaseFailedDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(PurchaseFailedDialog);

void PurchaseFailedDialog::Describe(Engine::Type<PurchaseFailedDialog>& type) {
    type.Name("Kelvo::PurchaseFailedDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &PurchaseFailedDialog::m_Title)
        .Field("m_Glow", &PurchaseFailedDialog::m_Glow)
        .Field("m_Picture", &PurchaseFailedDialog::m_Picture)
        .Field("m_Description", &PurchaseFailedDialog::m_Description)
        .Field("m_CloseButton", &PurchaseFailedDialog::m_CloseButton);
}

void PurchaseFailedDialog::Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_DialogCache = std::move(dialogCache.value);
    m_TexturesLoader = std::move(texturesLoader.value);
}

void PurchaseFailedDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &PurchaseFailedDialog::OnCloseClicked);
}

void PurchaseFailedDialog::Initialize() {
    GUIDialog::Initialize();
    const bool pending = m_DialogCache && m_DialogCache->isPurchaseValidationPending();
    const Engine::Color color = pending ? KelvoColors::yellowPurchaseWarning() : KelvoColors::redPurchaseError();
    const auto text = [this](const char* id) { return localization ? localization->Localize(id) : std::string(); };
    if (m_Title) {
        m_Title->SetColor(color);
        m_Title->SetText(text(pending ? "ID_PendingValidation" : "ID_PurchaseError"));
    }
    if (m_Glow) m_Glow->SetColor(color.WithAlpha(m_Glow->color().a));
    if (m_Picture) {
        const float side = pending ? 512.f : 256.f;
        m_Picture->GetComponent<Engine::RectTransform>()->SetSizeDelta({side, side});
        if (m_TexturesLoader)
            m_TexturesLoader->SetTexture(pending ? "kelvo-menu-warning-icon" : "kelvo-menu-red-cross-big",
                                         m_LoadedTexture, *m_Picture);
    }
    if (m_Description)
        m_Description->SetText(pending ? m_DialogCache->purchaseErrorMessage()
                                       : text("ID_SomethingHappenedDuringPurchase"));
}

void PurchaseFailedDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void PurchaseFailedDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_TexturesLoader && m_Picture && !m_LoadedTexture.empty())
        m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_Picture);
}

void PurchaseFailedDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &PurchaseFailedDialog::OnCloseClicked);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
