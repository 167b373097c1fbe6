/*
 * Fills one crate's card in the shop and passes its taps to callbacks that the owner hands over.
 * Initialize binds a crate: it settles the event look and the rewards first, because the flags
 * found there decide where the countdown is written and which timer drives it. After that, calls
 * to UpdateCountdown refresh the time and switch between the free button and the buy buttons,
 * doing work only when the displayed time changes. BeforeHide ends the binding by dropping the
 * listeners, the crate and the callbacks, so the card can be initialized again.
 */
#include "game/menu/shop/crates/CrateRecord.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CratesData.h"
#include "game/liveops/crates/EventCrateData.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/sales/Sale.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/menu/shop/crates/BonusCrateCardHeroRewardGui.h"
#include "game/menu/shop/crates/CrateOpenButton.h"
#include "game/menu/widgets/RewardSwitcherGui.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/presets/TypeGui.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(CrateRecord);

using Tarnwick::Core::NumberFormatting;

namespace {
constexpr float kEventCrateY = -230;
constexpr float kCrateY = -190;
}  // namespace

// Turns a time left into the whole number of units used to detect a visible change. With 60
// relevant seconds, 150 gives 150 / 60 = 2, and the result stays 2 down to 120. The clamp maps
// overdue times to 0 and keeps the narrowing to int in range, and the divisor is at least 1, so
// the result is never negative and nothing divides by zero.
int64_t CrateRecord::DisplayUnits(int64_t seconds) {
    const int clamped = static_cast<int>(std::clamp<int64_t>(seconds, 0, INT32_MAX));
    return clamped / std::max(1, Tarnwick::Core::TimeTools::GetRelevantSeconds(clamped));
}

// The code below tests each of these references before using it, so a card may leave parts
// unassigned.
void CrateRecord::Describe(Engine::Type<CrateRecord>& type) {
    using R = CrateRecord;
    type.Name("Kelvo::CrateRecord")
        .Base<Engine::Component>()
        .Field("m_RecordButton", &R::m_RecordButton)
        .Field("m_OverlayRewardsButton", &R::m_OverlayRewardsButton)
        .Field("m_EventHighlight", &R::m_EventHighlight)
        .Field("m_Notification", &R::m_Notification)
        .Field("m_EventFactionPart", &R::m_EventFactionPart)
        .Field("m_EventFactionImage", &R::m_EventFactionImage)
        .Field("m_Title", &R::m_Title)
        .Field("m_CrateRectTransform", &R::m_CrateRectTransform)
        .Field("m_CrateIcon", &R::m_CrateIcon)
        .Field("m_CrateFactionIcon", &R::m_CrateFactionIcon)
        .Field("m_AdditionalGlow", &R::m_AdditionalGlow)
        .Field("m_NormalRewardsPart", &R::m_NormalRewardsPart)
        .Field("m_NormalRewardSwitcher", &R::m_NormalRewardSwitcher)
        .Field("m_BonusRewardsPart", &R::m_BonusRewardsPart)
        .Field("m_BonusCrateCardHeroRewardGui", &R::m_BonusCrateCardHeroRewardGui)
        .Field("m_ShortRewardSwitcher", &R::m_ShortRewardSwitcher)
        .Field("m_TimeText", &R::m_TimeText)
        .Field("m_TimeAndHintText", &R::m_TimeAndHintText)
        .Field("m_OneButtonPart", &R::m_OneButtonPart)
        .Field("m_OpenFreeCrateButton", &R::m_OpenFreeCrateButton)
        .Field("m_TwoButtonsPart", &R::m_TwoButtonsPart)
        .Field("m_OpenOneCrateButton", &R::m_OpenOneCrateButton)
        .Field("m_OpenMultipleCratesButton", &R::m_OpenMultipleCratesButton);
}

// Each of the three services may be null. Without localization the texts stay as they are while
// the buttons still switch, and without the GUI module the free timer does not wait for dialogs.
void CrateRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                            Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager) {
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    m_PlayerDetailManager = std::move(playerDetailManager.value);
}

// The crate may be null: the method then returns before touching the visuals, and the countdown
// and tap handlers do nothing.
void CrateRecord::Initialize(Engine::Ref<CrateData> crate, Engine::Ref<Sales::Sale> heroCrateSale, Actions actions) {
    m_CrateData = std::move(crate);
    m_Actions = std::move(actions);
    if (!m_CrateData) return;
    // The sale is kept for the hero crate alone. Any other type gets null, which then reaches both
    // the price buttons and the buy callback.
    m_CrateSale = m_CrateData->type() == CratesData::HERO_CRATE ? std::move(heroCrateSale) : nullptr;
    InitializeEventLook();
    if (m_Notification) m_Notification->SetActive(m_CrateData->hasNotification());
    if (const auto& preset = m_CrateData->crateType()) {
        if (m_Title && m_Localization) m_Title->SetText(m_Localization->Localize(preset->localizationId));
        if (m_CrateIcon) {
            m_CrateIcon->SetSprite(preset->iconSpriteName);
            m_CrateIcon->SetNativeSize();
        }
    }
    if (m_CrateRectTransform) {
        auto position = m_CrateRectTransform->anchoredPosition();
        position.y = m_IsEventCrate ? kEventCrateY : kCrateY;
        m_CrateRectTransform->SetAnchoredPosition(position);
    }
    InitializeRewards();
    // Read once per binding, so a crate that gains or loses its free opening needs another
    // Initialize to change timers.
    m_HasFreeCrate = m_CrateData->hasFreeCrate();
    // Forced, because the count left from an earlier crate could equal the new one, and a crate
    // without a timer sets its buttons only on a forced call.
    UpdateCountdown(true);
    if (m_OpenOneCrateButton) m_OpenOneCrateButton->Initialize(*m_CrateData, 1, false, m_CrateSale);
    if (m_OpenMultipleCratesButton) {
        m_OpenMultipleCratesButton->gameObject().SetActive(m_CrateData->hasMultipleConfigRows());
        if (m_CrateData->hasMultipleConfigRows())
            m_OpenMultipleCratesButton->Initialize(*m_CrateData, 2, false, m_CrateSale);
    }
    Connect();
}

