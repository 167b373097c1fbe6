/*
 * Shows one gold pack and starts its purchase. Initialize stores the pack, its look and an
 * optional bonus sale, then fills the card in one pass through SetGold, SetVipLine and SetPrice,
 * which rely on the pack being set. Nothing here polls, so the card keeps what it shows until
 * Initialize runs again. OnClick asks the pack afresh whether its product info is loaded and
 * either buys or shows an error. BeforeHide lets go of the pack and the sale.
 */
#include "game/menu/shop/gold/GoldGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/sales/Sale.h"
#include "game/liveops/store/GoldStore.h"
#include "game/liveops/store/GoldStoreItem.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/shop/gold/GoldStoreItemLook.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(GoldGuiRecord);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
// The VIP line: its text, the icon a fixed step to the right, the value half an icon further.
constexpr float kVipIconStep = 42, kVipValueStep = 21, kBonusGap = 72 + 12;

// Moves an element sideways only; its y stays as laid out.
void SetX(Engine::RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.anchoredPosition().y}); }
}  // namespace

void GoldGuiRecord::Describe(Engine::Type<GoldGuiRecord>& type) {
    using R = GoldGuiRecord;
    type.Name("Kelvo::GoldGuiRecord")
        .Base<Engine::Component>()
        .Field("m_HotPart", &R::m_HotPart)
        .Field("m_BigImage", &R::m_BigImage)
        .Field("m_FreePart", &R::m_FreePart)
        .Field("m_FreeValue", &R::m_FreeValue)
        .Field("m_Title", &R::m_Title)
        .Field("m_GoldValue", &R::m_GoldValue)
        .Field("m_BonusGoldValue", &R::m_BonusGoldValue)
        .Field("m_FirstPurchaseBonusGoldPart", &R::m_FirstPurchaseBonusGoldPart)
        .Field("m_DoubleText", &R::m_DoubleText)
        .Field("m_VipPart", &R::m_VipPart)
        .Field("m_VipText", &R::m_VipText)
        .Field("m_VipIcon", &R::m_VipIcon)
        .Field("m_VipValue", &R::m_VipValue)
        .Field("m_Button", &R::m_Button)
        .Field("m_PriceText", &R::m_PriceText)
        .Field("m_LoadingPrice", &R::m_LoadingPrice)
        .Field("m_BonusSaleGui", &R::m_BonusSaleGui);
}

void GoldGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                              Engine::Optional<Engine::Ref<GoldStore>> goldStore,
                              Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    m_Localization = std::move(localization.value);
    m_GoldStore = std::move(goldStore.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
}

// Gives an empty string for an empty id or without a localization module, so callers can set the
// result directly.
std::string GoldGuiRecord::Localize(const std::string& id) const {
    return m_Localization && !id.empty() ? m_Localization->Localize(id) : std::string();
}

void GoldGuiRecord::Initialize(Engine::Ref<GoldStoreItem> data, Engine::Ref<GoldStoreItemLook> goldStoreItemLook,
                               Engine::Ref<Sales::Sale> bonusSale) {
    m_Data = std::move(data);
    m_GoldStoreItemLook = std::move(goldStoreItemLook);
    m_BonusSale = std::move(bonusSale);
    // Without a pack the card's parts are left as they were, and OnClick ignores taps.
    if (!m_Data) return;
    if (m_HotPart) m_HotPart->SetActive(m_Data->isHot());
    const int total = m_Data->totalHardCurrency();
    // Picture and title are both chosen by the pack's total gold, so they stay matched.
    if (m_BigImage && m_GoldStoreItemLook) m_BigImage->SetSprite(m_GoldStoreItemLook->GetSprite(total));
    if (m_Title && m_GoldStoreItemLook) m_Title->SetText(Localize(m_GoldStoreItemLook->GetLocalization(total)));
    SetGold();
    SetVipLine();
    SetPrice();
    if (m_BonusSaleGui) {
        // The sale is optional: without one its badge is hidden, which also clears a badge left
        // from an earlier pack.
        m_BonusSaleGui->gameObject().SetActive(m_BonusSale != nullptr);
        if (m_BonusSale) m_BonusSaleGui->Initialize(*m_BonusSale, false);
    }
    if (m_Button && !std::exchange(m_ClickConnected, true)) m_Button->onClick.Add(this, &GoldGuiRecord::OnClick);
}

