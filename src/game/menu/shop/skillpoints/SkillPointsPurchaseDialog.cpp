/*
 * Offers a refill of the hero skill points for hard currency, or for an advertisement when one is
 * available. Initialize fills the dialog from the skill-points data and fixes the price with the
 * current sale; Update then refreshes the countdown and runs Initialize again when the sale ends.
 * A click on buy must pass the limit of buys and the wallet before it reaches
 * HeroSkillPointsManager. The buy itself does not close the dialog: the data's change event does
 * so once the points reach the maximum.
 */
#include "game/menu/shop/skillpoints/SkillPointsPurchaseDialog.h"

#include <cmath>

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
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/sales/Sale.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/menu/widgets/BuyOrWatchRow.h"
#include "game/menu/widgets/sales/PriceAndSaleGui.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(SkillPointsPurchaseDialog);

namespace {
using Tarnwick::Core::NumberFormatting;
constexpr const char* kPicture = "kelvo-menu-card-skill-points-big";
}  // namespace

void SkillPointsPurchaseDialog::Describe(Engine::Type<SkillPointsPurchaseDialog>& type) {
    using D = SkillPointsPurchaseDialog;
    type.Name("Kelvo::SkillPointsPurchaseDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Picture", &D::m_Picture)
        .Field("m_QuestionText", &D::m_QuestionText)
        .Field("m_DescriptionText", &D::m_DescriptionText)
        .Field("m_BuyOrWatchRow", &D::m_BuyOrWatchRow)
        .Field("m_BuyButton", &D::m_BuyButton)
        .Field("m_BuyText", &D::m_BuyText)
        .Field("m_PriceAndSaleGui", &D::m_PriceAndSaleGui)
        .Field("m_SaleGui", &D::m_SaleGui)
        .Field("m_WatchButton", &D::m_WatchButton)
        .Field("m_WatchText", &D::m_WatchText)
        .Field("m_WatchAdIcon", &D::m_WatchAdIcon)
        .Field("m_InstantAdIcon", &D::m_InstantAdIcon)
        .Field("m_BuysRemaining", &D::m_BuysRemaining)
        .Field("m_VipPart", &D::m_VipPart)
        .Field("m_VipLevelText", &D::m_VipLevelText)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_PurchaseSound", &D::m_PurchaseSound);
}

// The first three are plain references and must be supplied, since the dialog reads their data
// without a test. The optional ones may be null and are tested before use.
void SkillPointsPurchaseDialog::Construct(
    Engine::Ref<HeroSkillPointsManager> skillPoints, Engine::Ref<Wallet> wallet, Engine::Ref<VipManager> vipManager,
    Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
    Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
    Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevelGuiManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
    Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_SkillPoints = std::move(skillPoints);
    m_Wallet = std::move(wallet);
    m_VipManager = std::move(vipManager);
    m_SalesManager = std::move(salesManager.value);
    m_AdvertisementManager = std::move(advertisementManager.value);
    m_OutOfVipLevelGuiManager = std::move(outOfVipLevelGuiManager.value);
    m_TexturesLoader = std::move(texturesLoader.value);
    m_Sounds = std::move(sounds.value);
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

// Rounds up, so a fraction is charged as a whole unit: 99 at a modifier of 0.5 gives 49.5 and
// costs 50. A modifier of 1 returns the cost itself up to 16,777,216, beyond which a float cannot
// hold every whole number.
int32_t SkillPointsPurchaseDialog::PriceUnderSale(int32_t cost, float modifier) {
    // In 32-bit floats, as the price was always figured: 150 x 0.8 is 120, not 121.
    return static_cast<int32_t>(std::ceil(static_cast<float>(cost) * modifier));
}

// Clicks are hooked up here rather than in Initialize, which Update can run again and which would
// then add the listeners a second time.
void SkillPointsPurchaseDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_BuyButton) m_BuyButton->onClick.Add(this, &SkillPointsPurchaseDialog::OnBuyClicked);
    if (m_WatchButton) m_WatchButton->onClick.Add(this, &SkillPointsPurchaseDialog::OnWatchClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &SkillPointsPurchaseDialog::OnCloseClicked);
}

