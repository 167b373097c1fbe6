/*
 * Fills the cover of a closed category and passes on the purchase that opens it for today.
 * Construct has to deliver the services before Initialize, which returns early without the manager
 * or the localization. Initialize writes the texts, stores the unlock cost in m_UnlockPrice and
 * connects the button. A tap then works with that stored category and price.
 */
#include "game/modes/zones/gui/DailyOpsCategoryLockedGui.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/wallet/CurrencyType.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/gui/DailyOpsGui.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsCategoryLockedGui);

namespace {

constexpr float kPriceSpace = 15;

}  // namespace

void DailyOpsCategoryLockedGui::Describe(Engine::Type<DailyOpsCategoryLockedGui>& type) {
    using L = DailyOpsCategoryLockedGui;
    type.Name("Kelvo::DailyOpsCategoryLockedGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &DailyOpsCategoryLockedGui::m_CanvasGroup)
        .Field("m_Description", &L::m_Description)
        .Field("m_Hint", &L::m_Hint)
        .Field("m_CurrencyIcon", &L::m_CurrencyIcon)
        .Field("m_Price", &L::m_Price)
        .Field("m_ActivateButton", &L::m_ActivateButton);
}

// Without a menu m_FindCurrencyDialog stays null, and OnActivateClick then passes a null dialog to
// the gold check.
void DailyOpsCategoryLockedGui::Construct(
    Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager, Engine::Optional<Engine::Ref<Wallet>> wallet,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DailyOpsManager = std::move(dailyOpsManager.value);
    m_Wallet = std::move(wallet.value);
    m_Localization = std::move(localization.value);
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

void DailyOpsCategoryLockedGui::Initialize(ElementType category) {
    m_Category = category;
    if (!m_DailyOpsManager || !m_Localization) return;
    const auto day = m_DailyOpsManager->GetClosestOpenedDay(category);
    // The category title and the day name are localized first, then inserted into the localized
    // sentence.
    if (m_Description)
        m_Description->SetText(m_Localization->LocalizeFormat(
            "ID_DailyOperationUnavailable",
            {m_Localization->Localize(ElementTypeGui::GetCategoryTitle(category)),
             m_Localization->Localize(DailyOpsGui::GetDayLocalizationName(static_cast<int32_t>(day)))}));
    if (m_Hint) m_Hint->SetText(m_Localization->Localize("ID_UnlockDailyOpsTillMidnight"));
    m_UnlockPrice = m_DailyOpsManager->CategoryUnlockCost(category);
    ShowPrice();
    // Initialize may run again for another category. The flag keeps the handler single; added
    // twice, one tap would run the purchase twice.
    if (!m_Connected && m_ActivateButton) {
        m_ActivateButton->onClick.Add(this, &DailyOpsCategoryLockedGui::OnActivateClick);
        m_Connected = true;
    }
}

// Reads m_UnlockPrice, so the price has to be stored first. Without an icon the amount is set as
// plain text, and without a price text nothing is drawn.
void DailyOpsCategoryLockedGui::ShowPrice() {
    const std::string amount = Tarnwick::Core::NumberFormatting::Format(m_UnlockPrice);
    if (m_CurrencyIcon && m_Price)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_CurrencyIcon, *m_Price, amount, kPriceSpace);
    else if (m_Price)
        m_Price->SetText(amount);
}

void DailyOpsCategoryLockedGui::OnActivateClick() {
    if (!m_DailyOpsManager) return;
    // Too little gold opens the search for more.
    if (!FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr,
                                             m_Wallet ? m_Wallet->data() : nullptr, CurrencyType::Hard, m_UnlockPrice))
        return;
    // The manager receives the same amount that was shown and checked, not a cost asked for again
    // at the tap.
    m_DailyOpsManager->ActivateCategoryForToday(m_Category, m_UnlockPrice);
}

// The fade is finished before the component goes. The handler is removed because the button's
// event would otherwise still point at this object.
void DailyOpsCategoryLockedGui::OnDestroy() {
    FinishTween();
    if (m_Connected && m_ActivateButton) m_ActivateButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
