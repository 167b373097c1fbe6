/*
 * Draws one raid as a row and passes taps on to the callbacks in its Actions, so it never starts,
 * rushes or claims a raid itself. Initialize binds a raid and draws all of it; Update then polls
 * state, price and time and redraws what changed. The state is stored first, because price, time
 * and slot buttons are decided by it. BeforeHide undoes the binding, after which the row can be
 * given another raid.
 */
#include "game/modes/raids/gui/RaidRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/raids/gui/RaidGui.h"
#include "game/modes/raids/gui/RaidHeroSlotGui.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(RaidRecordGui);

namespace {
// Passed to CenterIconAndAmount as the gap between the price icon and its number.
constexpr float kPriceGap = 15;
}  // namespace

void RaidRecordGui::Describe(Engine::Type<RaidRecordGui>& type) {
    using R = RaidRecordGui;
    type.Name("Kelvo::RaidRecordGui")
        .Base<Engine::Component>()
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_Title", &R::m_Title)
        .Field("m_ChanceText", &R::m_ChanceText)
        .Field("m_PowerCheckIcon", &R::m_PowerCheckIcon)
        .Field("m_PowerText", &R::m_PowerText)
        .Field("m_RewardGrid", &R::m_RewardGrid)
        .Field("m_Slots", &R::m_Slots)
        .Field("m_StartButton", &R::m_StartButton)
        .Field("m_StartText", &R::m_StartText)
        .Field("m_RushButton", &R::m_RushButton)
        .Field("m_PlainPrice", &R::m_PlainPrice)
        .Field("m_RushPriceIcon", &R::m_RushPriceIcon)
        .Field("m_RushPriceText", &R::m_RushPriceText)
        .Field("m_AdPrice", &R::m_AdPrice)
        .Field("m_AdPriceText", &R::m_AdPriceText)
        .Field("m_WatchAdIcon", &R::m_WatchAdIcon)
        .Field("m_InstantAdIcon", &R::m_InstantAdIcon)
        .Field("m_CompleteButton", &R::m_CompleteButton)
        .Field("m_TimeIcon", &R::m_TimeIcon)
        .Field("m_TimePulse", &R::m_TimePulse)
        .Field("m_TimeText", &R::m_TimeText)
        .Field("m_ProgressBar", &R::m_ProgressBar);
}

void RaidRecordGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                              Engine::Optional<Engine::Ref<AdvertisementManager>> ads) {
    m_GuiPool = std::move(guiPool.value);
    m_Ads = std::move(ads.value);
    m_Localization = std::move(localization.value);
}

// Both arguments come by value, which lets Redraw pass the row's own fields: they are copied
// before being moved back in. The row can be bound again without BeforeHide in between.
void RaidRecordGui::Initialize(Engine::Ref<Raid> raid, Actions actions) {
    m_Raid = std::move(raid);
    m_Actions = std::move(actions);
    // With no raid, as in a Redraw after BeforeHide, nothing is drawn and no button is connected.
    if (!m_Raid) return;
    if (m_Title && m_Localization) m_Title->SetText(m_Localization->Localize(m_Raid->raidNameId()));
    m_Rewards = m_Raid->rewards();
    if (m_RewardGrid) {
        m_RewardGrid->MakeEmpty();
        FillRewardCells<RewardCardGui>(
            *m_RewardGrid, m_GuiPool, nullptr, m_Rewards,
            [](RewardCardGui& card, const Engine::Ref<GameReward>& reward) { card.Initialize(reward); });
    }
    // Connects the buttons on the first run only; a Redraw would otherwise add each handler again.
    if (!std::exchange(m_Connected, true)) {
        if (m_StartButton) m_StartButton->onClick.Add(this, &RaidRecordGui::OnStartClicked);
        if (m_RushButton) m_RushButton->onClick.Add(this, &RaidRecordGui::OnRushClicked);
        if (m_CompleteButton) m_CompleteButton->onClick.Add(this, &RaidRecordGui::OnCompleteClicked);
    }
    // This order matters: UpdateState stores m_State, which the two calls after it read. All is
    // forced because the cached values may come from another raid.
    UpdateState(true);
    UpdateRushPrice(true);
    UpdateHeroes();
}

void RaidRecordGui::UpdateState(bool forced) {
    if (!m_Raid) return;
    const Raid::State state = m_Raid->state();
    if (state == m_State && !forced) return;
    m_State = state;
    // The highlight marks a raid ready to be completed; a claimed one loses it.
    RaidGui::SetHighlight(m_Highlight, m_HighlightBreath, state == Raid::State::Completed);
    // Heroes can be picked only before the raid starts.
    for (const auto& slot : m_Slots)
        if (slot) slot->SetButton(state == Raid::State::NotStarted);
    RaidGui::ShowButton(m_StartButton, state == Raid::State::NotStarted);
    RaidGui::ShowButton(m_RushButton, state == Raid::State::Running);
    RaidGui::ShowButton(m_CompleteButton, state == Raid::State::Completed || state == Raid::State::Claimed);
    // A claimed raid keeps the button in view but cannot be completed again.
    if (m_CompleteButton) m_CompleteButton->SetInteractable(state == Raid::State::Completed);
    InitializeTime();
}

// Drawn by force, since outside Running the unforced calls leave the time alone.
void RaidRecordGui::InitializeTime() {
    AnimateTimeIconPulsate(m_State == Raid::State::Running);
    UpdateTime(true);
}

void RaidRecordGui::AnimateTimeIconPulsate(bool animate) {
    RaidGui::SetTimePulse(m_TimePulse, m_PulseFade, m_PulseGrowth, animate);
}