void SkillPointsPurchaseDialog::Initialize() {
    GUIDialog::Initialize();
    if (m_TexturesLoader && m_Picture) m_TexturesLoader->SetTexture(kPicture, m_LoadedTexture, *m_Picture);
    const auto& data = *m_SkillPoints->data();
    // Set before UpdateTime, whose text shows the maximum. That call is forced because a reopened
    // dialog may find the same number of seconds as last time and would keep its old text.
    m_MaxSkillPoints = data.maxSkillPoints();
    UpdateTime(true);
    if (m_QuestionText && localization)
        m_QuestionText->SetText(localization->LocalizeFormat("ID_DoYouWantToAddXSkillPoints",
                                                             {NumberFormatting::Format(m_MaxSkillPoints)}));
    InitializeBottom();
}

// Update calls this each frame, but the text is rebuilt only when the number of seconds changes:
// if 59 was shown, another 59 returns early and 58 is formatted anew.
void SkillPointsPurchaseDialog::UpdateTime(bool forced) {
    const int64_t seconds = m_SkillPoints->data()->remainingTimeTillNextSkillPoint();
    if (!forced && seconds == m_ShownTime) return;
    m_ShownTime = seconds;
    UpdateInfo();
}

// With 7 points of 20 the text shows 7/20, the 7 coloured by rich-text markup. When the points are
// full there is no next one to wait for, so the time is left out.
void SkillPointsPurchaseDialog::UpdateInfo() {
    const auto& data = *m_SkillPoints->data();
    if (!m_DescriptionText || !localization) return;
    const std::string points = "<color=#3FFFFC>" + NumberFormatting::Format(data.skillPoints()) + "</color>/" +
                               NumberFormatting::Format(m_MaxSkillPoints);
    m_DescriptionText->SetText(
        data.isFull() ? localization->LocalizeFormat("ID_YouHaveXSkillPoints", {points})
                      : localization->LocalizeFormat(
                            "ID_SkillPointsPurchaseDialogDescription",
                            {points, NumberFormatting::FormatTime(static_cast<int>(m_ShownTime), *localization)}));
}

void SkillPointsPurchaseDialog::InitializeBottom() {
    const auto& data = *m_SkillPoints->data();
    const int32_t buysLeft = data.buysRemaining();
    // One failing condition, such as no buys left while an ad is ready, turns the ad choice off.
    const bool withAd =
        m_AdvertisementManager && m_AdvertisementManager->isAdAvailable() && data.canWatchAd() && buysLeft > 0;
    if (m_BuyOrWatchRow) m_BuyOrWatchRow->Lay(withAd);
    const std::string add =
        localization ? localization->LocalizeFormat("ID_AddX", {NumberFormatting::Format(m_MaxSkillPoints)}) : "";
    if (m_BuyText) m_BuyText->SetText(add);
    if (m_WatchText) m_WatchText->SetText(add);
    const bool instant = m_AdvertisementManager && m_AdvertisementManager->isInstantAds();
    // At most one icon shows: with an ad on offer the instant flag picks which, and without one
    // both are hidden.
    if (m_WatchAdIcon) m_WatchAdIcon->SetActive(withAd && !instant);
    if (m_InstantAdIcon) m_InstantAdIcon->SetActive(withAd && instant);
    if (m_BuysRemaining && localization)
        m_BuysRemaining->SetText(data.isUnlimited() ? localization->Localize("ID_UnlimitedBuysActive")
                                                    : localization->LocalizeFormat("ID_BuysRemainingX", {buysLeft}));
    ShowVipHint(buysLeft);
    // No sale counts as a modifier of 1. A pack of 150 at 0.8 gives an m_PurchasePrice of 120, and
    // the price widget receives both numbers. The result is kept because OnBuyClicked charges this
    // same figure, the one the player saw.
    m_Sale = m_SalesManager ? m_SalesManager->GetSale(Sales::SaleBonusType::SkillPointsRefillDiscount) : nullptr;
    m_PurchasePrice = PriceUnderSale(data.skillPointsPackCost(), m_Sale ? m_Sale->modifier() : 1.f);
    if (m_PriceAndSaleGui) m_PriceAndSaleGui->Initialize(m_PurchasePrice, data.skillPointsPackCost(), m_Sale.get());
    if (!m_SaleGui) return;
    m_SaleGui->gameObject().SetActive(static_cast<bool>(m_Sale));
    if (m_Sale) m_SaleGui->Initialize(*m_Sale, true);
}

