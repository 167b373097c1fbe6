/*
 * Spins one slot as a chain of delayed steps: StartAnimation or RestoreRolling begins it, and each
 * CardDown schedules the next with the roles of the two holders swapped. FinishRoll normally just
 * stores the finish time and the reward; CardDown checks them at each half turn and hands over to
 * ShowFinalReward when both are there. Every landing ends in FinishRollStuff, which puts the
 * reward on the first holder and calls the panel back. Moves and pending steps live in one tween
 * list and fades in another, and KillTweens stops both.
 */
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarSlotGui.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarSlotRewardGui.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/data/store/MysteriousCalendarData.h"
#include "game/model/rewards/RewardManagerGui.h"

namespace Kelvo {

KELVO_REGISTER(MysteriousCalendarSlotGui);

using MysteriousCalendar::CalendarReward;
using MysteriousCalendar::MysteriousCalendarState;

namespace {
// Matches the dimmed alpha the holder uses in its Initialize, so a slot dimmed by AnimateClaimed
// looks the same when it is set up again.
constexpr float kDimmedAlpha = 0.2f;
// No clock reading reaches infinity, so isFinished stays false until FinishRoll sets a real time.
constexpr double kUnknown = std::numeric_limits<double>::infinity();
}  // namespace

void MysteriousCalendarSlotGui::Describe(Engine::Type<MysteriousCalendarSlotGui>& type) {
    using G = MysteriousCalendarSlotGui;
    type.Name("Kelvo::MysteriousCalendarSlotGui")
        .Base<Engine::Component>()
        .Field("m_FirstReward", &G::m_FirstReward)
        .Field("m_SecondReward", &G::m_SecondReward)
        .Field("m_ClaimCanvasGroup", &G::m_ClaimCanvasGroup)
        .Field("m_ClaimButton", &G::m_ClaimButton)
        .Field("m_StartRollCurve", &G::m_StartRollCurve)
        .Field("m_EndRollCurve", &G::m_EndRollCurve)
        .Field("m_TopPositionY", &G::m_TopPositionY)
        .Field("m_ClaimPositionY", &G::m_ClaimPositionY)
        .Field("m_MiddlePositionY", &G::m_MiddlePositionY)
        .Field("m_BottomPositionY", &G::m_BottomPositionY)
        .Field("m_HalfSpeed", &G::m_HalfSpeed);
}

void MysteriousCalendarSlotGui::Construct(
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> manager,
    Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Manager = std::move(manager);
    m_RewardManager = std::move(rewardManager.value);
    m_GuiModule = std::move(guiModule);
    m_Localization = std::move(localization.value);
    // Without a menu the dialog reference stays empty, and a claim goes through with no dialog
    // shown.
    if (menu.value) m_RewardDialog = menu.value->Reference<RewardDialog>();
}

void MysteriousCalendarSlotGui::FirstInitialize(int32_t index) {
    m_Index = index;
    if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &MysteriousCalendarSlotGui::OnClaimClicked);
}

