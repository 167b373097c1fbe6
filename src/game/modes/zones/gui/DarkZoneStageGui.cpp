/*
 * Shows one zone stage as a card and drives it from the stage's own state. Initialize stores the
 * stage and callbacks, and Refresh derives the look, rewards, highlight and mission records from
 * them. The Animate methods play a win on top of that look and return times, so the owner can
 * chain one step after another. A claim goes through the reward dialog when there is one, then to
 * the manager, and a coroutine redraws the card and calls the owner back. BeforeHide is the shared
 * teardown for disable and destroy.
 */
#include "game/modes/zones/gui/DarkZoneStageGui.h"

#include <algorithm>

#include "engine/tasks/Wait.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"
#include "game/modes/zones/gui/DarkZoneMissionRecord.h"
#include "game/modes/zones/gui/DarkZoneRewardDialog.h"
#include "game/modes/zones/gui/DarkZoneStageKeyRecord.h"
#include "game/modes/zones/gui/ZoneNoticeDialogs.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneStageGui);

namespace {
using GuiParts::SetActive;
using MapParts::KillAll;
using MapParts::SetAlpha;
using StageState = DarkZoneStageBase::StageState;
// Decides both which key counts as the last one in AnimateKey and how many keys the locked dialog
// reports as missing. The number of key records in m_Keys is separate from it.
constexpr int32_t kKeysOfAStage = 3;
// The claim look replaces the keys 0.05 s after the flash starts, so the swap happens underneath a
// flash that lasts 0.4 s.
constexpr float kFlash = 0.4f, kClaimShows = 0.05f, kKeyFlash = 0.08f;
// An even count makes the yoyo end where it began, at alpha 0: eight passes of 0.08 s are four up
// and four down, 0.64 s in all.
constexpr int kKeyFlashes = 8;

void Scale(const Engine::Ref<Engine::Image>& image, float x, float y) {
    if (image) image->transform().SetLocalScale({x, y, 1});
}
}  // namespace

void DarkZoneStageGui::Describe(Engine::Type<DarkZoneStageGui>& type) {
    using G = DarkZoneStageGui;
    // Order matters in m_Missions and m_Keys: slot i shows mission i of the stage, and key slot i
    // lights once more than i keys are won.
    type.Name("Kelvo::DarkZoneStageGui")
        .Base<Engine::Component>()
        .Field("m_Missions", &G::m_Missions)
        .Field("m_Keys", &G::m_Keys)
        .Field("m_KeysAreaButton", &G::m_KeysAreaButton)
        .Field("m_InProgressPart", &G::m_InProgressPart)
        .Field("m_ClaimPart", &G::m_ClaimPart)
        .Field("m_ClaimButton", &G::m_ClaimButton)
        .Field("m_ClaimButtonAnimationImage", &G::m_ClaimButtonAnimationImage)
        .Field("m_ClaimedPart", &G::m_ClaimedPart)
        .Field("m_FlashImage", &G::m_FlashImage)
        .Field("m_FlashCurve", &G::m_FlashCurve)
        .Field("m_PooledGrid", &G::m_PooledGrid)
        .Field("m_RewardCardScale", &G::m_RewardCardScale);
}

void DarkZoneStageGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                 Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                 Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_Localization = std::move(localization.value);
    m_Pool = std::move(pool.value);
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    m_RewardManager = std::move(rewardManager.value);
    // The menu is handled last so that the other services are kept without it. Both dialog
    // references then stay null: a claim grants its rewards directly and a tap on the keys does
    // nothing.
    if (!menu.value) return;
    m_RewardLockedDialog = menu.value->Reference<DarkZoneRewardLockedDialog>();
    m_RewardDialog = menu.value->Reference<DarkZoneRewardDialog>();
}

void DarkZoneStageGui::OnEnable() {
    // Stops a repeated enable from adding the handlers twice, which would run one click as two
    // claims. OnDisable removes them and clears the flag.
    if (m_Connected) return;
    if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &DarkZoneStageGui::OnClaimClicked);
    if (m_KeysAreaButton) m_KeysAreaButton->onClick.Add(this, &DarkZoneStageGui::OnKeysAreaClicked);
    m_Connected = true;
}