void CrateRecord::InitializeEventLook() {
    m_IsEventCrate = static_cast<bool>(m_CrateData.As<EventCrateData>());
    for (const auto& part : {m_EventHighlight, m_EventFactionPart, m_AdditionalGlow})
        if (part) part->SetActive(m_IsEventCrate);
    if (m_CrateFactionIcon) m_CrateFactionIcon->gameObject().SetActive(m_IsEventCrate);
    // Without an event preset, or with faction None, the faction images keep the sprites they
    // already have.
    const auto preset = m_CrateData->crateType().As<DataPresets::EventCrateTypePreset>();
    if (!preset || preset->faction == Faction::None) return;
    const auto faction = FactionGui::GetDefinition(preset->faction);
    if (m_EventFactionImage) {
        m_EventFactionImage->SetSprite(faction->iconSpriteName);
        m_EventFactionImage->SetNativeSize();
    }
    // The card backgrounds are drawn to fill whatever box they are given.
    if (m_CrateFactionIcon) m_CrateFactionIcon->SetSprite(faction->cardBackgroundSpriteName);
}

void CrateRecord::InitializeRewards() {
    m_HasBonus = m_CrateData->hasBonusReward();
    if (m_NormalRewardsPart) m_NormalRewardsPart->SetActive(!m_HasBonus);
    if (m_BonusRewardsPart) m_BonusRewardsPart->SetActive(m_HasBonus);
    // Rewards depend on the player's level; level 1 stands in while no player data is available.
    const int32_t level =
        m_PlayerDetailManager && m_PlayerDetailManager->data() ? m_PlayerDetailManager->data()->levelNumber() : 1;
    const auto rewards = m_CrateData->GetRewards(level, false);
    // With a bonus this text holds the hint about openings left, aligned left; otherwise it holds
    // the countdown, centred.
    if (m_TimeAndHintText)
        m_TimeAndHintText->SetAlignment(
            m_HasBonus ? Engine::HorizontalAlignment::Left : Engine::HorizontalAlignment::Center,
            Engine::VerticalAlignment::Middle);
    if (!m_HasBonus) {
        if (m_NormalRewardSwitcher) m_NormalRewardSwitcher->Initialize(rewards, true);
        // Without a bonus the countdown goes to the other text, so a time left here by an earlier
        // bonus crate has to be cleared.
        if (m_TimeText) m_TimeText->SetText("");
        return;
    }
    if (m_BonusCrateCardHeroRewardGui) m_BonusCrateCardHeroRewardGui->Initialize(*m_CrateData, true);
    if (m_ShortRewardSwitcher) m_ShortRewardSwitcher->Initialize(rewards, true);
    const auto& bonus = m_CrateData->serverDataForBonus();
    // The hint shows what is still to open: 10 required with 7 done gives 3.
    if (m_TimeAndHintText && m_Localization && bonus)
        m_TimeAndHintText->SetText(m_Localization->LocalizeFormat(
            "ID_OpenXMoreForBonusReward", {NumberFormatting::Format(bonus->bonusRequired - bonus->bonusProgress)}));
}

// The event timer takes precedence over the free one. A crate with neither has nothing that
// changes over time, so unforced calls leave it alone.
void CrateRecord::UpdateCountdown(bool forced) {
    if (!m_CrateData) return;
    if (m_IsEventCrate) {
        UpdateEventTime(forced);
    } else if (m_HasFreeCrate) {
        UpdateFreeTime(forced);
    } else if (forced) {
        SetCountdownText("");
        ShowButtons(false, true);
    }
}

// Once the event has run out, both button parts are hidden and the crate can be neither opened
// free nor bought from here.
void CrateRecord::UpdateEventTime(bool forced) {
    const int64_t seconds = std::max<int64_t>(0, m_CrateData->expiresIn());
    const int64_t shown = DisplayUnits(seconds);
    if (!forced && shown == m_RemainingSeconds) return;
    // Despite its name, this field holds the count from DisplayUnits, not seconds. The text below
    // is still formatted from the full seconds.
    m_RemainingSeconds = shown;
    if (m_Localization)
        SetCountdownText(shown < 1 ? m_Localization->Localize("ID_EventCrateExpired")
                                   : m_Localization->LocalizeFormat(
                                         "ID_EventCrateExpiresInX",
                                         {NumberFormatting::FormatTime(static_cast<int>(seconds), *m_Localization)}));
    ShowButtons(false, shown > 0);
}

