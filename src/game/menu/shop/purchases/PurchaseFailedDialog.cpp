/*
 * Fills one dialog in two variants, chosen by the pending flag in DialogCache: a payment waiting
 * for approval, or one that failed. PurchaseGuiManager writes that flag, and for a pending payment
 * the message too, before it shows the dialog, and Initialize reads them back.
 */
#include "game/menu/shop/purchases/PurchaseFailedDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(PurchaseFailedDialog);

void PurchaseFailedDialog::Describe(Engine::Type<PurchaseFailedDialog>& type) {
    type.Name("Kelvo::PurchaseFailedDialog")
        .Base<PictureNoticeDialog>()
        .Field("m_Glow", &PurchaseFailedDialog::m_Glow)
        .Field("m_Picture", &PurchaseFailedDialog::m_Picture);
}

void PurchaseFailedDialog::Initialize() {
    PictureNoticeDialog::Initialize();
    const bool pending = m_DialogCache && m_DialogCache->isPurchaseValidationPending();
    const Engine::Color color = pending ? KelvoColors::yellowPurchaseWarning() : KelvoColors::redPurchaseError();
    const auto text = [this](const char* id) { return localization ? localization->Localize(id) : std::string(); };
    if (m_Title) {
        m_Title->SetColor(color);
        m_Title->SetText(text(pending ? "ID_PendingValidation" : "ID_PurchaseError"));
    }
    // Only the hue changes; the glow keeps the alpha it already has, so repeated openings do not
    // alter its strength.
    if (m_Glow) m_Glow->SetColor(color.WithAlpha(m_Glow->color().a));
    if (m_Picture) {
        const float side = pending ? 512.f : 256.f;
        m_Picture->GetComponent<Engine::RectTransform>()->SetSizeDelta({side, side});
        ShowPicture(pending ? "kelvo-menu-warning-icon" : "kelvo-menu-red-cross-big");
    }
    // The cached message is read only when pending is true, which already proves that
    // m_DialogCache is not null.
    if (m_Description)
        m_Description->SetText(pending ? m_DialogCache->purchaseErrorMessage()
                                       : text("ID_SomethingHappenedDuringPurchase"));
}

}  // namespace Kelvo
