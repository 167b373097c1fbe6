/*
 * Offers a restock of the current store for hard currency or, where the store allows it, by
 * watching an ad. Initialize reads the store from the dialog cache and picks a layout with one
 * button or two; the cost comes from the store, while the remaining allowance comes from
 * StoresManager. A tap tests allowance and wallet again before it buys and closes. OnDisable drops
 * the store, so the handlers treat a missing store as nothing to restock.
 */
#include "game/menu/shop/stores/StoreRestockDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/store/IStoreData.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/menu/widgets/sales/PriceAndSaleGui.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(StoreRestockDialog);

namespace {
// Widths of the button section, with the ad button beside the currency button and without it.
constexpr float kWithAdWidth = 1020, kAloneWidth = 610;
}  // namespace

void StoreRestockDialog::Describe(Engine::Type<StoreRestockDialog>& type) {
    using D = StoreRestockDialog;
    type.Name("Kelvo::StoreRestockDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_IconImage", &D::m_IconImage)
        .Field("m_ButtonSectionRectTransform", &D::m_ButtonSectionRectTransform)
        .Field("m_RestocksRemaining", &D::m_RestocksRemaining)
        .Field("m_OneButtonPart", &D::m_OneButtonPart)
        .Field("m_RestockButton", &D::m_RestockButton)
        .Field("m_SpentRestockButton", &D::m_SpentRestockButton)
        .Field("m_VipPart", &D::m_VipPart)
        .Field("m_VipLevelText", &D::m_VipLevelText)
        .Field("m_PriceAndSaleGui", &D::m_PriceAndSaleGui)
        .Field("m_TwoButtonPart", &D::m_TwoButtonPart)
        .Field("m_RestockWithAdButton", &D::m_RestockWithAdButton)
        .Field("m_WatchAdIcon", &D::m_WatchAdIcon)
        .Field("m_InstantAdIcon", &D::m_InstantAdIcon)
        .Field("m_RestockButtonHard", &D::m_RestockButtonHard)
        .Field("m_SpentRestockButtonHard", &D::m_SpentRestockButtonHard)
        .Field("m_VipPartHard", &D::m_VipPartHard)
        .Field("m_VipLevelTextHard", &D::m_VipLevelTextHard)
        .Field("m_PriceAndSaleGuiHard", &D::m_PriceAndSaleGuiHard)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_DarkZoneStoreRestockSound", &D::m_DarkZoneStoreRestockSound);
}

// The first four services are required and used without a null test; the optional ones are tested
// before each use.
void StoreRestockDialog::Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<StoresManager> storesManager,
                                   Engine::Ref<Wallet> wallet, Engine::Ref<VipManager> vipManager,
                                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                                   Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevelGuiManager,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DialogCache = std::move(dialogCache);
    m_StoresManager = std::move(storesManager);
    m_Wallet = std::move(wallet);
    m_VipManager = std::move(vipManager);
    m_AdvertisementManager = std::move(advertisementManager.value);
    m_OutOfVipLevelGuiManager = std::move(outOfVipLevelGuiManager.value);
    m_TexturesLoader = std::move(texturesLoader.value);
    m_Sounds = std::move(sounds.value);
    m_Localization = std::move(localization.value);
    // Only the reference is kept here; the dialog behind it is resolved at the tap in OnRestock.
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

void StoreRestockDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // A spent button still leads to the VIP level that allows more restocks.
    for (const auto& button : {m_RestockButton, m_RestockButtonHard, m_SpentRestockButton, m_SpentRestockButtonHard})
        if (button) button->onClick.Add(this, &StoreRestockDialog::OnRestock);
    if (m_RestockWithAdButton) m_RestockWithAdButton->onClick.Add(this, &StoreRestockDialog::OnRestockWithAd);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &StoreRestockDialog::OnClose);
}

// Sets the dialog up anew for the store in the cache, which the opener must have put there.
void StoreRestockDialog::Initialize() {
    GUIDialog::Initialize();
    m_IStoreData = m_DialogCache->storeData();
    if (m_TexturesLoader && m_IconImage)
        m_TexturesLoader->SetTexture(m_DialogCache->storeBigIcon(), m_LoadedTexture, *m_IconImage);
    // Returning here leaves layout, price and texts as they were. The buttons stay harmless, as
    // both restock handlers test m_IStoreData.
    if (!m_IStoreData) {
        Engine::Log::Error("Showing null store data");
        return;
    }
    const bool withAd = m_IStoreData->canRestockWithAdv();
    // Kept for the whole showing: the amount displayed is the one OnRestock later tests and
    // charges, even if the store's cost changes meanwhile.
    m_PurchasePrice = m_IStoreData->storeRestockCost();
    // Only the width follows the layout, 1020 with the ad button and 610 without; the height is
    // kept.
    if (m_ButtonSectionRectTransform)
        m_ButtonSectionRectTransform->SetSizeDelta(
            {withAd ? kWithAdWidth : kAloneWidth, m_ButtonSectionRectTransform->sizeDelta().y});
    if (m_OneButtonPart) m_OneButtonPart->SetActive(!withAd);
    if (m_TwoButtonPart) m_TwoButtonPart->SetActive(withAd);
    ShowGoldOrSpent();
    // Only the hint and the price of the layout just switched on are filled.
    ShowVipHint(withAd ? m_VipPartHard.get() : m_VipPart.get(),
                withAd ? m_VipLevelTextHard.get() : m_VipLevelText.get());
    if (const auto price = withAd ? m_PriceAndSaleGuiHard : m_PriceAndSaleGui)
        price->Initialize(m_PurchasePrice, m_PurchasePrice, nullptr);
    // Without an advertisement manager this is false and the watch icon is shown.
    const bool instant = m_AdvertisementManager && m_AdvertisementManager->isInstantAds();
    if (m_WatchAdIcon) m_WatchAdIcon->SetActive(!instant);
    if (m_InstantAdIcon) m_InstantAdIcon->SetActive(instant);
    ShowRestocksLeft();
}