// A call skipped during a dialog leaves the stored count untouched, so the first call after it
// still sees the difference and catches up.
void CrateRecord::UpdateFreeTime(bool forced) {
    // While a dialog comes or goes the free crate's button stays as it was, so the tap under the dialog holds.
    if (!forced && m_GuiModule && !m_GuiModule->isDialogInIdleState()) return;
    const int64_t seconds = std::max<int64_t>(0, m_CrateData->timeTillNextCrate());
    const int64_t shown = DisplayUnits(seconds);
    if (!forced && shown == m_RemainingSeconds) return;
    m_RemainingSeconds = shown;
    if (m_Localization)
        SetCountdownText(shown < 1 ? m_Localization->Localize("ID_FreeCrateIsReadyToOpen")
                                   : m_Localization->LocalizeFormat(
                                         "ID_NextFreeCrateInX",
                                         {NumberFormatting::FormatTime(static_cast<int>(seconds), *m_Localization)}));
    // The count is never negative, so exactly one of the two parts is shown: free at 0, buy above
    // it.
    ShowButtons(shown == 0, shown > 0);
}

void CrateRecord::SetCountdownText(const std::string& text) {
    // With a bonus the hint of the crates left keeps its own line.
    const auto& target = m_HasBonus ? m_TimeText : m_TimeAndHintText;
    if (target) target->SetText(text);
}

void CrateRecord::ShowButtons(bool free, bool buy) {
    if (m_OneButtonPart) m_OneButtonPart->SetActive(free);
    if (m_TwoButtonsPart) m_TwoButtonsPart->SetActive(buy);
}

// The flag keeps a second Initialize without a BeforeHide between from adding the listeners twice,
// which would run each callback twice per tap. The handlers read the crate and callbacks at tap
// time, so a new binding needs no reconnecting.
void CrateRecord::Connect() {
    if (m_ConnectedButtons) return;
    m_ConnectedButtons = true;
    for (const auto& button : {m_RecordButton, m_OverlayRewardsButton})
        if (button) button->onClick.Add(this, &CrateRecord::OnInfo);
    if (m_OpenFreeCrateButton) m_OpenFreeCrateButton->onClick.Add(this, &CrateRecord::OnFree);
    if (m_OpenOneCrateButton && m_OpenOneCrateButton->button())
        m_OpenOneCrateButton->button()->onClick.Add(this, &CrateRecord::OnBuyOne);
    if (m_OpenMultipleCratesButton && m_OpenMultipleCratesButton->button())
        m_OpenMultipleCratesButton->button()->onClick.Add(this, &CrateRecord::OnBuyMultiple);
}

// Stops the reward displays and undoes the binding. Every button connected in Connect must also be
// released here, since clearing the flag lets the next Initialize add its listener again.
void CrateRecord::BeforeHide() {
    if (m_BonusCrateCardHeroRewardGui) m_BonusCrateCardHeroRewardGui->BeforeHide();
    for (const auto& switcher : {m_NormalRewardSwitcher, m_ShortRewardSwitcher})
        if (switcher) switcher->BeforeHide();
    if (m_ConnectedButtons) {
        for (const auto& button : {m_RecordButton, m_OverlayRewardsButton, m_OpenFreeCrateButton})
            if (button) button->onClick.RemoveAll(this);
        for (const auto& crateButton : {m_OpenOneCrateButton, m_OpenMultipleCratesButton})
            if (crateButton && crateButton->button()) crateButton->button()->onClick.RemoveAll(this);
        m_ConnectedButtons = false;
    }
    m_CrateData.Reset();
    m_Actions = {};
    // No count can be -1, so the next comparison is bound to see a change.
    m_RemainingSeconds = -1;
}

void CrateRecord::OnInfo() {
    if (m_CrateData && m_Actions.info) m_Actions.info(*m_CrateData);
}

void CrateRecord::OnFree() {
    if (m_CrateData && m_Actions.free) m_Actions.free(*m_CrateData);
}

// The 1 here and the 2 in OnBuyMultiple must match the rows given to the buttons in Initialize, or
// the purchase would differ from the offer shown.
void CrateRecord::OnBuyOne() {
    if (m_CrateData && m_Actions.buy) m_Actions.buy(*m_CrateData, 1, m_CrateSale);
}

void CrateRecord::OnBuyMultiple() {
    if (m_CrateData && m_Actions.buy) m_Actions.buy(*m_CrateData, 2, m_CrateSale);
}

// Null when the card has no free button, so callers must check the result.
Engine::Ref<Engine::RectTransform> CrateRecord::openFreeCrateButtonRectTransform() const {
    return m_OpenFreeCrateButton ? Engine::RectTransform::Of(m_OpenFreeCrateButton->gameObject()) : nullptr;
}

}  // namespace Kelvo
