/*
 * Draws one reusable task slot, which shows either a task or, when given none, a countdown to the
 * next tasks. Initialize stores the task and its callbacks, hooks up the button once and picks the
 * part to show; ShowTask and ShowProgress then paint what depends on the task's state. Update
 * ticks the countdown of an empty slot or blinks a claimable one. OnClick hands the task to one of
 * the two callbacks, and BeforeHide undoes the hookup and the blink, so it has to run before the
 * slot is given another task.
 */
#include "game/social/alliances/activities/tasks/gui/AllianceTasksObjectiveGuiRecord.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/objectives/Objective.h"
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"

namespace Kelvo {

KELVO_REGISTER(AllianceTasksObjectiveGuiRecord);

using Tarnwick::Core::NumberFormatting;
using State = Objective::State;

namespace {

// Opacity of a completed task's wording and of its canvas group; the other states use 1.
constexpr float kDoneAlpha = 0.19f;
/// One blink of a claimable task, there and back.
constexpr float kBlinkPeriod = 1.2f;

}  // namespace

// Names the UI references for the engine. The task, the data and the callbacks are not listed, as
// they come through Initialize, and the localization comes through Construct.
void AllianceTasksObjectiveGuiRecord::Describe(Engine::Type<AllianceTasksObjectiveGuiRecord>& type) {
    using R = AllianceTasksObjectiveGuiRecord;
    type.Name("Kelvo::AllianceTasksObjectiveGuiRecord")
        .Base<Engine::Component>()
        .Field("m_MoreTasksPart", &R::m_MoreTasksPart)
        .Field("m_MoreTasksTime", &R::m_MoreTasksTime)
        .Field("m_ObjectivePart", &R::m_ObjectivePart)
        .Field("m_Button", &R::m_Button)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_Border", &R::m_Border)
        .Field("m_Text", &R::m_Text)
        .Field("m_ProgressPart", &R::m_ProgressPart)
        .Field("m_ProgressFill", &R::m_ProgressFill)
        .Field("m_ProgressText", &R::m_ProgressText)
        .Field("m_CanvasGroup", &R::m_CanvasGroup)
        .Field("m_Rewards", &R::m_Rewards)
        .Field("m_ButtonBackground", &R::m_ButtonBackground)
        .Field("m_ButtonIcon", &R::m_ButtonIcon);
}

// A null objective is valid and turns the slot into the countdown. Either callback may be empty,
// since OnClick tests it before the call.
void AllianceTasksObjectiveGuiRecord::Initialize(Engine::Ref<Objective> objective,
                                                 Engine::Ref<Alliances::AllianceTasksData> data, Action claim,
                                                 Action goTo) {
    m_Objective = std::move(objective);
    m_Data = std::move(data);
    m_Claim = std::move(claim);
    m_GoTo = std::move(goTo);
    // A reused slot starts its blink from full brightness and full size.
    m_Blink = 0;
    // Initialize can run many times on one record, so the flag keeps a single click from firing
    // the handler twice.
    if (!m_Connected && m_Button) {
        m_Button->onClick.Add(this, &AllianceTasksObjectiveGuiRecord::OnClick);
        m_Connected = true;
    }
    m_MoreTasksPart->SetActive(!m_Objective);
    m_ObjectivePart->SetActive(static_cast<bool>(m_Objective));
    if (!m_Objective) {
        if (m_Rewards) m_Rewards->Clear();
        // Forced, because m_ShownTime may still hold the same number from an earlier use of this
        // record, which would leave the text unwritten.
        UpdateTime(true);
        return;
    }
    ShowTask();
}

void AllianceTasksObjectiveGuiRecord::ShowTask() {
    const State state = m_Objective->state();
    // A task under way without a shortcut has nowhere to lead, so its button is hidden and
    // disabled just like that of a completed task.
    const bool clickable = state == State::Claimable || (state == State::InProgress && m_Objective->hasShortcut());
    m_ButtonBackground->gameObject().SetActive(clickable);
    m_Button->SetInteractable(clickable);
    m_Border->SetAlpha(state == State::Completed ? 0.19f : 0.65f);
    m_Highlight->gameObject().SetActive(state == State::Claimable);
    m_Highlight->SetAlpha(1);
    m_Text->SetText(m_Objective->text());
    const float alpha = state == State::Completed ? kDoneAlpha : 1.0f;
    m_Text->SetAlpha(alpha);
    m_CanvasGroup->SetAlpha(alpha);
    m_CanvasGroup->SetBlocksRaycasts(state != State::Claimable);
    m_ProgressPart->SetActive(state != State::Completed);
    // Runs for a completed task too: its progress part is hidden by now, and the values written
    // are those of a task under way.
    ShowProgress(static_cast<int>(state));
    if (m_Rewards) m_Rewards->Show(m_Objective->rewards());
}

// Takes the state as an int because the header only forward-declares Objective, so the nested
// State cannot be named there. The value is cast straight back.
void AllianceTasksObjectiveGuiRecord::ShowProgress(int state) {
    // Navy reads on the gold bar of a claimable task, white on the azure one of a task under way.
    const bool claimable = static_cast<State>(state) == State::Claimable;
    m_ProgressText->SetColor(claimable ? Engine::Color{12 / 255.f, 33 / 255.f, 71 / 255.f, 1}
                                       : Engine::Color{1, 1, 1, 1});
    if (claimable) {
        m_ProgressText->SetText(m_Localization ? m_Localization->Localize("ID_ClaimRewards") : "ID_ClaimRewards");
        m_ProgressFill->SetSprite("kelvo-menu-tasks-progress-yellow");
        m_ProgressFill->SetFillAmount(1);
        m_ButtonBackground->SetSprite("kelvo-menu-tasks-button-gold");
        m_ButtonIcon->SetSprite("kelvo-menu-tasks-check-button-icon");
        return;
    }
    const int32_t target = m_Objective->guiTarget();
    // The count is capped at the target: 12 done out of 10 reads 10 / 10. Only the first number
    // gets the azure colour.
    m_ProgressText->SetText("<color=" + KelvoColors::azureString() + ">" +
                            NumberFormatting::Format(std::min(m_Objective->guiCurrent(), target)) + "</color> / " +
                            NumberFormatting::Format(target));
    m_ProgressFill->SetSprite("kelvo-menu-tasks-progress-blue");
    m_ProgressFill->SetFillAmount(m_Objective->progress());
    m_ButtonBackground->SetSprite("kelvo-menu-tasks-button-azure");
    m_ButtonIcon->SetSprite("kelvo-menu-tasks-go-to-button-icon");
}

// Rewrites the countdown only when its leading number changes, which spares the formatting and the
// text update on most frames.
void AllianceTasksObjectiveGuiRecord::UpdateTime(bool forced) {
    if (!m_Data || !m_MoreTasksTime) return;
    const int seconds = m_Data->remainingSecondsMoreTasks();
    // With a unit of 60 seconds, 150 seconds give 2, and the text stays as it is until 119 seconds
    // give 1. The max keeps a unit of 0 from dividing by zero.
    const int shown = seconds / std::max(Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds), 1);
    if (!forced && shown == m_ShownTime) return;
    m_ShownTime = shown;
    if (!m_Localization) return;
    m_MoreTasksTime->SetText(
        m_Localization->LocalizeFormat("ID_MoreTasksInX", {NumberFormatting::FormatTime(seconds, *m_Localization)}));
}

