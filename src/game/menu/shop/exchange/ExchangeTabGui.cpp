/*
 * Runs a prize wheel whose spins are free or paid in hard currency and whose prize is soft
 * currency. OnSpinClicked starts the spin on the manager's data and sets the wheel turning; the
 * ReceivedReward event then leads through PresentReward, which stops the wheel on the prize, to
 * ShowReward. Initialize derives price, button, sales and hint from that shared data, and runs
 * again after a prize, a failed spin, an ended sale or a newly available free spin. A cancellation
 * source lets a tap cut the wheel's stop short.
 */
#include "game/menu/shop/exchange/ExchangeTabGui.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/exchange/ExchangeManager.h"
#include "game/liveops/exchange/ExchangeRarityGui.h"
#include "game/liveops/sales/Sale.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/menu/shop/exchange/ExchangeInfoDialog.h"
#include "game/menu/shop/exchange/SpinGuiLayer.h"
#include "game/menu/shop/exchange/SpinningRewardDialog.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/menu/widgets/sales/PriceAndSaleGui.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(ExchangeTabGui);

namespace {

// CreateSkipToken sets the skip deadline with this clock and SkipTapped compares against it, so
// both have to use the same one.
float RealNow() { return static_cast<float>(Engine::Time::realtimeSinceStartup()); }

// Works byte by byte, so "Rare" becomes "RARE". The bytes of a multi-byte UTF-8 character never
// fall between a and z, so an accented letter stays lower case but is not damaged.
std::string UpperCase(std::string text) {
    // The rarity names are plain letters; others pass unchanged.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void ExchangeTabGui::Describe(Engine::Type<ExchangeTabGui>& type) {
    using T = ExchangeTabGui;
    type.Name("Kelvo::ExchangeTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_InfoButton", &T::m_InfoButton)
        .Field("m_ResetTime", &T::m_ResetTime)
        .Field("m_BaseLayer", &T::m_BaseLayer)
        .Field("m_BucksTexture", &T::m_BucksTexture)
        .Field("m_BonusBucksSaleGui", &T::m_BonusBucksSaleGui)
        .Field("m_DiscountPriceSaleGui", &T::m_DiscountPriceSaleGui)
        .Field("m_Hint", &T::m_Hint)
        .Field("m_SpinButton", &T::m_SpinButton)
        .Field("m_SpinButtonBackground", &T::m_SpinButtonBackground)
        .Field("m_VipPart", &T::m_VipPart)
        .Field("m_VipLevelText", &T::m_VipLevelText)
        .Field("m_PriceAndSaleGui", &T::m_PriceAndSaleGui)
        .Field("m_NextFreeSpinTime", &T::m_NextFreeSpinTime)
        .Field("m_MinimumFullSpeedSpinTime", &T::m_MinimumFullSpeedSpinTime)
        .Field("m_SlowingDownTime", &T::m_SlowingDownTime)
        .Field("m_TurningSpeed", &T::m_TurningSpeed);
}

void ExchangeTabGui::Construct(Engine::Ref<ExchangeManager> exchangeManager, Engine::Ref<Wallet> wallet,
                               Engine::Ref<DialogCache> dialogCache, Engine::Ref<RewardManagerGui> rewardManager,
                               Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                               Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
                               Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVip,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_MenuTexturesLoader = std::move(texturesLoader.value);
    m_ExchangeManager = std::move(exchangeManager);
    m_Wallet = std::move(wallet);
    m_DialogCache = std::move(dialogCache);
    m_RewardManagerGui = std::move(rewardManager);
    m_GameModesUnlockManager = std::move(unlocks.value);
    m_SalesManager = std::move(salesManager.value);
    m_OutOfVipLevelGuiManager = std::move(outOfVip.value);
    // Without a menu the three dialog references stay null. The code that opens a dialog checks
    // both the reference and its Value() at the moment of use.
    if (menu.value) {
        m_ExchangeInfoDialog = menu.value->Reference<ExchangeInfoDialog>();
        m_SpinningRewardDialog = menu.value->Reference<SpinningRewardDialog>();
        m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
    }
}

void ExchangeTabGui::FirstInitialize() {
    GUIScreenTab::FirstInitialize();
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &ExchangeTabGui::OnInfoClicked);
    if (m_SpinButton) m_SpinButton->onClick.Add(this, &ExchangeTabGui::OnSpinClicked);
    if (m_BaseLayer) m_BaseLayer->FirstInitialize();
}

