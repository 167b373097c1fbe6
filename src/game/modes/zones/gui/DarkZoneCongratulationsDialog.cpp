/*
 * Drives the dialogs shown after a won zone, which offer to reset it at once. Initialize settles
 * the offer, meaning the sale, the price and whether the reset is free, and stores it;
 * OnResetClicked buys on those stored terms, so the player pays what was displayed. Update runs
 * Initialize again when the sale ends. The ring tweens start in Initialize and are killed in
 * OnDisable. The abyssal dialog reuses this code and changes one rule through
 * OffersFreeFirstReset.
 */
#include "game/modes/zones/gui/DarkZoneCongratulationsDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/Menu.h"
#include "game/model/heroes/HeroManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/sales/Sale.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/menu/widgets/sales/PriceAndSaleGui.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/wallet/Wallet.h"
#include "game/model/zones/DarkZoneRules.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneCongratulationsDialog);
KELVO_REGISTER(AbyssalZoneCongratulationsDialog);

namespace {
using GuiParts::SetActive;
using Tarnwick::Core::NumberFormatting;
// The gap is the room between the title and its wings; the other two are seconds, the length of a
// pulse and the delay of the outer ring.
constexpr float kWingGap = 20, kPulse = 1, kLag = 1.0f / 30;
// Each ring grows and fades out once a pulse, the outer one a little behind the inner.
struct Ring {
    float startScale, endScale, startAlpha, delay;
};
// Paired with m_Borders by index, so the outer image must come first there. The outer ring roughly
// doubles in size, from 0.55 to 1.12; the inner one grows more than threefold, from 0.36 to 1.2,
// and starts twice as opaque.
constexpr Ring kRings[] = {{0.55f, 1.12f, 0.125f, kLag}, {0.36f, 1.2f, 0.25f, 0}};
}  // namespace

void DarkZoneCongratulationsDialog::Describe(Engine::Type<DarkZoneCongratulationsDialog>& type) {
    using D = DarkZoneCongratulationsDialog;
    type.Name("Kelvo::DarkZoneCongratulationsDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Borders", &D::m_Borders)
        .Field("m_HexText", &D::m_HexText)
        .Field("m_LeftWing", &D::m_LeftWing)
        .Field("m_RightWing", &D::m_RightWing)
        .Field("m_ResetsText", &D::m_ResetsText)
        .Field("m_ResetButton", &D::m_ResetButton)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_FreePart", &D::m_FreePart)
        .Field("m_PricePart", &D::m_PricePart)
        .Field("m_PriceAndSale", &D::m_PriceAndSale)
        .Field("m_SaleBadge", &D::m_SaleBadge)
        .Field("m_LeftParticles", &D::m_LeftParticles);
}

void AbyssalZoneCongratulationsDialog::Describe(Engine::Type<AbyssalZoneCongratulationsDialog>& type) {
    type.Name("Kelvo::AbyssalZoneCongratulationsDialog").Base<DarkZoneCongratulationsDialog>();
}

void DarkZoneCongratulationsDialog::Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                                              Engine::Optional<Engine::Ref<Wallet>> wallet,
                                              Engine::Optional<Engine::Ref<Sales::SalesManager>> sales,
                                              Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVip,
                                              Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // The zone manager must be given, since Initialize and OnResetClicked dereference it. The
    // other services are optional and are tested for null where they are used.
    m_DarkZoneManager = std::move(darkZoneManager);
    m_Wallet = std::move(wallet.value);
    m_Sales = std::move(sales.value);
    m_OutOfVip = std::move(outOfVip.value);
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

void DarkZoneCongratulationsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The exchange sets the flag and returns its old value, so a second call leaves here without
    // adding the handlers again.
    if (std::exchange(m_Connected, true)) return;
    if (m_ResetButton) m_ResetButton->onClick.Add(this, &DarkZoneCongratulationsDialog::OnResetClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &DarkZoneCongratulationsDialog::OnCloseClicked);
}

void DarkZoneCongratulationsDialog::Initialize() {
    GUIDialog::Initialize();
    const auto& data = *m_DarkZoneManager->data();
    // Kept in a member so that the badge, the price and the sale id sent with the purchase speak
    // of the same sale, and so that Update can notice its end.
    m_Sale = m_Sales ? m_Sales->GetSale(Sales::SaleBonusType::ResettingDiscount) : nullptr;
    const int32_t fullPrice = data.resetCost();
    // The server prices the reset by the same rule: 30% off 10 gold is 3, though the float product lies above.
    m_PurchasePrice = DarkZoneRules::SalePrice(fullPrice, m_Sale ? m_Sale->modifier() : 1.0f);
    ShowTitle();
    // An unlimited zone gets a text without a number. Otherwise a count below zero is shown as 0.
    if (m_ResetsText && localization)
        m_ResetsText->SetText(
            data.isUnlimited()
                ? localization->Localize("ID_UnlimitedRenewals")
                : localization->LocalizeFormat("ID_DarkZonesLeftTodayX",
                                               {NumberFormatting::Format(std::max(0, data.resetsRemaining()))}));
    // Both the kind of dialog and the player's data must agree. The abyssal dialog answers false
    // to the first question, so its reset is paid even in a first zone.
    m_IsFirst = OffersFreeFirstReset() && data.isFirstDarkZone();
    SetActive(m_FreePart, m_IsFirst);
    SetActive(m_PricePart, !m_IsFirst);
    // In a free zone the price widget and the sale badge are hidden, so they are not filled in.
    if (!m_IsFirst && m_PriceAndSale) m_PriceAndSale->Initialize(m_PurchasePrice, fullPrice, m_Sale.get());
    SetActive(m_SaleBadge, !m_IsFirst && m_Sale);
    if (!m_IsFirst && m_Sale && m_SaleBadge) m_SaleBadge->Initialize(*m_Sale, true);
    StartAnimation();
}

