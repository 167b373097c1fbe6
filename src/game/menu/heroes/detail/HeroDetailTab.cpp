/*
 * Holds the card progress display, refresh logic and price check that the derived tabs build on.
 * Card changes and hero selections both lead to DeferredRefresh, which waits for the dialogs to be
 * idle and then calls the tab's Initialize. m_InitializeInQueue marks a waiting refresh, so that
 * further card changes join it. The arrow's tween is started from SetCardProgress and stopped
 * there or in OnDisable.
 */
#include "game/menu/heroes/detail/HeroDetailTab.h"

#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/widgets/UpgradeArrowBounce.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(HeroDetailTab);

void HeroDetailTab::Describe(Engine::Type<HeroDetailTab>& type) {
    type.Name("Kelvo::HeroDetailTab")
        .Base<Tarnwick::Core::GUIDialogTab>()
        .Field("m_CardProgressText", &HeroDetailTab::m_CardProgressText)
        .Field("m_CardProgressBar", &HeroDetailTab::m_CardProgressBar)
        .Field("m_CardProgressSlider", &HeroDetailTab::m_CardProgressSlider)
        .Field("m_UpgradeArrow", &HeroDetailTab::m_UpgradeArrow);
}

void HeroDetailTab::Construct(Engine::Ref<CardInventory> cardInventory, Engine::Ref<HeroManager> heroManager,
                              Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                              Engine::Optional<Engine::Ref<FindCurrencyDialog>> findCurrencyDialog) {
    m_CardInventory = std::move(cardInventory);
    m_HeroManager = std::move(heroManager);
    m_Wallet = std::move(wallet);
    m_DialogCache = std::move(dialogCache.value);
    m_FindCurrencyDialog = std::move(findCurrencyDialog.value);
}

// Falls back to the id itself when there is no localization module.
std::string HeroDetailTab::Localize(const char* id) const {
    return localization ? localization->Localize(id) : std::string(id);
}

void HeroDetailTab::SetCardProgress(int current, int maximum, bool withArrow) {
    using Tarnwick::Core::NumberFormatting;
    if (m_CardProgressText)
        m_CardProgressText->SetText(NumberFormatting::Format(current) + " / " + NumberFormatting::Format(maximum));
    // 30 of 40 gives 0.75, and 50 of 40 is clamped to 1. A maximum of 0 or less counts as full,
    // which also avoids dividing by zero.
    const float progress =
        maximum > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(maximum), 0.f, 1.f) : 1.f;
    if (m_CardProgressSlider) m_CardProgressSlider->SetValue(progress, false);
    if (m_CardProgressBar) m_CardProgressBar->SetSprite(ItemsGui::GetProgressBarSprite(progress));
    if (m_UpgradeArrow) {
        m_UpgradeArrow->gameObject().SetActive(withArrow);
        if (withArrow) m_UpgradeArrow->SetSprite(ItemsGui::GetArrowSprite(progress));
    }
    // Being visible is not enough to animate: at 30 of 40 the arrow is shown but rests, and at 40
    // of 40 it moves.
    AnimateArrow(withArrow && progress >= 1);
}

void HeroDetailTab::AnimateArrow(bool animate) {
    UpgradeArrowBounce::Animate(this, m_UpgradeArrow, m_ArrowTween, animate);
}

bool HeroDetailTab::HasSoftOrShowWhere(int price) {
    return FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog, m_Wallet->data(), CurrencyType::Soft, price);
}

void HeroDetailTab::ConnectEvents() {
    GUIDialogTab::ConnectEvents();
    // The card data may be null, so subscribing and unsubscribing both test it.
    if (const auto& cards = m_CardInventory->data())
        cards->InventoryChanged.Add(this, &HeroDetailTab::OnInventoryChanged);
    m_HeroManager->GuiHeroSelected.Add(this, &HeroDetailTab::OnHeroSelected);
}

void HeroDetailTab::DisconnectEvents() {
    if (const auto& cards = m_CardInventory->data())
        cards->InventoryChanged.Remove(this, &HeroDetailTab::OnInventoryChanged);
    m_HeroManager->GuiHeroSelected.Remove(this, &HeroDetailTab::OnHeroSelected);
    GUIDialogTab::DisconnectEvents();
}

void HeroDetailTab::OnInventoryChanged() {
    // A refresh already waiting will read the cards when it runs, so five changes during the wait
    // still cost one Initialize.
    if (!m_InitializeInQueue) RequestRefresh();
}

void HeroDetailTab::OnHeroSelected() {
    const auto hero = m_HeroManager->heroToShow();
    // A locked hero is skipped, since the dialog closes for it. The queue flag is not consulted
    // here, so a selection starts a refresh even while another is waiting.
    if (hero && !hero->isLockedHero()) RequestRefresh();
}

Engine::Task<> HeroDetailTab::DeferredRefresh() {
    m_InitializeInQueue = true;
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::Until([this] { return m_GuiModule->isDialogInIdleState(); });
    co_await Engine::Wait::NextFrame();
    // Cleared before Initialize, so a card change raised while it runs can queue again, and
    // cleared even if the tab is hidden, so the flag cannot stay set and block later refreshes.
    m_InitializeInQueue = false;
    if (gameObject().activeInHierarchy()) Initialize();
}

void HeroDetailTab::OnDisable() {
    GUIDialogTab::OnDisable();
    AnimateArrow(false);
}

}  // namespace Kelvo
