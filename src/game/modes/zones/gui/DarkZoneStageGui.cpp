#include "game/modes/zones/gui/DarkZoneStageGui.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"
#include "game/modes/zones/gui/DarkZoneRewardDialog.h"
#include "game/modes/zones/gui/ZoneNoticeDialogs.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneStageGui);

namespace {
using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;
constexpr float kKeyPop = 0.35f, kPulse = 0.3f;
constexpr int kPulses = 6;
}  // namespace

void DarkZoneStageGui::Describe(Engine::Type<DarkZoneStageGui>& type) {
    using G = DarkZoneStageGui;
    type.Name("Kelvo::DarkZoneStageGui")
        .Base<Engine::Component>()
        .Field("m_MissionButtons", &G::m_MissionButtons)
        .Field("m_MissionNames", &G::m_MissionNames)
        .Field("m_MissionStates", &G::m_MissionStates)
        .Field("m_Keys", &G::m_Keys)
        .Field("m_KeysAreaButton", &G::m_KeysAreaButton)
        .Field("m_RewardText", &G::m_RewardText)
        .Field("m_ClaimButton", &G::m_ClaimButton)
        .Field("m_ClaimedText", &G::m_ClaimedText);
}

void DarkZoneStageGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                 Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                 Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    m_RewardManager = std::move(rewardManager.value);
    if (!menu.value) return;
    m_RewardLockedDialog = menu.value->Reference<DarkZoneRewardLockedDialog>();
    m_RewardDialog = menu.value->Reference<DarkZoneRewardDialog>();
}

void DarkZoneStageGui::OnEnable() {
    if (m_Connected) return;
    using G = DarkZoneStageGui;
    const std::vector<void (G::*)()> taps = {&G::OnMission0, &G::OnMission1, &G::OnMission2};
    for (size_t i = 0; i < m_MissionButtons.size() && i < taps.size(); ++i)
        if (m_MissionButtons[i]) m_MissionButtons[i]->onClick.Add(this, taps[i]);
    if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &DarkZoneStageGui::OnClaimClicked);
    if (m_KeysAreaButton) m_KeysAreaButton->onClick.Add(this, &DarkZoneStageGui::OnKeysAreaClicked);
    m_Connected = true;
}

void DarkZoneStageGui::OnDisable() {
    FinishAnimations();
    for (const auto& button : m_MissionButtons)
        if (button) button->onClick.RemoveAll(this);
    if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
    if (m_KeysAreaButton) m_KeysAreaButton->onClick.RemoveAll(this);
    m_Connected = false;
}

void DarkZoneStageGui::Initialize(Engine::Ref<DarkZoneManager> manager, Engine::Ref<DarkZoneStageBase> stage,
                                  MissionTapped onMission, std::function<void()> onClaimed) {
    m_Manager = std::move(manager);
    m_Stage = std::move(stage);
    m_OnMission = std::move(onMission);
    m_OnClaimed = std::move(onClaimed);
    Refresh();
}

void DarkZoneStageGui::Refresh() {
    if (!m_Stage) return;
    for (size_t i = 0; i < m_MissionButtons.size(); ++i) ShowMission(i);
    int32_t tokens = 0;
    for (const auto& reward : m_Stage->rewards())
        if (reward && reward->type() == RewardType::DarkZoneToken) tokens += reward->amount();
    if (m_Manager && m_Manager->data()->hasBonusToken()) tokens += m_Manager->data()->bonusTokensAmount();
    SetText(m_RewardText, NumberFormatting::Format(tokens));
    SetActive(m_ClaimButton, m_Stage->isClaimable());
    SetActive(m_ClaimedText, m_Stage->rewardsClaimed());
}

void DarkZoneStageGui::ShowMission(size_t index) {
    const auto mission = index < m_Stage->missions().size() ? m_Stage->missions()[index] : nullptr;
    SetActive(m_MissionButtons[index], static_cast<bool>(mission));
    if (!mission) return;
    const bool locked = mission->isLocked();
    const bool finished = mission->isFinished();
    if (m_MissionButtons[index]) m_MissionButtons[index]->SetInteractable(!locked && !finished);
    if (index < m_MissionNames.size()) SetText(m_MissionNames[index], mission->shortMissionName());
    if (index < m_MissionStates.size())
        SetText(m_MissionStates[index], NumberFormatting::Format(mission->requiredPower()));
    if (index < m_Keys.size() && m_Keys[index])
        m_Keys[index]->SetSprite(finished ? "kelvo-menu-key-ico-big" : "kelvo-menu-key-ico-empty");
}