void DarkZoneStageGui::OnDisable() {
    BeforeHide();
    if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
    if (m_KeysAreaButton) m_KeysAreaButton->onClick.RemoveAll(this);
    m_Connected = false;
}

void DarkZoneStageGui::OnDestroy() { BeforeHide(); }

void DarkZoneStageGui::Initialize(Engine::Ref<DarkZoneManager> manager, Engine::Ref<DarkZoneStageBase> stage,
                                  MissionTapped onMission, std::function<void()> afterClaimDelegate) {
    m_Manager = std::move(manager);
    m_Stage = std::move(stage);
    m_OnMission = std::move(onMission);
    m_AfterClaimDelegate = std::move(afterClaimDelegate);
    // Comes after the fields are stored, because Refresh reads the stage and hands m_OnMission to
    // the mission records.
    Refresh();
}

void DarkZoneStageGui::Refresh() {
    if (!m_Stage) return;
    const StageState state = m_Stage->GetStageState();
    SetLook(state, m_Stage->rewardsClaimed(), m_Stage->completedKeys());
    m_Rewards.Bind(m_PooledGrid, m_Pool, m_RewardCardScale);
    m_Rewards.Fill(m_Stage->rewards());
    // The pulse follows isClaimable, not the look, and is switched off explicitly so a card given
    // another stage doesn't keep the former one's highlight.
    if (m_Stage->isClaimable())
        StartHighlight();
    else
        StopHighlight();
    const auto& missions = m_Stage->missions();
    // Stops at the shorter of the two lists, so a record without a matching mission is left
    // untouched.
    for (size_t i = 0; i < m_Missions.size() && i < missions.size(); ++i)
        if (m_Missions[i]) m_Missions[i]->Initialize(missions[i], m_OnMission);
}

// Exactly one of the three parts is shown. The state is passed in and not read from the stage,
// which lets AnimateKey show an earlier moment than the stage's real progress.
void DarkZoneStageGui::SetLook(StageState state, bool claimed, int32_t completedKeys) {
    const bool completed = state == StageState::Completed;
    SetActive(m_InProgressPart, !completed);
    SetActive(m_ClaimPart, completed && !claimed);
    SetActive(m_ClaimedPart, completed && claimed);
    // A completed stage leaves the key records as they were. Otherwise completedKeys of 2 lights
    // slots 0 and 1 and dims the rest.
    if (completed) return;
    for (size_t i = 0; i < m_Keys.size(); ++i)
        if (m_Keys[i]) m_Keys[i]->Initialize(static_cast<int32_t>(i) < completedKeys);
}

void DarkZoneStageGui::StartHighlight() {
    // A list that already has tweens means the pulse is running, and a second pair would fight
    // over the same image.
    if (!m_HighlightTweenList.empty() || !m_ClaimButtonAnimationImage) return;
    // Start values are set before the tweens are made: the image fades from 0.6 to 0 while growing
    // from 1 to 1.4 by 2. Both last 1 s and restart together, so they stay in step.
    SetAlpha(m_ClaimButtonAnimationImage, 0.6f);
    Scale(m_ClaimButtonAnimationImage, 1, 1);
    m_HighlightTweenList.push_back(MapParts::Fade(m_ClaimButtonAnimationImage, 0.0f, 1.0f)
                                       .SetLoops(-1, Engine::LoopType::Restart)
                                       .SetUpdate(true));
    m_HighlightTweenList.push_back(
        Engine::UiTweens::ScaleTo(m_ClaimButtonAnimationImage->transform(), {1.4f, 2.0f, 1}, 1.0f)
            .SetLoops(-1, Engine::LoopType::Restart)
            .SetUpdate(true));
}

