/*
 * Drives the roll panel from the manager's state: each refresh reads the state again and derives
 * the title, the skip button and the bottom parts from it. FirstInitialize has to come first,
 * since it numbers the slots and connects the buttons; Initialize then fills the panel and
 * connects the manager's events until BeforeHide. A click starts the slots and asks the manager to
 * roll. The RollReadyToStop event gives each slot a landing time and a reward, and each slot calls
 * back once it has landed, while a claim comes back through the Claimed event.
 */
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarRollGui.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarSlotGui.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/data/store/MysteriousCalendarData.h"

namespace Kelvo {

KELVO_REGISTER(MysteriousCalendarRollGui);

using MysteriousCalendar::CalendarReward;
using MysteriousCalendar::MysteriousCalendarState;

void MysteriousCalendarRollGui::Describe(Engine::Type<MysteriousCalendarRollGui>& type) {
    using G = MysteriousCalendarRollGui;
    // Registers the interface references and the two slot delays; what is set at run time, such as
    // the manager and the highlight tweens, is left out.
    type.Name("Kelvo::MysteriousCalendarRollGui")
        .Base<Engine::Component>()
        .Field("m_Title", &G::m_Title)
        .Field("m_Slots", &G::m_Slots)
        .Field("m_SkipButton", &G::m_SkipButton)
        .Field("m_RollPart", &G::m_RollPart)
        .Field("m_RollButton", &G::m_RollButton)
        .Field("m_RollHighlight", &G::m_RollHighlight)
        .Field("m_ReRollPart", &G::m_ReRollPart)
        .Field("m_ReRollText", &G::m_ReRollText)
        .Field("m_ReRollButton", &G::m_ReRollButton)
        .Field("m_NoMoreRollsPart", &G::m_NoMoreRollsPart)
        .Field("m_ClaimedPart", &G::m_ClaimedPart)
        .Field("m_ClaimedText", &G::m_ClaimedText)
        .Field("m_SlotDelayStart", &G::m_SlotDelayStart)
        .Field("m_SlotDelayEnd", &G::m_SlotDelayEnd);
}

void MysteriousCalendarRollGui::Construct(
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> manager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Manager = std::move(manager);
    // May stay empty: Localize then returns the text id itself, and UpdateBottom shows the re-roll
    // id without its number.
    m_Localization = std::move(localization.value);
}

const char* MysteriousCalendarRollGui::TitleId(MysteriousCalendarState state, int32_t rolls) {
    // With a roll under way the count decides: rolls 0 gives the Empty title "ID_TodaysRewards",
    // rolls 1 gives "ID_ChooseReward".
    if (state == MysteriousCalendarState::Rolling)
        state = rolls > 0 ? MysteriousCalendarState::Rolled : MysteriousCalendarState::Empty;
    switch (state) {
        case MysteriousCalendarState::Rolled:
            return "ID_ChooseReward";
        case MysteriousCalendarState::Claimed:
            return "ID_YourTodaysChoice";
        case MysteriousCalendarState::ClaimedLastDay:
            return "ID_FinalReward";
        default:
            return "ID_TodaysRewards";
    }
}

const char* MysteriousCalendarRollGui::ReRollTextId(int32_t rollsRemaining) {
    // UpdateBottom hides the whole re-roll part on null. 0 left gives null, 1 the text for one, 3
    // the text for several.
    if (rollsRemaining <= 0) return nullptr;
    return rollsRemaining == 1 ? "ID_NotSatisfiedReRollOne" : "ID_NotSatisfiedReRollX";
}

std::string MysteriousCalendarRollGui::Localize(const char* id) const {
    return m_Localization ? m_Localization->Localize(id) : std::string(id);
}

void MysteriousCalendarRollGui::FirstInitialize() {
    if (m_RollButton) m_RollButton->onClick.Add(this, &MysteriousCalendarRollGui::OnRollClicked);
    if (m_ReRollButton) m_ReRollButton->onClick.Add(this, &MysteriousCalendarRollGui::OnReRollClicked);
    if (m_SkipButton) m_SkipButton->onClick.Add(this, &MysteriousCalendarRollGui::OnSkipClicked);
    // A slot's place in m_Slots becomes its index, which later sets its start delay and is matched
    // against the claimed index.
    for (size_t i = 0; i < m_Slots.size(); ++i) m_Slots[i]->FirstInitialize(static_cast<int32_t>(i));
}

void MysteriousCalendarRollGui::Initialize() {
    const MysteriousCalendarState state = m_Manager->currentState();
    SetTitle(state);
    SetSkip(state == MysteriousCalendarState::Rolling);
    const auto& rolled = m_Manager->data()->lastRolledRewards();
    // A slot past the end of the rolled rewards gets a new default reward, so it is still set up
    // for the state.
    for (size_t i = 0; i < m_Slots.size(); ++i)
        m_Slots[i]->Initialize(i < rolled.size() ? rolled[i] : Engine::New<CalendarReward>(), state);
    UpdateBottom(state);
    // Initialize may run again with no BeforeHide between; the flag keeps the handlers from being
    // added twice.
    if (std::exchange(m_ConnectedEvents, true)) return;
    m_Manager->RollReadyToStop.Add(this, &MysteriousCalendarRollGui::OnRollReadyToStop);
    m_Manager->Claimed.Add(this, &MysteriousCalendarRollGui::OnClaimed);
}

void MysteriousCalendarRollGui::BeforeHide() {
    // Hiding a slot also drops its RollingStopped callback, which holds a pointer to this panel.
    for (const auto& slot : m_Slots) slot->BeforeHide();
    SetHighlight(false);
    // BeforeDestroy runs this method again even after an earlier hide; the flag then skips the
    // removal.
    if (!std::exchange(m_ConnectedEvents, false)) return;
    m_Manager->RollReadyToStop.RemoveAll(this);
    m_Manager->Claimed.RemoveAll(this);
}

void MysteriousCalendarRollGui::BeforeDestroy() {
    BeforeHide();
    for (const auto& slot : m_Slots) slot->BeforeDestroy();
    if (m_RollButton) m_RollButton->onClick.RemoveAll(this);
    if (m_ReRollButton) m_ReRollButton->onClick.RemoveAll(this);
    if (m_SkipButton) m_SkipButton->onClick.RemoveAll(this);
}

void MysteriousCalendarRollGui::SetTitle(MysteriousCalendarState state) {
    if (m_Title) m_Title->SetText(Localize(TitleId(state, m_Manager->data()->rolls())));
}

void MysteriousCalendarRollGui::SetSkip(bool shown) {
    if (m_SkipButton) m_SkipButton->gameObject().SetActive(shown);
}

// The state picks the part: Empty shows the roll, Rolled the re-roll or, at 0 left, the end of the
// rolls, and both claimed states the claimed part. Rolling matches none, so all four are off while
// the slots spin.
void MysteriousCalendarRollGui::UpdateBottom(MysteriousCalendarState state) {
    const int32_t remaining = m_Manager->data()->rollsRemaining();
    const bool rolled = state == MysteriousCalendarState::Rolled;
    const bool claimed = state == MysteriousCalendarState::Claimed || state == MysteriousCalendarState::ClaimedLastDay;
    if (m_RollPart) m_RollPart->SetActive(state == MysteriousCalendarState::Empty);
    SetHighlight(state == MysteriousCalendarState::Empty);
    const char* reRoll = rolled ? ReRollTextId(remaining) : nullptr;
    if (m_ReRollPart) m_ReRollPart->SetActive(reRoll != nullptr);
    if (reRoll && m_ReRollText)
        m_ReRollText->SetText(m_Localization ? m_Localization->LocalizeFormat(
                                                   reRoll, {Tarnwick::Core::NumberFormatting::Format(remaining)})
                                             : std::string(reRoll));
    if (m_NoMoreRollsPart) m_NoMoreRollsPart->SetActive(rolled && remaining == 0);
    if (m_ClaimedPart) m_ClaimedPart->SetActive(claimed);
    if (claimed && m_ClaimedText)
        m_ClaimedText->SetText(Localize(state == MysteriousCalendarState::Claimed ? "ID_ComeBackTomorrowForMore"
                                                                                  : "ID_ComeBackTomorrowAndStart"));
}

void MysteriousCalendarRollGui::SetHighlight(bool on) {
    // Both tweens loop without end, so they are killed here before new ones start; repeated calls
    // therefore never stack them.
    m_HighlightScale.Kill();
    m_HighlightFade.Kill();
    if (!m_RollHighlight) return;
    // A killed pulse can leave the image anywhere between 1 and 1.2, so the scale goes back to 1
    // even when the highlight is turned off.
    m_RollHighlight->transform().SetLocalScale({1, 1, 1});
    if (!on) return;
    m_RollHighlight->SetAlpha(0.8f);
    // In one second the image grows from 1 to 1.2 while its alpha falls from 0.8 to 0.2; Restart
    // then jumps back to the first values.
    m_HighlightScale = Engine::UiTweens::ScaleTo(m_RollHighlight->transform(), {1.2f, 1.2f, 1}, 1)
                           .SetLoops(-1, Engine::LoopType::Restart)
                           .SetUpdate(true);
    m_HighlightFade =
        Engine::UiTweens::Fade(*m_RollHighlight, 0.2f, 1).SetLoops(-1, Engine::LoopType::Restart).SetUpdate(true);
}

void MysteriousCalendarRollGui::StartRoll(bool isFirst) {
    // The slots spin before the request goes out, so that a quick answer finds them rolling.
    for (const auto& slot : m_Slots) slot->StartAnimation(isFirst, m_SlotDelayStart);
    m_Manager->Roll();
    // The title is left alone here; RollingStopped changes it once a slot has landed.
    SetSkip(true);
    UpdateBottom(m_Manager->currentState());
}

void MysteriousCalendarRollGui::OnRollClicked() {
    if (m_Manager->currentState() == MysteriousCalendarState::Empty) StartRoll(true);
}

void MysteriousCalendarRollGui::OnReRollClicked() {
    if (m_Manager->currentState() == MysteriousCalendarState::Rolled && m_Manager->data()->rollsRemaining() > 0)
        StartRoll(false);
}

void MysteriousCalendarRollGui::OnSkipClicked() {
    for (const auto& slot : m_Slots) slot->Skip();
}

void MysteriousCalendarRollGui::OnRollReadyToStop(float serverActionSeconds) {
    // The slot's isFinished compares with this same real-time clock, so the landing times must be
    // built from it.
    const double now = Engine::Time::realtimeSinceStartup();
    // The server's time counts toward the minimum: 0.5 s leaves a wait of 1.5 s, while 3 s leaves
    // 0, as max keeps it from going negative. With a step of 0.4 s, slots 0, 1 and 2 may then land
    // from 1.5, 1.9 and 2.3 s from now.
    const double wait = std::max(0.0, static_cast<double>(MIN_ROLL_TIME - serverActionSeconds));
    const auto& rolled = m_Manager->data()->lastRolledRewards();
    for (size_t i = 0; i < m_Slots.size(); ++i)
        m_Slots[i]->FinishRoll(now + wait + static_cast<double>(m_SlotDelayEnd) * static_cast<double>(i),
                               i < rolled.size() ? rolled[i] : Engine::New<CalendarReward>(),
                               [this] { RollingStopped(); });
}

// Each slot calls this as it lands, so it can run several times in one roll and must stay
// repeatable: it only applies the current state again.
void MysteriousCalendarRollGui::RollingStopped() {
    const MysteriousCalendarState state = m_Manager->currentState();
    SetTitle(state);
    SetSkip(false);
    UpdateBottom(state);
}

void MysteriousCalendarRollGui::OnClaimed(int32_t claimedIndex) {
    // Every slot is told, not just the claimed one, because the others have to dim.
    for (size_t i = 0; i < m_Slots.size(); ++i) m_Slots[i]->AnimateClaimed(static_cast<int32_t>(i) == claimedIndex);
    const MysteriousCalendarState state = m_Manager->currentState();
    SetTitle(state);
    UpdateBottom(state);
}

}  // namespace Kelvo
