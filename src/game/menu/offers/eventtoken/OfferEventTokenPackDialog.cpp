/*
 * Dresses the pack dialog in the look of a faction. Initialize runs the base set-up and then
 * applies the sprites of the offer's faction to the backgrounds and emblem, while ShowPicture
 * keeps the frame in step with the picture.
 */
#include "game/menu/offers/eventtoken/OfferEventTokenPackDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/EventTokenPackOffer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(OfferEventTokenPackDialog);

void OfferEventTokenPackDialog::Describe(Engine::Type<OfferEventTokenPackDialog>& type) {
    using D = OfferEventTokenPackDialog;
    type.Name("Kelvo::OfferEventTokenPackDialog")
        .Base<OfferPackDialog>()
        .Field("m_OfferImagePart", &D::m_OfferImagePart)
        .Field("m_FactionImages", &D::m_FactionImages)
        .Field("m_FactionIcon", &D::m_FactionIcon);
}

void OfferEventTokenPackDialog::Initialize() {
    OfferPackDialog::Initialize();
    InitializeFaction();
}

void OfferEventTokenPackDialog::ShowPicture() {
    OfferPackDialog::ShowPicture();
    // The base call comes first because the frame follows the picture state as it stands
    // afterwards.
    if (m_OfferImagePart) m_OfferImagePart->SetActive(isPictureShown());
}

void OfferEventTokenPackDialog::InitializeFaction() {
    const auto pack = offer().As<Offers::EventTokenPackOffer>();
    // An offer of another kind counts as having no faction, which leaves the preset null and
    // switches the backgrounds and the emblem off.
    const Faction faction = pack ? pack->faction() : Faction::None;
    const auto preset = faction == Faction::None ? nullptr : FactionGui::GetDefinition(faction);
    for (const auto& image : m_FactionImages) {
        if (!image) continue;
        // Without a running event the plain pack's look stays.
        image->gameObject().SetActive(static_cast<bool>(preset));
        // The sprite names come from the preset, so they are read only when there is one; a hidden
        // image keeps its old sprite.
        if (preset) image->SetSprite(preset->cardBackgroundSpriteName);
    }
    if (m_FactionIcon) {
        m_FactionIcon->gameObject().SetActive(static_cast<bool>(preset));
        if (preset) m_FactionIcon->SetSprite(preset->iconSpriteName);
    }
}

}  // namespace Kelvo