void DarkZoneStageGui::StopHighlight() {
    KillAll(m_HighlightTweenList);
    // Killed tweens leave the image wherever they stopped, so it is put back to a faint resting
    // look.
    SetAlpha(m_ClaimButtonAnimationImage, 0.2f);
    Scale(m_ClaimButtonAnimationImage, 1, 1);
}

void DarkZoneStageGui::StopFlash() {
    KillAll(m_FlashTweenList);
    SetAlpha(m_FlashImage, 0.0f);
}

// Also empties the reward strip, which stays empty until the next Refresh fills it. The pending
// delay is killed too, since its callback would otherwise start a flash on a hidden card.
void DarkZoneStageGui::BeforeHide() {
    m_Rewards.Empty();
    StopHighlight();
    for (const auto& key : m_Keys)
        if (key) key->BeforeHide();
    m_DelayTween.Kill();
    m_DelayTween = {};
    StopFlash();
    for (const auto& record : m_Missions)
        if (record) record->BeforeHide();
}

void DarkZoneStageGui::SetInteractable(bool setActive) {
    for (const auto& record : m_Missions)
        if (record) record->SetInteractable(setActive);
}

void DarkZoneStageGui::SetKeysButton(bool shouldBeActive) {
    if (m_KeysAreaButton) m_KeysAreaButton->SetInteractable(shouldBeActive);
}

// Gives null for an index out of range, such as -1, as well as for an empty slot, so callers need
// just one check. The card keeps ownership of the record.
DarkZoneMissionRecord* DarkZoneStageGui::Record(int index) const {
    return index >= 0 && index < static_cast<int>(m_Missions.size()) ? m_Missions[static_cast<size_t>(index)].get()
                                                                     : nullptr;
}

float DarkZoneStageGui::AnimateDarkZoneFinish(int darkZoneMissionFinishIndex, float dur, float delay) {
    DarkZoneMissionRecord* record = Record(darkZoneMissionFinishIndex);
    // A missing record counts as zero length, so the owner's sequence goes on without a wait.
    return record ? record->AnimateFinish(dur, delay) : 0.0f;
}

void DarkZoneStageGui::AnimateDarkZoneUnlock(int darkZoneMissionUnlockIndex, float dur, float delay) {
    if (DarkZoneMissionRecord* record = Record(darkZoneMissionUnlockIndex)) record->AnimateUnlock(dur, delay);
}

// With dur 0.05 and delay 0.1 a key record takes t = 0.6 s, which is the result for keys 1 and 2.
// For key 3 the flash starts at 0.7 s and the claim shows at 0.75 s, the value returned; the flash
// itself fades on until 1.1 s.
float DarkZoneStageGui::AnimateKey(int keyNumber, float dur, float delay) {
    const size_t index = static_cast<size_t>(std::max(keyNumber - 1, 0));
    const float t = index < m_Keys.size() && m_Keys[index] ? m_Keys[index]->Animate(dur, delay) : 0.0f;
    // Puts the row back to the moment before this win: for key 2 only slot 0 is lit. The new key
    // is dimmed here and lit later by its own delayed animation.
    SetLook(StageState::Opened, false, keyNumber - 1);
    if (keyNumber < kKeysOfAStage) return t;
    m_DelayTween.Kill();
    m_DelayTween = Engine::Tween::DelayedCall(
        2 * dur + t,
        [this, keyNumber] {
            StopFlash();
            SetAlpha(m_FlashImage, 0.0f);
            // Earlier flashes leave the image enlarged, at 1.5 or 1.1, so growth has to start
            // again from 1.
            Scale(m_FlashImage, 1, 1);
            // The target is 1, but the default curve peaks at 0.3 of the time and returns to 0, so
            // the flash fades out by itself.
            m_FlashTweenList.push_back(
                MapParts::Fade(m_FlashImage, 1.0f, kFlash).SetEase(m_FlashCurve).SetUpdate(true));
            if (m_FlashImage)
                m_FlashTweenList.push_back(
                    Engine::UiTweens::ScaleTo(m_FlashImage->transform(), {1.5f, 1.5f, 1}, kFlash).SetUpdate(true));
            // Reuses m_DelayTween for the second wait, so BeforeHide can cancel whichever wait is
            // pending.
            m_DelayTween = Engine::Tween::DelayedCall(
                kClaimShows,
                [this, keyNumber] {
                    SetLook(StageState::Completed, false, keyNumber);
                    if (m_Stage && m_Stage->isClaimable()) StartHighlight();
                },
                this);
        },
        this);
    return 2 * dur + t + kClaimShows;
}

