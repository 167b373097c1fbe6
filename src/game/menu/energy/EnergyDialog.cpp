/*
 * Sells energy for gold or for a watched ad, and shows how much the player has. Initialize reads
 * the mode from the dialog cache and fills the texts, picture and bottom part; Update then keeps
 * the countdown current and starts over when the sale ends. SetBottomPart works out the sale and
 * the price, and OnBuyClicked charges that same stored price, so what is shown and what is paid
 * stay together. A purchase closes the dialog at once, while a watched ad closes it only when its
 * energy arrives by event.
 */
#include "game/menu/energy/EnergyDialog.h"

#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/menu/widgets/BuyOrWatchRow.h"
#include "game/menu/widgets/sales/PriceAndSaleGui.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(EnergyDialog);

namespace {
using Tarnwick::Core::NumberFormatting;
// The row of buttons with and without the watch button, in the dialog's canvas units.
constexpr float kShadowTopWithUnlimited = -80;
}  // namespace

// The energy manager, wallet, VIP manager and dialog cache are used without null checks and have
// to be there. The optional services may be null, and the code that uses them tests for that
// first.
void EnergyDialog::Construct(Engine::Ref<EnergyManager> energyManager, Engine::Ref<Wallet> wallet,
                             Engine::Ref<VipManager> vipManager, Engine::Ref<DialogCache> dialogCache,
                             Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                             Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
                             Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevelGuiManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader) {
    m_EnergyManager = std::move(energyManager);
    m_Wallet = std::move(wallet);
    m_VipManager = std::move(vipManager);
    m_DialogCache = std::move(dialogCache);
    m_AdvertisementManager = std::move(advertisementManager.value);
    m_SoundsManager = std::move(soundsManager.value);
    // Only the reference is kept here; the dialog behind it is asked for when the player presses
    // buy.
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
    m_SalesManager = std::move(salesManager.value);
    m_OutOfVipLevelGuiManager = std::move(outOfVipLevelGuiManager.value);
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
}

void EnergyDialog::FirstInitialize() {
    if (m_BuyButton) m_BuyButton->onClick.Add(this, &EnergyDialog::OnBuyClicked);
    if (m_WatchButton) m_WatchButton->onClick.Add(this, &EnergyDialog::OnWatchClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &EnergyDialog::Close);
}