void ExchangeTabGui::OnDestroy() {
    if (m_InfoButton) m_InfoButton->onClick.RemoveAll(this);
    if (m_SpinButton) m_SpinButton->onClick.RemoveAll(this);
    m_CancellationSource.reset();
    GUIScreenTab::OnDestroy();
}

// Runs on show and again from Update, PresentReward, OnSpinFailed and OnFreeSpinAvailable, so
// whatever is added here must bear being repeated while the tab is open.
void ExchangeTabGui::Initialize() {
    GUIScreenTab::Initialize();
    const auto& data = *m_ExchangeManager->data();
    UpdateTime(data.timeTillMidnight(), true);
    if (m_BaseLayer) m_BaseLayer->Initialize();
    if (m_MenuTexturesLoader && m_BucksTexture)
        m_MenuTexturesLoader->SetTexture(RewardTypeGui::GetBigTextureName(RewardType::Soft), m_LoadedTexture,
                                         *m_BucksTexture);
    const bool free = data.canBeFreeSpin();
    // A free spin shows 0. During a paid spin the button keeps the cost of the spin under way, and
    // otherwise it shows the cost of the next one.
    const int32_t price = free ? 0 : data.spinning() ? data.previousSpinCost() : data.spinCost();
    const bool canSpin = free || data.CanSpin();
    SetHint(free);
    // Matches the early return in OnSpinClicked: no second spin starts while one is running.
    if (m_SpinButton) m_SpinButton->SetInteractable(!data.spinning());
    if (m_SpinButtonBackground)
        m_SpinButtonBackground->SetSprite(free ? "kelvo-menu-button-yellow"
                                               : "kelvo-menu-survivor-detail-ability-button");
    // Shown when there is neither a free spin nor a paid one left at this VIP level. The button
    // itself stays active, since a tap then leads to the dialog for the missing level.
    if (m_VipPart) m_VipPart->SetActive(!canSpin);
    if (!canSpin && m_VipLevelText && localization)
        m_VipLevelText->SetText(localization->LocalizeFormat("ID_VipX", {data.NextLevelCanSpin()}));
    // Has to come before the price, which reads the m_DiscountSale chosen here.
    SetSales();
    const float modifier = m_DiscountSale ? m_DiscountSale->modifier() : 1.0f;
    // A fraction is rounded up: a modifier of 0.75 on a price of 50 gives 37.5, so 38.
    // OnSpinClicked checks the wallet against this stored value and passes it to Spin, so the
    // player pays the price on display.
    m_PurchasePrice = static_cast<int32_t>(std::ceil(modifier * static_cast<float>(price)));
    if (m_PriceAndSaleGui) m_PriceAndSaleGui->Initialize(m_PurchasePrice, price, m_DiscountSale.get());
    UpdateFreeSpinTime(data.secondsTillNextFreeSpin(), true);
    if (m_NextFreeSpinTime) {
        // Both layouts are written out, so that the wide centred one comes back when a sale ends
        // while the tab is open. The height is left as it was.
        const bool sales = m_BonusSale || m_DiscountSale;
        auto& rect = m_NextFreeSpinTime->rectTransform();
        rect.SetSizeDelta({sales ? 320.0f : 600.0f, rect.sizeDelta().y});
        m_NextFreeSpinTime->SetAlignment(
            sales ? Engine::HorizontalAlignment::Left : Engine::HorizontalAlignment::Center,
            Engine::VerticalAlignment::Middle);
    }
    if (data.spinning()) {
        // Shown again during a spin: the wheel turns on until the prize is in.
        CreateSkipToken();
        // The fresh token matters because OnDisable cancelled the previous one; with a cancelled
        // token PresentReward would jump to the end state instead of letting the wheel slow down.
        if (m_BaseLayer) m_BaseLayer->StartSpin(m_TurningSpeed);
    }
    ShowInfo();
}