void DarkZoneStageGui::AnimateKeyFlash() {
    StopFlash();
    Scale(m_FlashImage, 1.1f, 1.1f);
    m_FlashTweenList.push_back(
        MapParts::Fade(m_FlashImage, 0.8f, kKeyFlash).SetLoops(kKeyFlashes, Engine::LoopType::Yoyo).SetUpdate(true));
}

void DarkZoneStageGui::OnKeysAreaClicked() {
    if (!m_Stage || m_Stage->GetStageState() == StageState::Completed) return;
    const auto dialog = m_RewardLockedDialog ? m_RewardLockedDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !m_GuiModule) return;
    // Set before the dialog is shown; with one key won it passes 2.
    m_DialogCache->SetDarkZoneRequiredKeys(kKeysOfAStage - m_Stage->completedKeys());
    m_GuiModule->ShowDialog(dialog);
}

const char* DarkZoneStageGui::ClaimTitleId(bool abyssal, bool withBonus) {
    return abyssal && !withBonus ? "ID_AbyssalZoneStageXReward" : "ID_DarkZoneStageXReward";
}

// Needs m_Stage and m_Manager to be set, which OnClaimClicked checks first. False means nothing
// was handed over and the caller must grant the rewards.
bool DarkZoneStageGui::ShowRewardDialog() {
    const auto dialog = m_RewardDialog ? m_RewardDialog->Value() : nullptr;
    if (!dialog || !m_RewardManager || !m_GuiModule) return false;
    RewardManagerGui::Rewards bonus;
    if (m_Manager->data()->hasBonusToken())
        if (const auto reward = m_Manager->data()->bonusReward()) bonus.push_back(reward);
    const bool abyssal = dynamic_cast<const AbyssalZoneStage*>(m_Stage.get()) != nullptr;
    // The title depends on whether there is a bonus, so it is built before the list is moved away
    // below.
    const std::string title = m_Localization ? m_Localization->LocalizeFormat(ClaimTitleId(abyssal, !bonus.empty()),
                                                                              {m_Stage->guiStageNumber()})
                                             : std::string();
    m_RewardManager->SetRewardsAndBonusRewards(std::move(bonus), m_Stage->rewards(), title);
    m_GuiModule->ShowDialog(dialog);
    return true;
}

void DarkZoneStageGui::OnClaimClicked() {
    if (!m_Stage || !m_Stage->isClaimable() || !m_Manager) return;
    // Without the reward dialog the card grants what it shows itself.
    if (!ShowRewardDialog()) {
        if (m_Manager->data()->hasBonusToken())
            if (const auto bonus = m_Manager->data()->bonusReward()) bonus->ClaimRewardLocally();
        // Rewards already claimed are skipped, so they aren't granted twice.
        for (const auto& reward : m_Stage->rewards())
            if (reward && !reward->claimed()) reward->ClaimRewardLocally();
    }
    m_Manager->ClaimStageRewards(*m_Stage);
    StartRoutine(ShowClaimedOnceTheRewardIsUp());
}

Engine::Task<> DarkZoneStageGui::ShowClaimedOnceTheRewardIsUp() {
    // Lets a frame pass before the first idle check, as the dialog was requested in this same
    // frame. Without a GUI module this is the whole wait.
    co_await Engine::Wait::NextFrame();
    while (m_GuiModule && !m_GuiModule->isDialogInIdleState()) co_await Engine::Wait::NextFrame();
    // Redraws before the callback, so the owner finds the card already up to date.
    Refresh();
    if (m_AfterClaimDelegate) m_AfterClaimDelegate();
}

}  // namespace Kelvo
