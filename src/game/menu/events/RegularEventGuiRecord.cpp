#include "game/menu/events/RegularEventGuiRecord.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/cycles/SecondaryEventCyclePreset.h"
#include "game/menu/events/EventTimeTexts.h"

namespace Kelvo {

KELVO_REGISTER(RegularEventGuiRecord);

using RegularEvents::State;
using RegularEvents::TierState;
using Tarnwick::Core::NumberFormatting;

void RegularEventGuiRecord::Describe(Engine::Type<RegularEventGuiRecord>& type) {
    using R = RegularEventGuiRecord;
    type.Name("Kelvo::RegularEventGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_SecondaryOverlay", &R::m_SecondaryOverlay)
        .Field("m_Notification", &R::m_Notification)
        .Field("m_EventName", &R::m_EventName)
        .Field("m_TimeText", &R::m_TimeText)
        .Field("m_ProgressPart", &R::m_ProgressPart)
        .Field("m_ProgressSlider", &R::m_ProgressSlider)
        .Field("m_ProgressText", &R::m_ProgressText)
        .Field("m_ClaimPart", &R::m_ClaimPart)
        .Field("m_AllianceTag", &R::m_AllianceTag)
        .Field("m_CompletedPart", &R::m_CompletedPart);
}

void RegularEventGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

void RegularEventGuiRecord::Initialize(Engine::Ref<RegularEvents::RegularEvent> regularEvent,
                                       RegularEventClick regularEventClick) {
    m_RegularEvent = std::move(regularEvent);
    m_RegularEventClick = std::move(regularEventClick);
    if (!m_RegularEvent) return;
    const bool claimHighlight =
        m_RegularEvent->hasNotification() && m_RegularEvent->currentTierState() == TierState::Claimable;
    if (m_Highlight) m_Highlight->gameObject().SetActive(claimHighlight);
    ShowSeasonalOverlay();
    if (claimHighlight)
        StartAnimation(false);
    else
        StopAnimation();
    if (m_Notification) m_Notification->SetActive(m_RegularEvent->hasNotification());
    // TODO(events): the event's picture through the menu's texture loader.
    if (m_EventName) m_EventName->SetText(m_RegularEvent->eventName());
    if (m_AllianceTag)
        m_AllianceTag->SetActive(static_cast<bool>(m_RegularEvent.As<RegularEvents::AllianceRegularEvent>()));
    CheckIfTimeNeedsToBeSet(true);
    if (const auto tier = m_RegularEvent->tierToShow()) InitializeProgress(*tier);
    // TODO(events): the tier's rewards cycling beside the progress.
    if (!m_ConnectedEvents && m_Button) m_Button->onClick.Add(this, &RegularEventGuiRecord::OnButtonClicked);
    m_ConnectedEvents = true;
}

void RegularEventGuiRecord::ShowSeasonalOverlay() {
    if (!m_SecondaryOverlay) return;
    m_SecondaryOverlay->SetActive(m_RegularEvent->isSecondary());
    // TODO(events): the seasonal theme's particles over the record.
    const auto overlay = m_SecondaryOverlay->GetComponent<Engine::Image>();
    if (overlay && m_RegularEvent->isSecondary())
        overlay->SetColor(
            SecondaryEventCycleGui::GetDefinition(m_RegularEvent->theme())->regularEventRecordOverlayColor);
}

void RegularEventGuiRecord::InitializeProgress(const RegularEvents::EventTier& tier) {
    const auto alliance = m_RegularEvent.As<RegularEvents::AllianceRegularEvent>();
    const bool claimed = tier.isClaimed();
    // A member below the alliance event's threshold sees the reached tier as progress, not as a claim.
    const bool claimable = !claimed && tier.isClaimable() && !(alliance && alliance->hasLowContribution());
    const bool progress = !claimed && !claimable;
    if (m_ProgressPart) m_ProgressPart->SetActive(progress);
    if (m_ClaimPart) m_ClaimPart->SetActive(claimable);
    if (m_CompletedPart) m_CompletedPart->SetActive(claimed);
    if (!progress) return;
    if (m_ProgressSlider) m_ProgressSlider->SetValue(tier.progress(), false);
    if (m_ProgressText && m_Localization)
        m_ProgressText->SetText(m_Localization->LocalizeFormat(
            "ID_XYPoints", {NumberFormatting::Format(std::min(tier.currentEventPoints(), tier.eventPoints)),
                            NumberFormatting::Format(tier.eventPoints)}));
}

void RegularEventGuiRecord::Update() {
    if (m_RegularEvent) CheckIfTimeNeedsToBeSet(false);
}

void RegularEventGuiRecord::CheckIfTimeNeedsToBeSet(bool forced) {
    if (!m_RegularEvent) return;
    const int32_t seconds = EventTimeTexts::StateSeconds(*m_RegularEvent);
    const int32_t shown = EventTimeTexts::ShownValue(seconds);
    if (shown == m_RelevantTime && !forced) return;
    m_RelevantTime = shown;
    SetTime(m_RegularEvent->currentState(), seconds);
}

void RegularEventGuiRecord::SetTime(State state, int32_t seconds) {
    if (!m_TimeText || !m_Localization) return;
    m_TimeText->SetText(EventTimeTexts::StateText(*m_Localization, state, seconds));
    PulsateTime(seconds < 3600 && state == State::Active);
}

void RegularEventGuiRecord::PulsateTime(bool activePulsate) {
    if (!m_TimeText) return;
    if (!activePulsate) {
        if (m_Tween.IsActive()) m_Tween.Kill();
        m_TimeText->SetAlpha(1);
        return;
    }
    if (m_Tween.IsActive()) return;
    m_TimeText->SetAlpha(1);
    m_Tween = Engine::UiTweens::Fade(*m_TimeText, 0.5f, 0.4f).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true);
}

void RegularEventGuiRecord::StartAnimation(bool animateAlsoTheText) {
    if (!m_HighlightTweenList.empty() || !m_Highlight) return;
    m_HighlightTweenList.push_back(
        Engine::UiTweens::Fade(*m_Highlight, 0.5f, 0.6f).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true));
    if (animateAlsoTheText && m_ProgressText)
        m_HighlightTweenList.push_back(Engine::UiTweens::ScaleTo(m_ProgressText->transform(), {0.9f, 0.9f, 1}, 0.6f)
                                           .SetLoops(-1, Engine::LoopType::Yoyo)
                                           .SetUpdate(true));
}

void RegularEventGuiRecord::StopAnimation() {
    for (auto& tween : m_HighlightTweenList)
        if (tween.IsActive()) tween.Kill();
    m_HighlightTweenList.clear();
    if (m_Highlight) m_Highlight->SetAlpha(1);
    if (m_ProgressText) m_ProgressText->transform().SetLocalScale({1, 1, 1});
}

void RegularEventGuiRecord::OnButtonClicked() {
    if (!m_RegularEvent) return;
    if (m_RegularEvent->currentTierState() == TierState::Claimable) {
        // The event shows the rewards the server granted.
        m_RegularEvent->ClaimAllClaimableTiers();
        return;
    }
    if (m_RegularEventClick) m_RegularEventClick(m_RegularEvent);
}

void RegularEventGuiRecord::BeforeHide() {
    m_RegularEvent = {};
    m_RegularEventClick = {};
    m_RelevantTime = -1;
    PulsateTime(false);
    StopAnimation();
    if (std::exchange(m_ConnectedEvents, false) && m_Button)
        m_Button->onClick.Remove(this, &RegularEventGuiRecord::OnButtonClicked);
}

void RegularEventGuiRecord::OnDisable() { BeforeHide(); }

}  // namespace Kelvo