void ExchangeTabGui::SetSales() {
    using Sales::SaleBonusType;
    // Both sales are fetched anew on each Initialize, and a null one hides its label below.
    m_BonusSale = m_SalesManager ? m_SalesManager->GetSale(SaleBonusType::BucksWheelBonus) : nullptr;
    m_DiscountSale = m_SalesManager ? m_SalesManager->GetSale(SaleBonusType::BucksWheelDiscount) : nullptr;
    if (m_BonusBucksSaleGui) {
        m_BonusBucksSaleGui->gameObject().SetActive(static_cast<bool>(m_BonusSale));
        if (m_BonusSale) m_BonusBucksSaleGui->Initialize(*m_BonusSale, true);
    }
    if (m_DiscountPriceSaleGui) {
        m_DiscountPriceSaleGui->gameObject().SetActive(static_cast<bool>(m_DiscountSale));
        if (m_DiscountSale) m_DiscountPriceSaleGui->Initialize(*m_DiscountSale, true);
    }
}

void ExchangeTabGui::ShowInfo() {
    const auto unlocks = m_GameModesUnlockManager ? m_GameModesUnlockManager->data() : nullptr;
    if (!unlocks || unlocks->exchangeInfoShown()) return;
    // Marked before the dialog opens, so the repeated runs of Initialize do not open it again.
    // Without unlock records the explanation opens from the info button alone.
    unlocks->exchangeInfoShown(true);
    OnInfoClicked();
}

void ExchangeTabGui::OnInfoClicked() {
    if (auto dialog = m_ExchangeInfoDialog ? m_ExchangeInfoDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void ExchangeTabGui::SetHint(bool free) {
    if (!m_Hint || !localization) return;
    int32_t spins = 0;
    ExchangeRarity rarity = ExchangeRarity::Common;
    if (free) {
        m_Hint->SetText(localization->Localize("ID_SpinWheelForFree"));
    } else if (m_ExchangeManager->data()->AnyHint(spins, rarity)) {
        // AnyHint has filled spins and rarity by now; they are its output arguments.
        const std::string name = UpperCase(localization->Localize(ExchangeRarityGui::GetLocalizationName(rarity)));
        m_Hint->SetText(
            localization->LocalizeFormat("ID_ExchangeHint", {ExchangeRarityGui::GetStringColor(rarity), name, spins}));
    } else {
        // Clears a hint left from an earlier spin.
        m_Hint->SetText(std::string());
    }
}

void ExchangeTabGui::UpdateTime(int seconds, bool forced) {
    const int unit = Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    // The check on unit avoids a division by zero. With a unit of 3600, 5400 seconds count as 1,
    // and the text stays until that count changes or the call is forced.
    const int shown = unit > 0 ? seconds / unit : seconds;
    if (!forced && shown == m_ShownTime) return;
    m_ShownTime = shown;
    if (m_ResetTime && localization)
        m_ResetTime->SetText(localization->LocalizeFormat(
            "ID_ExchangeResetsInX", {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *localization)}));
}

// Works like UpdateTime, with one more state: a count of 0 means the label is empty.
void ExchangeTabGui::UpdateFreeSpinTime(int seconds, bool forced) {
    if (!m_NextFreeSpinTime) return;
    if (seconds <= 0) {
        // Once the label has been cleared, later frames return here instead of setting the empty
        // text again.
        if (!forced && m_FreeSpinTime == 0) return;
        m_FreeSpinTime = 0;
        m_NextFreeSpinTime->SetText(std::string());
        return;
    }
    const int unit = Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    const int shown = unit > 0 ? seconds / unit : seconds;
    if (!forced && shown == m_FreeSpinTime) return;
    m_FreeSpinTime = shown;
    if (localization)
        m_NextFreeSpinTime->SetText(localization->LocalizeFormat(
            "ID_NextFreeSpinInX", {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *localization)}));
}