// Shows from which VIP level more restocks are allowed. With 0 restocks left and a next increase
// at level 5, the hint appears with 5; with 2 left the level is -1 and the hint is hidden.
void StoreRestockDialog::ShowVipHint(Engine::GameObject* vipPart, Engine::Text* vipLevelText) const {
    if (!vipPart) return;
    // Only with the allowance exactly used up: an unlimited one reports -1.
    const int32_t level = m_StoresManager->remainingRestocks() == 0
                              ? m_VipManager->data()->NextLevelIncrease(Engine::TypeOf<VipGuiBonusStoreRestock>())
                              : -1;
    // A result of 0 or less also means there is no level to point to, so an older hint is switched
    // off here.
    vipPart->SetActive(level > 0);
    if (level > 0 && vipLevelText && m_Localization)
        vipLevelText->SetText(Tarnwick::Core::CompositeFormat::Format(m_Localization->Localize("ID_VipX"), {level}));
}

// Each layout has a normal and a spent button, and exactly one of the pair is active. Both layouts
// are updated together, so this need not know which one is showing.
void StoreRestockDialog::ShowGoldOrSpent() {
    const bool spent = !m_StoresManager->canRestockWithCurrency();
    for (const auto& button : {m_RestockButton, m_RestockButtonHard})
        if (button) button->gameObject().SetActive(!spent);
    for (const auto& button : {m_SpentRestockButton, m_SpentRestockButtonHard})
        if (button) button->gameObject().SetActive(spent);
}

void StoreRestockDialog::ShowRestocksLeft() {
    if (!m_RestocksRemaining || !m_Localization) return;
    m_RestocksRemaining->SetText(
        m_StoresManager->isUnlimited()
            ? m_Localization->Localize("ID_UnlimitedRestocksActive")
            : Tarnwick::Core::CompositeFormat::Format(m_Localization->Localize("ID_RestocksLeftX"),
                                                      {m_StoresManager->storeRestocksRemainingString()}));
}

// Handles the normal and the spent buttons of both layouts, so it asks for the allowance itself
// instead of relying on which button was tapped.
void StoreRestockDialog::OnRestock() {
    if (!m_IStoreData) return;
    // With the allowance used up, the tap leads to the VIP explanation, nothing is bought and this
    // dialog stays open.
    if (!m_StoresManager->canRestockWithCurrency()) {
        if (m_OutOfVipLevelGuiManager)
            m_OutOfVipLevelGuiManager->ShowOutOf(Engine::TypeOf<VipGuiBonusStoreRestock>(),
                                                 VipGuiBonus::STORE_RESTOCK_NUMBER);
        return;
    }
    // On a shortfall the find-currency dialog takes over and this one stays open, so the player
    // can return to the same offer.
    if (!FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr,
                                             m_Wallet->data(), CurrencyType::Hard, m_PurchasePrice))
        return;
    // Reached only once allowance and wallet have both passed, so the sound is not heard for a
    // refused tap.
    if (m_Sounds && m_DarkZoneStoreRestockSound) m_Sounds->PlayMenuSound(m_DarkZoneStoreRestockSound);
    m_IStoreData->BuyStoreRestock(m_PurchasePrice);
    // Closing comes after the purchase because OnDisable clears m_IStoreData.
    OnClose();
}

// Needs neither the currency allowance nor the wallet test. The dialog closes even without a
// store.
void StoreRestockDialog::OnRestockWithAd() {
    if (m_IStoreData) m_IStoreData->WatchAddForRestock();
    OnClose();
}

void StoreRestockDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

// Ad state can change while the dialog is open, so it listens for updates; DisconnectEvents must
// remove the same handler.
void StoreRestockDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.Add(this, &StoreRestockDialog::OnAdStateUpdate);
}

// Undoes ConnectEvents in reverse order, its own handler first and the base class last.
void StoreRestockDialog::DisconnectEvents() {
    if (m_AdvertisementManager)
        m_AdvertisementManager->AdStateUpdate.Remove(this, &StoreRestockDialog::OnAdStateUpdate);
    GUIDialog::DisconnectEvents();
}

void StoreRestockDialog::OnDisable() {
    // Passes the same m_LoadedTexture that Initialize used, so the loader knows which texture was
    // set on the icon.
    if (m_TexturesLoader && m_IconImage) m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_IconImage);
    m_IStoreData = nullptr;
    GUIDialog::OnDisable();
}

// The list must cover the buttons FirstInitialize attached to; one left out could call into a
// destroyed dialog.
void StoreRestockDialog::OnDestroy() {
    for (const auto& button : {m_RestockButton, m_RestockButtonHard, m_SpentRestockButton, m_SpentRestockButtonHard,
                               m_RestockWithAdButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