void MysteriousCalendarSlotGui::KillMovement() {
    // This stops the pending steps as well as the moves, since After puts them in the same list.
    // Fades are kept apart so that a new half turn does not cut them off.
    for (Engine::Tween& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

void MysteriousCalendarSlotGui::KillTweens() {
    KillMovement();
    for (Engine::Tween& tween : m_FadeTweenList) tween.Kill();
    m_FadeTweenList.clear();
}

void MysteriousCalendarSlotGui::SetClaimable(bool claimable, float alpha) {
    if (m_ClaimCanvasGroup) m_ClaimCanvasGroup->SetAlpha(alpha);
    if (m_ClaimButton) m_ClaimButton->SetInteractable(claimable);
}

void MysteriousCalendarSlotGui::Place(MysteriousCalendarSlotRewardGui& holder, float y) {
    auto& rect = holder.rect();
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

void MysteriousCalendarSlotGui::Move(MysteriousCalendarSlotRewardGui& holder, float y,
                                     const Engine::AnimationCurve* curve) {
    Engine::Tween tween = Engine::UiTweens::AnchoredY(holder.rect(), y, m_HalfSpeed).SetUpdate(true);
    // Without a curve the speed is constant, so one half turn runs into the next without slowing
    // down.
    if (curve)
        tween.SetEase(*curve);
    else
        tween.SetEase(Engine::Ease::Linear);
    m_TweenList.push_back(tween);
}

void MysteriousCalendarSlotGui::After(float seconds, void (MysteriousCalendarSlotGui::*step)()) {
    m_TweenList.push_back(Engine::Tween::DelayedCall(seconds, [this, step] { (this->*step)(); }, this));
}

void MysteriousCalendarSlotGui::Initialize(const Engine::Ref<CalendarReward>& calendarReward,
                                           MysteriousCalendarState state) {
    // Kept for the rolls that follow: it picks the pool of possible rewards, and the face to show
    // when that pool is empty.
    m_Rarity = calendarReward ? calendarReward->rarity : CalendarRarity::Common;
    KillTweens();
    m_IsRolling = false;
    // With the default positions the card sits at 20 when it can be claimed and at 0 otherwise.
    Place(*m_FirstReward, state == MysteriousCalendarState::Rolled ? m_ClaimPositionY : m_MiddlePositionY);
    Place(*m_SecondReward, m_TopPositionY);
    m_SecondReward->HideCard();
    if (state == MysteriousCalendarState::Rolling) {
        SetClaimable(false, 0);
        // Of the reward passed in, only the rarity is used while rolling; the one to land on comes
        // later through FinishRoll.
        return RestoreRolling();
    }
    const bool claimedState =
        state == MysteriousCalendarState::Claimed || state == MysteriousCalendarState::ClaimedLastDay;
    const bool mine = m_Index == m_Manager->data()->claimedIndex();
    // With claimed index 1, slot 1 shows the claimed mark and slots 0 and 2 are dimmed. In Empty
    // every slot is dimmed, in Rolled none.
    m_FirstReward->Initialize(calendarReward, mine && claimedState,
                              (!mine && claimedState) || state == MysteriousCalendarState::Empty);
    const bool rolled = state == MysteriousCalendarState::Rolled;
    SetClaimable(rolled, rolled ? 1.f : 0.f);
    // OnClaimClicked needs this reward, so a slot set up after the roll has ended can still be
    // claimed; in the other states null turns the click away.
    m_SlotReward = rolled ? calendarReward : nullptr;
}

Engine::Ref<CalendarReward> MysteriousCalendarSlotGui::NextPossibility() {
    // Empty pools still spin: the hidden face of the slot's rarity.
    if (m_ShuffledPossibilities.empty()) return Engine::New<CalendarReward>(nullptr, m_Rarity);
    // Wraps after the last entry: a pool of 3 gives the entries 0, 1, 2, 0 and so on.
    if (m_ShuffledIndex >= m_ShuffledPossibilities.size()) m_ShuffledIndex = 0;
    return m_ShuffledPossibilities[m_ShuffledIndex++];
}

void MysteriousCalendarSlotGui::StartAnimation(bool isFirst, float slotDelay) {
    KillTweens();
    m_SkipClicked = false;
    m_IsRolling = true;
    m_ShuffledPossibilities = m_Manager->GetRandomisedPossibilities(m_Rarity);
    m_ShuffledIndex = 0;
    m_SlotReward = nullptr;
    m_FinishTime = kUnknown;
    m_SecondReward->Initialize(NextPossibility(), false, false);
    // The slot's reward is unknown until the reply: no claim meanwhile, as the restored rolling display does.
    if (m_ClaimButton) m_ClaimButton->SetInteractable(false);
    // Before a first roll the claim area is already at alpha 0 from the Empty state; before a
    // re-roll it is visible and has to fade out.
    if (!isFirst && m_ClaimCanvasGroup) {
        m_ClaimCanvasGroup->SetAlpha(1);
        m_FadeTweenList.push_back(Engine::UiTweens::Fade(*m_ClaimCanvasGroup, 0, DURATION).SetUpdate(true));
    }
    // The slots start one after another: a delay of 0.3 s starts the indexes 0, 1 and 2 after 0,
    // 0.3 and 0.6 s.
    After(static_cast<float>(m_Index) * slotDelay, &MysteriousCalendarSlotGui::StartRolling);
}

void MysteriousCalendarSlotGui::StartRolling() {
    Move(*m_FirstReward, m_BottomPositionY, &m_StartRollCurve);
    Move(*m_SecondReward, m_MiddlePositionY, &m_StartRollCurve);
    // The second card has now reached the window, so the next step sends it down and brings the
    // first one in.
    After(m_HalfSpeed, &MysteriousCalendarSlotGui::SecondCardDown);
}

bool MysteriousCalendarSlotGui::isFinished() const {
    // Both are needed: the time alone would let the slot land with no reward to show.
    return m_SlotReward && Engine::Time::realtimeSinceStartup() >= m_FinishTime;
}

void MysteriousCalendarSlotGui::CardDown(bool firstIncoming) {
    MysteriousCalendarSlotRewardGui& incoming = firstIncoming ? *m_FirstReward : *m_SecondReward;
    MysteriousCalendarSlotRewardGui& outgoing = firstIncoming ? *m_SecondReward : *m_FirstReward;
    // Checked only between half turns, so a slot lands somewhat after its finish time. With half
    // turns of 0.6 s, a time reached 0.1 s into one is noticed 0.5 s later, and the landing move
    // takes another 0.6 s.
    if (isFinished()) return ShowFinalReward(incoming, outgoing);
    KillMovement();
    incoming.Initialize(NextPossibility(), false, false);
    // This card went out at the bottom in the half turn before; with its new reward it starts
    // again from the top.
    Place(incoming, m_TopPositionY);
    Move(outgoing, m_BottomPositionY, nullptr);
    Move(incoming, m_MiddlePositionY, nullptr);
    After(m_HalfSpeed,
          firstIncoming ? &MysteriousCalendarSlotGui::FirstCardDown : &MysteriousCalendarSlotGui::SecondCardDown);
}

void MysteriousCalendarSlotGui::ShowFinalReward(MysteriousCalendarSlotRewardGui& landing,
                                                MysteriousCalendarSlotRewardGui& leaving) {
    KillMovement();
    Place(landing, m_TopPositionY);
    landing.Initialize(m_SlotReward, false, false);
    Move(landing, m_ClaimPositionY, &m_EndRollCurve);
    Move(leaving, m_BottomPositionY, &m_EndRollCurve);
    // The claim area fades in only after the card has arrived, and the button stays off until
    // FinishRollStuff has run.
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        m_HalfSpeed,
        [this] {
            if (!m_ClaimCanvasGroup) return FinishRollStuff();
            m_ClaimCanvasGroup->SetAlpha(0);
            m_FadeTweenList.push_back(
                Engine::UiTweens::Fade(*m_ClaimCanvasGroup, 1, DURATION).SetUpdate(true).OnComplete([this] {
                    FinishRollStuff();
                }));
        },
        this));
}

void MysteriousCalendarSlotGui::RestoreRolling() {
    m_SkipClicked = false;
    m_IsRolling = true;
    m_ShuffledPossibilities = m_Manager->GetRandomisedPossibilities(m_Rarity);
    m_ShuffledIndex = 0;
    m_SlotReward = nullptr;
    m_FinishTime = kUnknown;
    m_FirstReward->Initialize(NextPossibility(), false, false);
    m_SecondReward->Initialize(NextPossibility(), false, false);
    // The roll is already under way, so there is no slot delay and no slow start. The moves rely
    // on Initialize having placed the first card in the middle and the second at the top.
    Move(*m_FirstReward, m_BottomPositionY, nullptr);
    Move(*m_SecondReward, m_MiddlePositionY, nullptr);
    After(m_HalfSpeed, &MysteriousCalendarSlotGui::SecondCardDown);
}

void MysteriousCalendarSlotGui::FinishRoll(double finishTime, Engine::Ref<CalendarReward> slotReward,
                                           RollingStopped rollingStopped) {
    m_FinishTime = finishTime;
    m_SlotReward = std::move(slotReward);
    m_RollingStopped = std::move(rollingStopped);
    // The fields above are set first because FinishRollStuff reads the reward and runs the
    // callback. A skip clicked before the reply takes effect here and passes over the given finish
    // time.
    if (!m_SkipClicked || !m_IsRolling) return;
    m_FinishTime = Engine::Time::realtimeSinceStartup();
    FinishRollStuff();
}

void MysteriousCalendarSlotGui::Skip() {
    if (!m_IsRolling) return;
    m_SkipClicked = true;
    // With no reward yet the click is only remembered, and FinishRoll acts on it.
    if (m_SlotReward) FinishRollStuff();
}

void MysteriousCalendarSlotGui::FinishRollStuff() {
    // Ends the chain, so that no pending step moves the cards or lands the slot again.
    KillTweens();
    m_IsRolling = false;
    // Either holder may have been the one to land. The reward goes to the first, which
    // StartRolling and AnimateClaimed take to be the visible card.
    m_FirstReward->Initialize(m_SlotReward, false, false);
    Place(*m_FirstReward, m_ClaimPositionY);
    Place(*m_SecondReward, m_TopPositionY);
    m_SecondReward->HideCard();
    // A roll the server never made lands on a hidden face, which cannot be claimed.
    const bool known = m_SlotReward && m_SlotReward->gameReward;
    SetClaimable(known, known ? 1.f : 0.f);
    // Runs last, so that the panel's refresh finds the slot already settled.
    if (m_RollingStopped) m_RollingStopped();
}

void MysteriousCalendarSlotGui::OnClaimClicked() {
    if (!m_SlotReward || !m_SlotReward->gameReward || m_Manager->currentState() != MysteriousCalendarState::Rolled)
        return;
    // Turned off before the claim goes out, so a second click cannot send another one.
    if (m_ClaimButton) m_ClaimButton->SetInteractable(false);
    if (m_RewardManager)
        m_RewardManager->SetRewards({m_SlotReward->gameReward},
                                    m_Localization ? m_Localization->Localize("ID_MysteriousCalendarReward")
                                                   : std::string("ID_MysteriousCalendarReward"));
    // The reward manager has its reward and title by now, before the claim is made and the dialog
    // asked for.
    m_Manager->Claim(m_Index);
    ShowRewardDialog().Forget();
}

Engine::Task<> MysteriousCalendarSlotGui::ShowRewardDialog() {
    if (!m_RewardDialog) co_return;
    // The dialog may arrive later, so the claim does not wait for it; an empty result ends the
    // task quietly.
    const auto dialog = co_await m_RewardDialog->GetValueAsync();
    if (!dialog) co_return;
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void MysteriousCalendarSlotGui::AnimateClaimed(bool claimedThisOne) {
    KillTweens();
    m_IsRolling = false;
    if (m_ClaimButton) m_ClaimButton->SetInteractable(false);
    if (m_ClaimCanvasGroup)
        m_FadeTweenList.push_back(Engine::UiTweens::Fade(*m_ClaimCanvasGroup, 0, DURATION).SetUpdate(true));
    // The card moves from the claim position back to the middle, where Initialize also places it
    // in the claimed states.
    m_TweenList.push_back(
        Engine::UiTweens::AnchoredY(m_FirstReward->rect(), m_MiddlePositionY, DURATION).SetUpdate(true));
    m_FadeTweenList.push_back(claimedThisOne ? m_FirstReward->AnimateClaimed(DURATION)
                                             : m_FirstReward->FadeTo(kDimmedAlpha, DURATION));
}

void MysteriousCalendarSlotGui::BeforeHide() {
    KillTweens();
    m_IsRolling = false;
    // The callback points into the panel, so it must not outlive the hide.
    m_RollingStopped = nullptr;
    m_FirstReward->BeforeHide();
    m_SecondReward->BeforeHide();
}

void MysteriousCalendarSlotGui::BeforeDestroy() {
    BeforeHide();
    if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