void ExchangeTabGui::Update() {
    const auto& data = *m_ExchangeManager->data();
    UpdateTime(data.timeTillMidnight(), false);
    UpdateFreeSpinTime(data.secondsTillNextFreeSpin(), false);
    // A sale that runs out on screen leaves m_PurchasePrice and the labels outdated, so the whole
    // tab is set up again. The return leaves the tap check to the next frame.
    if ((m_BonusSale && !m_BonusSale->isActive()) || (m_DiscountSale && !m_DiscountSale->isActive())) {
        Initialize();
        return;
    }
    if (SkipTapped()) CancelSkip();
}

bool ExchangeTabGui::SkipTapped() const {
    // Touches before the deadline are ignored, so the release of the tap that started the spin is
    // not taken for a wish to skip it.
    if (RealNow() < m_IgnoreClicksTill || Engine::InputSystem::touchCount() < 1) return false;
    return Engine::InputSystem::GetTouch(0).phase == Engine::TouchPhase::Ended;
}

void ExchangeTabGui::CreateSkipToken() {
    // The old source is cancelled before it is replaced, so a stop still waiting on its token is
    // let go rather than left behind.
    CancelSkip();
    m_CancellationSource.emplace();
    m_IgnoreClicksTill = RealNow() + SKIP_POSSIBLE_AFTER;
}

void ExchangeTabGui::CancelSkip() {
    // May be called at any time: with no source, or one already cancelled, nothing happens.
    if (m_CancellationSource && !m_CancellationSource->IsCancellationRequested()) m_CancellationSource->Cancel();
}

void ExchangeTabGui::OnSpinClicked() {
    auto& data = *m_ExchangeManager->data();
    if (data.spinning()) return;
    // The free spin is tested first, since it needs neither gold nor a paid spin left at the VIP
    // level.
    if (data.canBeFreeSpin()) {
        data.FreeSpin();
    } else if (!data.CanSpin()) {
        if (m_OutOfVipLevelGuiManager)
            m_OutOfVipLevelGuiManager->ShowOutOf(Engine::TypeOf<VipGuiBonusDailySpins>(),
                                                 VipGuiBonus::DAILY_SPINS_NUMBER);
        // This return and the one after the currency dialog leave the wheel still and the button
        // active, so the player can try again.
        return;
    } else if (m_Wallet->data()->GetCurrency(CurrencyType::Hard) < m_PurchasePrice) {
        // The shortage is stored in the cache before the dialog opens. It is measured against the
        // discounted price.
        m_DialogCache->SetNotEnoughCurrency(
            m_Wallet->data()->CreateNotEnoughCurrency(CurrencyType::Hard, m_PurchasePrice));
        if (auto dialog = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr) dialog->ShowDialog();
        return;
    } else {
        // Turns an absent sale into nullopt. Spin takes the discount's id first and the bonus's id
        // second.
        const auto id = [](const Engine::Ref<Sales::Sale>& sale) {
            return sale ? std::optional<std::string>(sale->saleId()) : std::nullopt;
        };
        data.Spin(m_PurchasePrice, id(m_DiscountSale), id(m_BonusSale));
    }
    // Stays off until a later Initialize finds that the spin is over.
    if (m_SpinButton) m_SpinButton->SetInteractable(false);
    // The token has to exist before the prize arrives. A tap made before then cancels it, and
    // PresentReward goes straight to the end state.
    CreateSkipToken();
    if (m_BaseLayer) m_BaseLayer->StartSpin(m_TurningSpeed);
}

// An event handler cannot await, so the task is started and left to run on its own.
void ExchangeTabGui::OnReceivedReward() { PresentReward().Forget(); }