void GoldGuiRecord::SetGold() {
    const bool hasFree = m_Data->freeHardCurrency() > 0;
    if (m_FreePart) m_FreePart->SetActive(hasFree);
    // The percentage is written only when there is free gold; otherwise its part is hidden and the
    // old text does not matter.
    if (hasFree && m_FreeValue) m_FreeValue->SetText(Format::FormatPercent(m_Data->freePercentage()));
    const int total = m_Data->totalHardCurrency();
    const bool doubled = m_Data->isDoubleBonusFirstPurchase();
    // Has to come before the bonus is placed, because the bonus position depends on the width of
    // this text.
    if (m_GoldValue) m_GoldValue->SetText(Format::Format(total));
    if (m_BonusGoldValue) {
        // The first-purchase bonus equals the whole total, so the same number appears again with a
        // sign.
        m_BonusGoldValue->SetText(doubled ? Format::FormatSigned(total) : std::string());
        // The bonus starts 84 past the gold's text width: a value 100 wide puts it at x 184.
        if (m_GoldValue)
            SetX(*m_BonusGoldValue->GetComponent<Engine::RectTransform>(), m_GoldValue->preferredWidth() + kBonusGap);
    }
    if (m_FirstPurchaseBonusGoldPart) m_FirstPurchaseBonusGoldPart->SetActive(doubled);
    if (m_DoubleText) m_DoubleText->SetText("2x");
    // With the double bonus beside it, the VIP line takes the right half.
    if (m_VipPart) {
        // Only the left anchor moves, to the middle or back to 0, so a card reused for a pack
        // without the bonus gets its full width again.
        m_VipPart->SetAnchorMin({doubled ? 0.5f : 0.f, m_VipPart->anchorMin().y});
        // A left offset of 0 puts the edge exactly on the new anchor.
        m_VipPart->SetOffsetMin({0, m_VipPart->offsetMin().y});
    }
}

// Both texts are set before their widths are measured, as the centring depends on them.
void GoldGuiRecord::SetVipLine() {
    if (!m_VipText || !m_VipValue) return;
    m_VipText->SetText(Localize("ID_GetVipPoints"));
    m_VipValue->SetText(Format::FormatSigned(m_Data->vipPoints()));
    // Text, icon and value centred together as one line.
    const float w1 = m_VipText->preferredWidth(), w2 = m_VipValue->preferredWidth();
    // The result is the icon's x. With widths 200 and 60 the line is 200 + 42 + 21 + 60 = 323 long
    // and x is 200 - 161.5 + 42 = 80.5. The text then goes to 38.5 and the value to 101.5; with
    // the text ending at its x and the value starting at its own, the line spans -161.5 to 161.5.
    const float x = w1 - (w1 + kVipIconStep + kVipValueStep + w2) / 2 + kVipIconStep;
    SetX(*m_VipText->GetComponent<Engine::RectTransform>(), x - kVipIconStep);
    if (m_VipIcon) SetX(*m_VipIcon, x);
    SetX(*m_VipValue->GetComponent<Engine::RectTransform>(), x + kVipValueStep);
}

// Shows either the loading mark or the price, never both.
void GoldGuiRecord::SetPrice() {
    const bool loaded = m_Data->isProductInfoLoaded();
    if (m_LoadingPrice) m_LoadingPrice->SetActive(!loaded);
    if (!m_PriceText) return;
    if (!loaded) return m_PriceText->SetText("");
    const std::string price = m_Data->price();
    // The store's price may use characters of any currency, so they are requested before the text
    // is set.
    if (m_Localization && !price.empty()) m_Localization->RequestSystemText(price);
    m_PriceText->SetText(price);
}

void GoldGuiRecord::OnClick() {
    if (!m_Data) return;
    // Checked at the tap and not taken from the card's look: if the info arrived after SetPrice
    // ran, the purchase starts although the loading mark is still showing.
    if (m_Data->isProductInfoLoaded()) {
        // The sale goes along as it was given to Initialize and may be null.
        if (m_GoldStore) m_GoldStore->Purchase(m_Data, m_BonusSale);
        return;
    }
    if (!m_ConfirmDialog) return;
    // The dialog only informs, so its callback does nothing and the player has to tap the pack
    // again to retry.
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
        Localize("ID_Error"), Localize("ID_AndroidStoreIsNotResponding"), [](bool) {}, Localize("ID_Ok"), true));
}

// After this data() returns null until the next Initialize; the look is kept, since Initialize
// replaces it anyway.
void GoldGuiRecord::BeforeHide() {
    if (m_Button && std::exchange(m_ClickConnected, false)) m_Button->onClick.Remove(this, &GoldGuiRecord::OnClick);
    m_Data = nullptr;
    m_BonusSale = nullptr;
}

void GoldGuiRecord::OnDestroy() {
    // The flag tells whether BeforeHide has already disconnected the button, so the handler is
    // removed once at most.
    if (m_Button && m_ClickConnected) m_Button->onClick.Remove(this, &GoldGuiRecord::OnClick);
    Component::OnDestroy();
}

}  // namespace Kelvo
