#include "game/menu/offers/eventtoken/OfferEventTokenPackDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/EventTokenPackOffer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(OfferEventTokenPackDialog);

void OfferEventTokenPackDialog::Describe(Engine::Type<OfferEventTokenPackDialog>& type) {
    using D = OfferEventTokenPackDialog;
    type.Name("Kelvo::OfferEventTokenPackDialog")
        .Base<OfferPackDialog>()
        .Field("m_FactionImages", &D::m_FactionImages)
        .Field("m_FactionIcon", &D::m_FactionIcon)
        .Field("m_OffPart", &D::m_OffPart)
        .Field("m_OffText", &D::m_OffText)
        .Field("m_OffPreviousPrice", &D::m_OffPreviousPrice)
        .Field("m_OffPreviousPriceSlash", &D::m_OffPreviousPriceSlash);
}

void OfferEventTokenPackDialog::Initialize() {
    OfferPackDialog::Initialize();
    InitializeFaction();
}

void OfferEventTokenPackDialog::InitializeFaction() {
    const auto pack = offer().As<Offers::EventTokenPackOffer>();
    const Faction faction = pack ? pack->faction() : Faction::None;
    const auto preset = faction == Faction::None ? nullptr : FactionGui::GetDefinition(faction);
    for (const auto& image : m_FactionImages) {
        if (!image) continue;
        // Without a running event the plain pack's look stays.
        image->gameObject().SetActive(static_cast<bool>(preset));
        if (preset) image->SetSprite(preset->cardBackgroundSpriteName);
    }
    if (m_FactionIcon) {
        m_FactionIcon->gameObject().SetActive(static_cast<bool>(preset));
        if (preset) m_FactionIcon->SetSprite(preset->iconSpriteName);
    }
}

void OfferEventTokenPackDialog::InitializeButton() {
    OfferPackDialog::InitializeButton();
    InitializeDiscount();
}

void OfferEventTokenPackDialog::InitializeDiscount() {
    const auto& pack = offer();
    if (!pack) return;
    OfferBuying::ShowDiscount({m_OffPart, m_OffText, m_OffPreviousPrice, m_OffPreviousPriceSlash},
                              pack->hasDiscount() && !pack->isValueLook(), pack->discount(),
                              pack->previousFormattedPrice(), localization.get());
}

}  // namespace Kelvo