Engine::Task<> ExchangeTabGui::PresentReward() {
    // Holds a ref to the tab for as long as the task runs, because this is used again after each
    // wait.
    Engine::Ref<ExchangeTabGui> self(this);
    auto& data = *m_ExchangeManager->data();
    const int reward = data.softReward();
    // A prize can arrive with no source in place, as after an earlier one was reset, and the next
    // line needs one.
    if (!m_CancellationSource) CreateSkipToken();
    const Engine::CancellationToken token = m_CancellationSource->Token();
    if (m_BaseLayer && !token.IsCancellationRequested())
        co_await m_BaseLayer->StopSpinAsync(reward, m_MinimumFullSpeedSpinTime, m_SlowingDownTime, m_TurningSpeed,
                                            token);
    // Covers a skip before the stop began as well as one during it: either way the wheel is put on
    // the prize at once.
    if (m_BaseLayer && token.IsCancellationRequested()) m_BaseLayer->SetEndState(reward);
    m_CancellationSource.reset();
    // If the tab was hidden during the stop, OnDisable has already shown the reward and ShowReward
    // has cleared this flag. Without the check the same prize would be presented twice.
    if (!data.claiming()) co_return;
    ShowReward();
    // Once the reward dialog closes, the tab shows the next spin.
    co_await Engine::Wait::Until([this] { return !isActiveAndEnabled() || m_GuiModule->isDialogInIdleState(); });
    // Two waits are needed: the first lasts until the dialog has settled, this one until it leaves
    // that state. This wait alone could pass before the dialog had opened. Hiding the tab ends
    // both, and the next show runs Initialize by itself.
    co_await Engine::Wait::Until([this] { return !isActiveAndEnabled() || !m_GuiModule->isDialogInIdleState(); });
    if (isActiveAndEnabled()) Initialize();
}

void ExchangeTabGui::ShowReward() {
    auto& data = *m_ExchangeManager->data();
    // The rewards are handed over before the dialog opens. Without localization the raw text id
    // serves as the title.
    m_RewardManagerGui->SetRewards({data.prize()},
                                   localization ? localization->Localize("ID_SpinReward") : "ID_SpinReward");
    if (auto dialog = m_SpinningRewardDialog ? m_SpinningRewardDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
    else
        m_RewardManagerGui->ClaimRewardsLocally();
    // Marks the prize as presented. PresentReward and OnDisable both look at this flag, so
    // whichever comes second leaves the prize alone.
    data.SetClaiming(false);
}

void ExchangeTabGui::OnSpinFailed() {
    // Nothing was won: the wheel stops where it is and the tab shows the state the server left.
    CancelSkip();
    // Cancelling first releases a stop in progress; dropping the source then makes the next spin
    // start with a new one.
    m_CancellationSource.reset();
    if (m_BaseLayer) m_BaseLayer->Initialize();
    Initialize();
}

void ExchangeTabGui::OnFreeSpinAvailable() {
    const auto& data = *m_ExchangeManager->data();
    // During a spin or a claim, Initialize would also reset the wheel layer. The refresh can wait,
    // since PresentReward runs Initialize once the reward dialog has closed.
    if (!data.spinning() && !data.claiming()) Initialize();
}

void ExchangeTabGui::ConnectEvents() {
    GUIScreenTab::ConnectEvents();
    m_ExchangeManager->data()->ReceivedReward.Add(this, &ExchangeTabGui::OnReceivedReward);
    m_ExchangeManager->data()->SpinFailed.Add(this, &ExchangeTabGui::OnSpinFailed);
    m_ExchangeManager->FreeSpinAvailable.Add(this, &ExchangeTabGui::OnFreeSpinAvailable);
    m_Connected = true;
}

void ExchangeTabGui::DisconnectEvents() {
    // The flag is cleared as it is tested, so a second call without a new connect removes nothing
    // and only reaches the base class.
    if (std::exchange(m_Connected, false)) {
        m_ExchangeManager->data()->ReceivedReward.RemoveAll(this);
        m_ExchangeManager->data()->SpinFailed.RemoveAll(this);
        m_ExchangeManager->FreeSpinAvailable.RemoveAll(this);
    }
    GUIScreenTab::DisconnectEvents();
}

void ExchangeTabGui::OnDisable() {
    GUIScreenTab::OnDisable();
    if (m_MenuTexturesLoader && m_BucksTexture && !m_LoadedTexture.empty())
        m_MenuTexturesLoader->SetTexture({}, m_LoadedTexture, *m_BucksTexture);
    // A prize that arrived while the wheel was stopping is shown at once.
    if (m_ExchangeManager->data()->claiming()) ShowReward();
    // Comes after ShowReward has cleared the claiming flag, so that a PresentReward released by
    // the cancellation ends at its check of that flag.
    CancelSkip();
}

}  // namespace Kelvo