void EnergyDialog::OnDestroy() {
    for (const auto& button : {m_BuyButton, m_WatchButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void EnergyDialog::OnDisable() {
    // An empty m_LoadedTexture means no picture is held, so there is nothing to give back. The
    // empty name passed to the loader releases the one that is.
    if (m_MenuTexturesLoader && m_IconImage && !m_LoadedTexture.empty())
        m_MenuTexturesLoader->SetTexture({}, m_LoadedTexture, *m_IconImage);
    GUIDialog::OnDisable();
}

// Each link made here has its match in DisconnectEvents with the same method; a new one has to be
// added in both places.
void EnergyDialog::ConnectEvents() {
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.Add(this, &EnergyDialog::OnAdStateUpdate);
    m_EnergyManager->EnergyFromAdvertisementAdd.Add(this, &EnergyDialog::OnEnergyFromAdvertisement);
}

void EnergyDialog::DisconnectEvents() {
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.Remove(this, &EnergyDialog::OnAdStateUpdate);
    m_EnergyManager->EnergyFromAdvertisementAdd.Remove(this, &EnergyDialog::OnEnergyFromAdvertisement);
}

void EnergyDialog::Initialize() {
    // Whoever opens the dialog leaves the mode in the cache as a number of Type, so it has to be
    // set before this runs.
    m_CurrentDialogType = static_cast<Type>(m_DialogCache->dialogToShow());
    // Read before SetEnergyLine, which needs the maximum both for its text and to decide whether
    // energy is full.
    m_MaxEnergyNumber = m_EnergyManager->data()->maxEnergyNumber();
    SetTexts();
    if (m_MenuTexturesLoader && m_IconImage)
        m_MenuTexturesLoader->SetTexture(kIconSprite, m_LoadedTexture, *m_IconImage);
    if (m_CurrentDialogType == Type::AddEnergy) {
        // Forgets the second painted at an earlier showing; if the same number came up again,
        // Update would take the line for current and skip it.
        m_ShownTime = -1;
        SetEnergyLine();
    }
    SetBottomPart();
}

void EnergyDialog::SetTexts() {
    if (!localization) return;
    const auto& energy = *m_EnergyManager->data();
    const bool add = m_CurrentDialogType == Type::AddEnergy;
    if (m_TitleText) m_TitleText->SetText(localization->Localize(add ? "ID_AddEnergy" : "ID_NotEnoughEnergy"));
    // Only the not-enough mode has a fixed sentence here. When adding energy, SetEnergyLine writes
    // this text with the amount and countdown.
    if (!add && m_EnergyText) m_EnergyText->SetText(localization->Localize("ID_YouDontHaveEnoughEnergyContinue"));
    const std::string pack = NumberFormatting::Format(energy.energyWithBonusAmount());
    if (m_BuyEnergyText)
        m_BuyEnergyText->SetText(
            localization->LocalizeFormat(add ? "ID_DoYouWantToAddXEnergy" : "ID_DoYouWantToPurchaseXEnergy", {pack}));
    if (!m_VipBonusText) return;
    const auto bonus = m_VipManager->data()->NextLevelIncreaseBonus(Engine::TypeOf<VipGuiBonusBonusEnergy>());
    // The cast gives null both when there is no next bonus and when the bonus is of another kind.
    // The line is then cleared, so no text from an earlier showing remains.
    const auto* increment = dynamic_cast<const VipGuiBonusIncrement*>(bonus.get());
    if (!increment) {
        m_VipBonusText->SetText("");
        return;
    }
    m_VipBonusText->SetText(
        localization->LocalizeFormat(add ? "ID_GetVipXToAddYMore" : "ID_GetVipXToPurchaseYMore",
                                     {increment->vipLevel, energy.energyWithBonusAmount() + increment->increment()}));
}

// Runs at each Initialize and again whenever the ad state changes, so it sets both the shown and
// the hidden state of every part rather than relying on what was there before.
void EnergyDialog::SetBottomPart() {
    const auto& energy = *m_EnergyManager->data();
    const auto& vip = *m_VipManager->data();
    m_Sale = m_SalesManager ? m_SalesManager->GetSale(Sales::SaleBonusType::AddEnergyDiscount) : nullptr;
    const float factor = m_Sale ? m_Sale->modifier() : 1;
    // Rounds a broken price up to whole gold: a pack of 50 with a factor of 0.75 gives 37.5 and
    // costs 38. Without a sale the factor is 1 and the price stays 50.
    m_PurchasePrice = static_cast<int32_t>(std::ceil(factor * static_cast<float>(energy.energyPackCost())));

    // A ready ad is not enough: the energy manager must allow watching and there must be recharges
    // left, so an ad is not offered to a player who has used them up. The null check has to come
    // first.
    const bool watch = m_AdvertisementManager && m_AdvertisementManager->isAdAvailable() &&
                       energy.remainingBuys() != 0 && m_EnergyManager->canWatchAd() && energy.HasEnoughBuys();
    if (m_BuyOrWatchRow) m_BuyOrWatchRow->Lay(watch);
    const std::string addText =
        localization
            ? localization->LocalizeFormat("ID_AddX", {NumberFormatting::Format(energy.energyWithBonusAmount())})
            : "";
    if (m_WatchText) m_WatchText->SetText(addText);
    if (m_WatchAdIcon) m_WatchAdIcon->SetActive(watch);

    const bool unlimited = vip.hasUnlimitedEnergyRecharges();
    // Only the top edge moves, to -80 with unlimited recharges and to 0 otherwise; the right edge
    // keeps its value. The count of remaining buys is blanked in the same unlimited case.
    if (m_ButtonShadow)
        m_ButtonShadow->SetOffsetMax({m_ButtonShadow->offsetMax().x, unlimited ? kShadowTopWithUnlimited : 0});
    if (m_BuysRemaining)
        m_BuysRemaining->SetText(unlimited || !localization ? ""
                                                            : localization->LocalizeFormat(
                                                                  "ID_BuysRemainingX", {energy.buysRemainingString()}));

    // The hint at a VIP level with unlimited recharges appears only once no buys remain. In other
    // cases the level is 0, which hides the part.
    const int unlimitedLevel =
        energy.remainingBuys() == 0 ? vip.NextLevelIncrease(Engine::TypeOf<VipGuiBonusUnlimitedEnergyRecharge>()) : 0;
    if (m_VipPart) m_VipPart->SetActive(unlimitedLevel > 0);
    if (m_VipLevelText && localization && unlimitedLevel > 0)
        m_VipLevelText->SetText(localization->LocalizeFormat("ID_VipX", {unlimitedLevel}));

    if (m_BuyText) m_BuyText->SetText(addText);
    SetBuyButton();
}

void EnergyDialog::SetBuyButton() {
    // The widget gets the price to pay, the full pack price and the sale, which is null when none
    // runs.
    if (m_PriceAndSaleGui)
        m_PriceAndSaleGui->Initialize(m_PurchasePrice, m_EnergyManager->data()->energyPackCost(), m_Sale.get());
    if (m_SaleGui) {
        m_SaleGui->gameObject().SetActive(static_cast<bool>(m_Sale));
        // The badge takes the sale by reference, so it is filled only when there is one and is
        // otherwise just switched off.
        if (m_Sale) m_SaleGui->Initialize(*m_Sale, true);
    }
}

void EnergyDialog::SetEnergyLine() {
    if (!m_EnergyText || !localization) return;
    const auto& energy = *m_EnergyManager->data();
    const int32_t amount = energy.energyNumber();
    // Energy may stand above the maximum and still counts as full: 130 of 120 shows the amount
    // without a countdown, while 45 of 120 also shows the time to the next point.
    m_EnergyIsFull = amount >= m_MaxEnergyNumber;
    const std::string amountText = NumberFormatting::Format(amount) + "/" + NumberFormatting::Format(m_MaxEnergyNumber);
    if (m_EnergyIsFull) {
        m_EnergyText->SetText(localization->LocalizeFormat("ID_YouHaveXEnergy", {amountText}));
        return;
    }
    const auto seconds = static_cast<int>(energy.remainingTimeTillNextEnergy());
    m_EnergyText->SetText(localization->LocalizeFormat(
        "ID_YouHaveXEnergyPlusOneInY", {amountText, NumberFormatting::FormatTime(seconds, *localization)}));
}

void EnergyDialog::Update() {
    // A sale that ends while the dialog is open takes its price with it.
    if (m_Sale && !m_Sale->isActive()) {
        // Starting over looks the sale up again and recomputes the price, so the buy button no
        // longer charges the discount that has ended.
        Initialize();
        return;
    }
    if (m_CurrentDialogType != Type::AddEnergy) return;
    const auto& energy = *m_EnergyManager->data();
    // The line also turns to "full" when the last point arrives while the dialog is open.
    if (m_EnergyIsFull && energy.energyNumber() >= m_MaxEnergyNumber) return;
    const int64_t seconds = energy.remainingTimeTillNextEnergy();
    // Update runs far more often than the seconds change, so the text is built again only when the
    // number differs.
    if (seconds == m_ShownTime) return;
    m_ShownTime = seconds;
    SetEnergyLine();
}

void EnergyDialog::OnBuyClicked() {
    const auto& energy = *m_EnergyManager->data();
    // Without buys left the player is led to the VIP offer and nothing is charged. This comes
    // before the gold check, so nobody is sent to find gold for a pack that can't be bought.
    if (!energy.HasEnoughBuys()) {
        if (m_OutOfVipLevelGuiManager)
            m_OutOfVipLevelGuiManager->ShowOutOf(Engine::TypeOf<VipGuiBonusUnlimitedEnergyRecharge>(),
                                                 VipGuiBonus::UNLIMITED_ENERGY_RESET_NUMBER);
        return;
    }
    // Compares the wallet's hard currency with the stored price. When it falls short, the click
    // ends here, before the sound and the purchase.
    if (!FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr,
                                             m_Wallet->data(), CurrencyType::Hard, m_PurchasePrice))
        return;
    if (m_SoundsManager && m_EnergyBuySound) m_SoundsManager->PlayMenuSound(m_EnergyBuySound);
    // The sale's id goes along with the price it produced; a purchase at full price carries no id.
    m_EnergyManager->BuyEnergyPack(m_PurchasePrice,
                                   m_Sale ? std::optional<std::string>(m_Sale->saleId()) : std::nullopt);
    Close();
}

void EnergyDialog::OnWatchClicked() {
    // Only starts the ad. The dialog stays open until EnergyFromAdvertisementAdd reports the
    // energy, so an ad that brings none leaves the player here.
    if (m_AdvertisementManager) m_AdvertisementManager->WatchAd(EnergyManager::kAdPlacement);
}

void EnergyDialog::Close() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

}  // namespace Kelvo
