/*
 * Fills one reusable list record from a live event and keeps its time text current. Initialize
 * binds the event and sets up each part from it, and may run again on a bound record without a
 * hide in between. After that Update watches the time, the textures loader reports pictures that
 * are ready, and a tap either claims or calls the owner's callback. BeforeHide undoes the binding,
 * the tweens and the listeners, so the record can be rented again for another event. The parts and
 * services are checked for null before use, so a layout may leave some out.
 */
#include "game/menu/events/RegularEventGuiRecord.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/cycles/SecondaryEventCyclePreset.h"
#include "game/menu/events/EventPicture.h"
#include "game/menu/events/EventTimeTexts.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/RewardSwitcherGui.h"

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
        .Field("m_NormalParticles", &R::m_NormalParticles)
        .Field("m_Notification", &R::m_Notification)
        .Field("m_EventImage", &R::m_EventImage)
        .Field("m_LoadingObject", &R::m_LoadingObject)
        .Field("m_EventName", &R::m_EventName)
        .Field("m_TimeText", &R::m_TimeText)
        .Field("m_ProgressPart", &R::m_ProgressPart)
        .Field("m_ProgressSlider", &R::m_ProgressSlider)
        .Field("m_ProgressText", &R::m_ProgressText)
        .Field("m_ClaimPart", &R::m_ClaimPart)
        .Field("m_AllianceTag", &R::m_AllianceTag)
        .Field("m_CompletedPart", &R::m_CompletedPart)
        .Field("m_RewardSwitcher", &R::m_RewardSwitcher);
}

void RegularEventGuiRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_Localization = std::move(localization.value);
    m_TexturesLoader = std::move(texturesLoader.value);
}

void RegularEventGuiRecord::Initialize(Engine::Ref<RegularEvents::RegularEvent> regularEvent,
                                       RegularEventClick regularEventClick) {
    // The event and its callback are replaced together, so a tap cannot pass the new event to the
    // old owner. With a null event the method stops here and leaves the parts as they are.
    m_RegularEvent = std::move(regularEvent);
    m_RegularEventClick = std::move(regularEventClick);
    if (!m_RegularEvent) return;
    // Both are needed: a badge raised for another reason does not light the highlight, and neither
    // does a claimable tier without a badge.
    const bool claimHighlight =
        m_RegularEvent->hasNotification() && m_RegularEvent->currentTierState() == TierState::Claimable;
    if (m_Highlight) m_Highlight->gameObject().SetActive(claimHighlight);
    ShowSeasonalOverlay();
    TintParticles();
    if (claimHighlight)
        StartAnimation(false);
    else
        StopAnimation();
    if (m_Notification) m_Notification->SetActive(m_RegularEvent->hasNotification());
    LoadImage();
    if (m_EventName) m_EventName->SetText(m_RegularEvent->eventName());
    if (m_AllianceTag)
        m_AllianceTag->SetActive(static_cast<bool>(m_RegularEvent.As<RegularEvents::AllianceRegularEvent>()));
    // Forced, because a reused record may hold the same shown value for another event. If both
    // show 5, an unforced check would leave the earlier event's text standing.
    CheckIfTimeNeedsToBeSet(true);
    if (const auto tier = m_RegularEvent->tierToShow()) {
        InitializeProgress(*tier);
        ShowRewards(*tier);
    }
    // A repeated Initialize finds the flag already set and adds no second listener; with two, a
    // single tap would be handled twice.
    if (!std::exchange(m_ConnectedEvents, true)) {
        if (m_Button) m_Button->onClick.Add(this, &RegularEventGuiRecord::OnButtonClicked);
        if (m_TexturesLoader) m_TexturesLoader->TextureReadyToShow.Add(this, &RegularEventGuiRecord::OnTextureReady);
    }
}