void RaidRecordGui::UpdateTime(bool forced) {
    if (!m_Raid || !m_Localization) return;
    const int32_t units = RaidGui::ShownUnits(m_Raid->remainingTime());
    if (!forced && m_State != Raid::State::Running) return;
    // The same units mean the same text, so just the bar moves on.
    if (!forced && units == m_ShownUnits) {
        if (m_ProgressBar) m_ProgressBar->SetFillAmount(RaidGui::BarFill(*m_Raid));
        return;
    }
    m_ShownUnits = units;
    RaidGui::ShowTime(*m_Raid, m_TimeText, m_TimeIcon, m_ProgressBar, *m_Localization);
}

// The price is polled while the raid runs, and the widgets are touched only when it differs from
// the last one shown.
void RaidRecordGui::UpdateRushPrice(bool forced) {
    if (!m_Raid || m_State != Raid::State::Running) return;
    const int32_t price = m_Raid->rushPrice();
    if (!forced && price == m_RushPrice) return;
    m_RushPrice = price;
    SetRushPrice(price);
}

void RaidRecordGui::SetRushPrice(int32_t price) {
    // A raid an ad may shorten offers both ways home: the price or a watched ad.
    const bool byAd = m_Raid->canBeReducedByAd();
    // Exactly one of the two price parts is on, so a switch between them also takes down the
    // other.
    if (m_PlainPrice) m_PlainPrice->SetActive(!byAd);
    if (m_AdPrice) m_AdPrice->SetActive(byAd);
    const std::string shown = Tarnwick::Core::NumberFormatting::Format(price);
    if (!byAd) {
        if (m_RushPriceIcon && m_RushPriceText)
            Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_RushPriceIcon, *m_RushPriceText, shown, kPriceGap);
        return;
    }
    if (m_AdPriceText) m_AdPriceText->SetText(shown);
    // Without an advertisement manager the ad counts as one to be watched.
    const bool instant = m_Ads && m_Ads->isInstantAds();
    if (m_InstantAdIcon) m_InstantAdIcon->SetActive(instant);
    if (m_WatchAdIcon) m_WatchAdIcon->SetActive(!instant);
}

void RaidRecordGui::UpdateHeroes() {
    if (!m_Raid) return;
    if (m_ChanceText) m_ChanceText->SetText(RaidGui::ChanceText(*m_Raid));
    if (m_PowerText) m_PowerText->SetText(RaidGui::PowerText(*m_Raid));
    if (m_PowerCheckIcon) m_PowerCheckIcon->SetSprite(RaidGui::PowerSprite(*m_Raid));
    const auto& slots = m_Raid->heroSlots();
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        if (!m_Slots[i]) continue;
        // With five widgets and a raid of three slots, widgets 0 to 2 are filled and 3 and 4 are
        // hidden. Raid slots beyond the last widget are not drawn.
        m_Slots[i]->gameObject().SetActive(i < slots.size());
        if (i < slots.size()) {
            m_Slots[i]->Initialize(slots[i], m_Actions.showHeroSelect, false);
            // Set again after the slot's Initialize, so that the button follows the raid's state
            // whatever that call did to it.
            m_Slots[i]->SetButton(m_State == Raid::State::NotStarted);
        }
    }
    if (m_StartText && m_Localization)
        m_StartText->SetText(m_Localization->Localize(m_Raid->allSlotsFilled() ? "ID_Send" : "ID_ButtonSelect"));
}

// The state goes first, so a raid that has just ended gets no further price or time update as a
// running one. After BeforeHide all three return at once, as there is no raid.
void RaidRecordGui::Update() {
    UpdateState(false);
    UpdateRushPrice(false);
    UpdateTime(false);
}

// A full team goes on to the raid's info; otherwise the tap leads to picking a hero.
void RaidRecordGui::OnStartClicked() {
    if (!m_Raid) return;
    if (m_Raid->allSlotsFilled()) {
        if (m_Actions.showInfo) m_Actions.showInfo(m_Raid);
        return;
    }
    // The first empty slot acts as if it were tapped.
    const auto& slots = m_Raid->heroSlots();
    // Stops at the first slot without a hero: with slots 0 and 2 filled, slot 1 is opened.
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i]->selectedHero()) {
            // A slot that has no widget is still offered for selection, with the row's own
            // transform in place of the widget's.
            if (i < m_Slots.size() && m_Slots[i])
                m_Slots[i]->ClickSlot();
            else if (m_Actions.showHeroSelect)
                m_Actions.showHeroSelect(slots[i], transform());
            return;
        }
}

// Only opens the raid's info; no price is paid here.
void RaidRecordGui::OnRushClicked() {
    if (m_Raid && m_Actions.showInfo) m_Actions.showInfo(m_Raid);
}

void RaidRecordGui::OnCompleteClicked() {
    if (m_Raid && m_Actions.complete) m_Actions.complete(m_Raid);
}

// May run more than once, as OnDestroy calls it too: the flag keeps the handlers from being
// removed twice, and the other steps clear what may already be clear.
void RaidRecordGui::BeforeHide() {
    if (std::exchange(m_Connected, false)) {
        if (m_StartButton) m_StartButton->onClick.RemoveAll(this);
        if (m_RushButton) m_RushButton->onClick.RemoveAll(this);
        if (m_CompleteButton) m_CompleteButton->onClick.RemoveAll(this);
    }
    for (const auto& slot : m_Slots)
        if (slot) slot->BeforeHide();
    if (m_RewardGrid) m_RewardGrid->MakeEmpty();
    // Both animations are switched off here, because Update no longer reaches them once the raid
    // is gone.
    RaidGui::SetHighlight(m_Highlight, m_HighlightBreath, false);
    AnimateTimeIconPulsate(false);
    // Goes last and lets go of the raid, which also turns later updates and taps into no-ops.
    m_Raid = nullptr;
}

}  // namespace Kelvo