// Asks for a level only when no buys are left; otherwise the level is 0, which hides the hint.
void SkillPointsPurchaseDialog::ShowVipHint(int32_t buysLeft) {
    const int level =
        buysLeft < 1 ? m_VipManager->data()->NextLevelIncrease(Engine::TypeOf<VipGuiBonusDailySkillPointsRefill>()) : 0;
    if (m_VipPart) m_VipPart->SetActive(level > 0);
    if (m_VipLevelText && localization && level > 0)
        m_VipLevelText->SetText(localization->LocalizeFormat("ID_VipX", {level}));
}

// The limit of buys is checked first, so a player who has none left is pointed to the VIP levels
// instead of being asked for currency.
void SkillPointsPurchaseDialog::OnBuyClicked() {
    if (!m_SkillPoints->data()->HasEnoughBuys()) {
        if (m_OutOfVipLevelGuiManager)
            m_OutOfVipLevelGuiManager->ShowOutOf(Engine::TypeOf<VipGuiBonusDailySkillPointsRefill>(),
                                                 VipGuiBonus::DAILY_SKILLS_REFILL_NUMBER);
        return;
    }
    if (!FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr,
                                             m_Wallet->data(), CurrencyType::Hard, m_PurchasePrice))
        return;
    if (m_Sounds && m_PurchaseSound) m_Sounds->PlayMenuSound(m_PurchaseSound);
    // The sale's id goes along with the price it produced; without a sale it is nullopt.
    m_SkillPoints->BuySkillPointsPack(m_PurchasePrice,
                                      m_Sale ? std::optional<std::string>(m_Sale->saleId()) : std::nullopt);
}

void SkillPointsPurchaseDialog::OnWatchClicked() {
    if (m_AdvertisementManager) m_AdvertisementManager->WatchAd(kAdPlacement);
}

void SkillPointsPurchaseDialog::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// A change short of the maximum leaves the dialog open: with a maximum of 20, an amount of 19 does
// nothing and 20 closes it.
void SkillPointsPurchaseDialog::OnHeroSkillPointsChanged(int32_t amount) {
    if (amount == m_MaxSkillPoints) OnCloseClicked();
}

void SkillPointsPurchaseDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_AdvertisementManager)
        m_AdvertisementManager->AdStateUpdate.Add(this, &SkillPointsPurchaseDialog::OnAdStateUpdated);
    m_SkillPoints->data()->HeroSkillPointsChanged.Add(this, &SkillPointsPurchaseDialog::OnHeroSkillPointsChanged);
}

// Takes off what ConnectEvents added, so a dialog opened again does not receive an event twice.
void SkillPointsPurchaseDialog::DisconnectEvents() {
    if (m_AdvertisementManager)
        m_AdvertisementManager->AdStateUpdate.Remove(this, &SkillPointsPurchaseDialog::OnAdStateUpdated);
    m_SkillPoints->data()->HeroSkillPointsChanged.Remove(this, &SkillPointsPurchaseDialog::OnHeroSkillPointsChanged);
    GUIDialog::DisconnectEvents();
}

// Initialize fetches the sale anew, so m_Sale, the price and the sale widgets change together.
void SkillPointsPurchaseDialog::Update() {
    UpdateTime(false);
    // A sale that ends while the dialog is open gives the normal price back at once.
    if (m_Sale && !m_Sale->isActive()) Initialize();
}

// The counterpart of the SetTexture call in Initialize, on the same handle and picture but without
// a texture name.
void SkillPointsPurchaseDialog::OnDisable() {
    if (m_TexturesLoader && m_Picture) m_TexturesLoader->SetTexture({}, m_LoadedTexture, *m_Picture);
    GUIDialog::OnDisable();
}

void SkillPointsPurchaseDialog::OnDestroy() {
    for (const auto& button : {m_BuyButton, m_WatchButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