void RegularEventGuiRecord::ShowSeasonalOverlay() {
    if (!m_SecondaryOverlay) return;
    m_SecondaryOverlay->SetActive(m_RegularEvent->isSecondary());
    const auto overlay = m_SecondaryOverlay->GetComponent<Engine::Image>();
    // The theme's definition is looked up for secondary events only; for the others the overlay is
    // merely hidden.
    if (overlay && m_RegularEvent->isSecondary())
        overlay->SetColor(
            SecondaryEventCycleGui::GetDefinition(m_RegularEvent->theme())->regularEventRecordOverlayColor);
}

void RegularEventGuiRecord::TintParticles() {
    if (!m_NormalParticles) return;
    // A seasonal event's dots take its theme's front colour, any other event's the menu's particle blue.
    const Engine::Color color =
        m_RegularEvent->isSecondary()
            ? SecondaryEventCycleGui::GetDefinition(m_RegularEvent->theme())->frontColor.WithAlpha(0.8f)
            : KelvoColors::blueParticle();
    // The colour goes onto a copy, so the material the particles had before is not changed for
    // anything else that uses it.
    auto material = m_NormalParticles->material()->Copy();
    material->SetColor("_Color", color);
    m_NormalParticles->SetMaterial(material);
}

void RegularEventGuiRecord::LoadImage() {
    // m_LoadedTextureId is handed to the loading code here and again in BeforeHide, so both work
    // with the same record of what this picture holds.
    if (m_RegularEvent && m_TexturesLoader && m_EventImage && m_LoadingObject)
        EventPicture::Load(*m_TexturesLoader, *m_RegularEvent, m_LoadedTextureId, *m_EventImage, *m_LoadingObject);
}

void RegularEventGuiRecord::OnTextureReady(std::string textureId) {
    // The ready signal carries a texture id, and the record reacts only to the one its present
    // event needs.
    if (m_RegularEvent && textureId == m_RegularEvent->textureId()) LoadImage();
}

void RegularEventGuiRecord::ShowRewards(const RegularEvents::EventTier& tier) {
    if (!m_RewardSwitcher) return;
    m_RewardSwitcher->Initialize(tier.rewards, true);
    // While the tier waits to be claimed a tap anywhere on the record claims it, the reward cards too.
    m_RewardSwitcher->SetInteraction(m_RegularEvent->currentTierState() != TierState::Claimable);
}

void RegularEventGuiRecord::InitializeProgress(const RegularEvents::EventTier& tier) {
    const auto alliance = m_RegularEvent.As<RegularEvents::AllianceRegularEvent>();
    const bool claimed = tier.isClaimed();
    // A member below the alliance event's threshold sees the reached tier as progress, not as a claim.
    const bool claimable = !claimed && tier.isClaimable() && !(alliance && alliance->hasLowContribution());
    // Exactly one of the three flags is true, so one part shows at a time. For a claimable,
    // unclaimed tier of an alliance event with low contribution, claimable is false and progress
    // is true, so the slider and the points appear.
    const bool progress = !claimed && !claimable;
    if (m_ProgressPart) m_ProgressPart->SetActive(progress);
    if (m_ClaimPart) m_ClaimPart->SetActive(claimable);
    if (m_CompletedPart) m_CompletedPart->SetActive(claimed);
    // The slider and the text belong to the progress part, so they are left alone while it is
    // hidden.
    if (!progress) return;
    if (m_ProgressSlider) m_ProgressSlider->SetValue(tier.progress(), false);
    if (m_ProgressText && m_Localization)
        m_ProgressText->SetText(m_Localization->LocalizeFormat(
            "ID_XYPoints",
            {NumberFormatting::Format(tier.pointsTowards()), NumberFormatting::Format(tier.eventPoints)}));
}

void RegularEventGuiRecord::Update() {
    if (m_RegularEvent) CheckIfTimeNeedsToBeSet(false);
}

// Update calls this unforced every time it runs, so the localized text is rebuilt only when the
// value to show differs from the last one. The comparison uses ShownValue, not the raw seconds,
// which may change more often than the text does.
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
    // An active event pulses at 3599 seconds and holds still at 3600. An event in another state
    // does not pulse, however little time is left.
    PulsateTime(seconds < 3600 && state == State::Active);
}