void DarkZoneCongratulationsDialog::ShowTitle() {
    if (!m_HexText || !localization) return;
    m_HexText->SetText(localization->Localize("ID_RaidSuccess"));
    // Measured after the new text is set, because the width depends on it. A title 200 wide gives
    // 200 / 2 + 20, so the wings stand at -120 and 120; their height is left alone.
    const float half = m_HexText->preferredWidth() / 2 + kWingGap;
    for (const auto& [wing, x] : {std::pair{m_LeftWing, -half}, std::pair{m_RightWing, half}}) {
        const auto rect = wing ? wing->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
        if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
}

void DarkZoneCongratulationsDialog::StartAnimation() {
    // Initialize can run while the rings are already pulsing, as when a sale ends. Without this
    // stop the old looping tweens would go on beside the new ones on the same images.
    StopAnimation();
    SetActive(m_LeftParticles, true);
    for (size_t i = 0; i < m_Borders.size() && i < std::size(kRings); ++i) {
        if (!m_Borders[i]) continue;
        const Ring& ring = kRings[i];
        Engine::Image& border = *m_Borders[i];
        // The tweens are given end values alone, so the starting scale and alpha must be in place
        // first.
        border.transform().SetLocalScale({ring.startScale, ring.startScale, 1});
        border.SetAlpha(ring.startAlpha);
        // Scale and fade share the same delay and length, so a ring reaches its full size just as
        // it turns transparent.
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(border.transform(), {ring.endScale, ring.endScale, 1}, kPulse)
                                  .SetDelay(ring.delay)
                                  .SetLoops(-1)
                                  .SetUpdate(true));
        m_TweenList.push_back(
            Engine::UiTweens::Fade(border, 0, kPulse).SetDelay(ring.delay).SetLoops(-1).SetUpdate(true));
    }
}

void DarkZoneCongratulationsDialog::StopAnimation() {
    for (Engine::Tween& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
    // A killed tween leaves its ring in mid-pulse, so the scale goes back to 1 and the alpha to
    // its starting value.
    for (size_t i = 0; i < m_Borders.size() && i < std::size(kRings); ++i) {
        if (!m_Borders[i]) continue;
        m_Borders[i]->transform().SetLocalScale({1, 1, 1});
        m_Borders[i]->SetAlpha(kRings[i].startAlpha);
    }
}

// Initialize asks for the sale again, so the offer falls back to the full price, or to another
// sale if one is given. The free or paid choice is settled anew as well.
void DarkZoneCongratulationsDialog::Update() {
    // A sale that ends while the dialog is open takes its price with it.
    if (m_Sale && !m_Sale->isActive()) Initialize();
}

void DarkZoneCongratulationsDialog::OnResetClicked() {
    const auto& data = m_DarkZoneManager->data();
    // The limit on resets is checked before the gold, so a player who has none left is not asked
    // to find currency for a reset that cannot be bought.
    if (!data->CanRefresh()) {
        if (m_OutOfVip)
            m_OutOfVip->ShowOutOf(Engine::TypeOf<VipGuiBonusDarkZoneReset>(), VipGuiBonus::DARK_ZONE_RESETS_NUMBER);
        return;
    }
    const auto saleId = m_Sale ? std::optional<std::string>(m_Sale->saleId()) : std::nullopt;
    // A free first reset is bought at price 0 and skips the gold check below.
    const int32_t price = m_IsFirst ? 0 : m_PurchasePrice;
    if (!m_IsFirst) {
        const auto find = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
        // When the gold falls short the click ends here, with this dialog still open and nothing
        // bought.
        if (!FindCurrencyDialog::HasEnoughOrShow(find, m_Wallet ? m_Wallet->data() : nullptr, CurrencyType::Hard,
                                                 price))
            return;
    }
    // The purchase is not awaited: the dialog closes at once, whatever the outcome will be.
    m_DarkZoneManager->BuyRefresh(price, saleId).Forget();
    OnCloseClicked();
}

void DarkZoneCongratulationsDialog::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void DarkZoneCongratulationsDialog::OnDisable() {
    GUIDialog::OnDisable();
    // The loops do not end by themselves, so they are killed here; the next Initialize starts them
    // again.
    StopAnimation();
}

void DarkZoneCongratulationsDialog::OnDestroy() {
    // Clearing the flag in the same step means the handlers are taken off once, and not at all if
    // they were not added.
    if (std::exchange(m_Connected, false))
        for (const auto& button : {m_ResetButton, m_CloseButton})
            if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