Engine::Button* DarkZoneStageGui::RecordOf(const Engine::Ref<DarkZoneMission>& mission) const {
    if (!mission || !m_Stage || mission->stageIndex() != m_Stage->stageIndex()) return nullptr;
    const auto index = static_cast<size_t>(mission->missionIndex());
    return index < m_MissionButtons.size() ? m_MissionButtons[index].get() : nullptr;
}

float DarkZoneStageGui::AnimateOpened(const NewDarkZoneOpenedEvent& opened) {
    FinishAnimations();
    float end = 0;
    const auto finished = opened.darkZoneFinished;
    if (RecordOf(finished) && static_cast<size_t>(finished->missionIndex()) < m_Keys.size()) {
        if (Engine::Image* key = m_Keys[static_cast<size_t>(finished->missionIndex())].get()) {
            key->transform().SetLocalScale({0, 0, 0});
            m_TweenList.push_back(Engine::UiTweens::ScaleTo(key->transform(), {1, 1, 1}, kKeyPop)
                                      .SetEase(Engine::Ease::OutBack)
                                      .SetUpdate(true));
            end = kKeyPop;
        }
    }
    if (Engine::Button* next = RecordOf(opened.newOpenedDarkZone)) {
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(next->transform(), {1.04f, 1.04f, 1}, kPulse)
                                  .SetDelay(end)
                                  .SetLoops(kPulses, Engine::LoopType::Yoyo)
                                  .SetUpdate(true));
        end += kPulse * kPulses;
    }
    return end;
}

void DarkZoneStageGui::FinishAnimations() {
    // Completing a tween may run its completion; the list is walked by index in case one adds more.
    for (size_t i = 0; i < m_TweenList.size(); ++i) m_TweenList[i].Kill(true);
    m_TweenList.clear();
    for (const auto& button : m_MissionButtons)
        if (button) button->transform().SetLocalScale({1, 1, 1});
}

void DarkZoneStageGui::OnMission(size_t index) {
    if (!m_Stage || index >= m_Stage->missions().size()) return;
    const auto& mission = m_Stage->missions()[index];
    // A finished mission is ticked, not played again.
    if (!mission->isLocked() && !mission->isFinished() && m_OnMission) m_OnMission(mission);
}

void DarkZoneStageGui::OnKeysAreaClicked() {
    if (!m_Stage || m_Stage->GetStageState() == DarkZoneStageBase::StageState::Completed) return;
    const auto dialog = m_RewardLockedDialog ? m_RewardLockedDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !m_GuiModule) return;
    constexpr int32_t kKeysOfAStage = 3;
    m_DialogCache->SetDarkZoneRequiredKeys(kKeysOfAStage - m_Stage->completedKeys());
    m_GuiModule->ShowDialog(dialog);
}

const char* DarkZoneStageGui::ClaimTitleId(bool abyssal, bool withBonus) {
    return abyssal && !withBonus ? "ID_AbyssalZoneStageXReward" : "ID_DarkZoneStageXReward";
}

bool DarkZoneStageGui::ShowRewardDialog() {
    const auto dialog = m_RewardDialog ? m_RewardDialog->Value() : nullptr;
    if (!dialog || !m_RewardManager || !m_GuiModule) return false;
    RewardManagerGui::Rewards bonus;
    if (m_Manager->data()->hasBonusToken())
        if (const auto reward = m_Manager->data()->bonusReward()) bonus.push_back(reward);
    const bool abyssal = dynamic_cast<const AbyssalZoneStage*>(m_Stage.get()) != nullptr;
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
        for (const auto& reward : m_Stage->rewards())
            if (reward && !reward->claimed()) reward->ClaimRewardLocally();
    }
    m_Manager->ClaimStageRewards(*m_Stage);
    Refresh();
    if (m_OnClaimed) m_OnClaimed();
}

}  // namespace Kelvo