void RegularEventGuiRecord::PulsateTime(bool activePulsate) {
    if (!m_TimeText) return;
    // The alpha is put back after the kill, since the tween may have been stopped halfway through
    // its fade.
    if (!activePulsate) {
        if (m_Tween.IsActive()) m_Tween.Kill();
        m_TimeText->SetAlpha(1);
        return;
    }
    // SetTime asks for the pulse again with each new text, so a running tween is kept; restarting
    // it would make the text jump back to full alpha.
    if (m_Tween.IsActive()) return;
    m_TimeText->SetAlpha(1);
    m_Tween = Engine::UiTweens::Fade(*m_TimeText, 0.5f, 0.4f).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true);
}

void RegularEventGuiRecord::StartAnimation(bool animateAlsoTheText) {
    // A filled list means the highlight is already fading, so another Initialize neither stacks a
    // second tween on it nor restarts it.
    if (!m_HighlightTweenList.empty() || !m_Highlight) return;
    m_HighlightTweenList.push_back(
        Engine::UiTweens::Fade(*m_Highlight, 0.5f, 0.6f).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true));
    if (animateAlsoTheText && m_ProgressText)
        m_HighlightTweenList.push_back(Engine::UiTweens::ScaleTo(m_ProgressText->transform(), {0.9f, 0.9f, 1}, 0.6f)
                                           .SetLoops(-1, Engine::LoopType::Yoyo)
                                           .SetUpdate(true));
}

// Safe to call with nothing running: the list is then empty, and resetting the alpha and the scale
// to 1 changes nothing on a record at rest. After a kill those resets remove whatever value the
// tweens had reached.
void RegularEventGuiRecord::StopAnimation() {
    for (auto& tween : m_HighlightTweenList)
        if (tween.IsActive()) tween.Kill();
    m_HighlightTweenList.clear();
    if (m_Highlight) m_Highlight->SetAlpha(1);
    if (m_ProgressText) m_ProgressText->transform().SetLocalScale({1, 1, 1});
}

void RegularEventGuiRecord::OnButtonClicked() {
    if (!m_RegularEvent) return;
    // The state is read at the moment of the tap, not taken from the last Initialize, so a tier
    // that became claimable since then is claimed. A claim does not reach the owner's callback.
    if (m_RegularEvent->currentTierState() == TierState::Claimable) {
        // The event shows the rewards the server granted.
        m_RegularEvent->ClaimAllClaimableTiers();
        return;
    }
    if (m_RegularEventClick) m_RegularEventClick(m_RegularEvent);
}

void RegularEventGuiRecord::BeforeHide() {
    // Dropping the event first makes Update, OnTextureReady and OnButtonClicked return without
    // effect from here on, even before their listeners are removed.
    m_RegularEvent = {};
    m_RegularEventClick = {};
    if (m_TexturesLoader && m_EventImage && m_LoadingObject)
        m_TexturesLoader->SetRemoteTexture({}, m_LoadedTextureId, *m_EventImage, *m_LoadingObject);
    if (m_RewardSwitcher) m_RewardSwitcher->BeforeHide();
    // Back to the initial value of the field, so no shown time carries over to the next event.
    m_RelevantTime = -1;
    PulsateTime(false);
    StopAnimation();
    // The steps above can be repeated, but the listeners are removed once for each time they were
    // added. A hide followed by OnDisable therefore ends here the second time.
    if (!std::exchange(m_ConnectedEvents, false)) return;
    if (m_Button) m_Button->onClick.Remove(this, &RegularEventGuiRecord::OnButtonClicked);
    if (m_TexturesLoader) m_TexturesLoader->TextureReadyToShow.Remove(this, &RegularEventGuiRecord::OnTextureReady);
}

// Covers a record that is disabled without an explicit BeforeHide, so its tweens and listeners do
// not outlive its time on screen.
void RegularEventGuiRecord::OnDisable() { BeforeHide(); }

}  // namespace Kelvo