void AllianceTasksObjectiveGuiRecord::Update() {
    if (!m_Objective) return UpdateTime(false);
    if (m_Objective->state() != State::Claimable) return;
    // A claimable task blinks: its highlight fades to half and its progress text shrinks a little, and back.
    m_Blink = std::fmod(m_Blink + Engine::Time::unscaledDeltaTime(), kBlinkPeriod);
    // The cosine gives a smooth 0 to 1 to 0 over one period. At 0 s the wave is 0, with alpha 1
    // and scale 1; at 0.3 s it is 0.5, with alpha 0.75 and scale 0.95; at 0.6 s it is 1, with
    // alpha 0.5 and scale 0.9.
    const float wave = 0.5f - 0.5f * std::cos(m_Blink / kBlinkPeriod * 2.0f * 3.14159265f);
    m_Highlight->SetAlpha(1.0f - 0.5f * wave);
    const float scale = 1.0f - 0.1f * wave;
    m_ProgressText->transform().SetLocalScale({scale, scale, 1});
}

void AllianceTasksObjectiveGuiRecord::OnClick() {
    if (!m_Objective) return;
    // The state is read again at the click, as it may have moved on since the slot was drawn.
    const State state = m_Objective->state();
    if (state == State::Claimable) {
        // Pressed once: the claim frees the slot, and the screen draws the next task into it.
        m_Button->SetInteractable(false);
        // The callback is copied first: a claim can lead to a redraw of this slot, where
        // BeforeHide empties m_Claim while the call is still running.
        if (auto claim = m_Claim) claim(m_Objective);
    } else if (state == State::InProgress && m_Objective->hasShortcut()) {
        if (auto goTo = m_GoTo) goTo(m_Objective);
    }
}

// Also runs from OnDestroy, possibly after an earlier call, hence the null checks; the second time
// m_Connected is false and no handler is removed.
void AllianceTasksObjectiveGuiRecord::BeforeHide() {
    if (m_Rewards) m_Rewards->Clear();
    if (m_Connected && m_Button) m_Button->onClick.RemoveAll(this);
    m_Connected = false;
    // Update may have stopped in mid-blink, and ShowTask does not set the scale, so without this
    // the next task would start with shrunken text.
    if (m_ProgressText) m_ProgressText->transform().SetLocalScale({1, 1, 1});
    if (m_Highlight) m_Highlight->SetAlpha(1);
    m_Objective = nullptr;
    m_Claim = nullptr;
    m_GoTo = nullptr;
}

}  // namespace Kelvo
