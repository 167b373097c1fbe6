#include "game/menu/shop/gold/DailyGoldGuiManager.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"

namespace Kelvo {

KELVO_REGISTER(DailyGoldGuiManager);

void DailyGoldGuiManager::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                    Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
                                    Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                    Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiModule = std::move(guiModule.value);
    m_DailyGoldManager = std::move(dailyGoldManager.value);
    m_GameRewardParsing = std::move(rewardParsing.value);
    m_RewardManagerGui = std::move(rewardManagerGui.value);
    m_Localization = std::move(localization.value);
    if (menu.value) m_RewardDialog = menu.value->Reference<RewardDialog>();
}

Engine::Task<> DailyGoldGuiManager::InitAsync() {
    if (m_DailyGoldManager) {
        m_DailyGoldManager->ClaimedReward.Add(this, &DailyGoldGuiManager::OnClaimedReward);
        m_DailyGoldManager->ClaimedYesterdayReward.Add(this, &DailyGoldGuiManager::OnClaimedYesterdayReward);
    }
    return Engine::CompletedTask();
}

void DailyGoldGuiManager::Dispose() {
    if (m_DailyGoldManager) {
        m_DailyGoldManager->ClaimedReward.Remove(this, &DailyGoldGuiManager::OnClaimedReward);
        m_DailyGoldManager->ClaimedYesterdayReward.Remove(this, &DailyGoldGuiManager::OnClaimedYesterdayReward);
    }
    GameManager::Dispose();
}

void DailyGoldGuiManager::OnClaimedReward(bool isLastDay) {
    // TODO(offers): the last day's own dialog, which reveals the closing bonus in its bonus look and leads back to
    // the plans; until then the reward dialog shows the portion and the bonus side by side.
    ShowPortions(isLastDay ? 2 : 1);
}

void DailyGoldGuiManager::OnClaimedYesterdayReward() { ShowPortions(1); }

void DailyGoldGuiManager::ShowPortions(int count) {
    if (!m_GameRewardParsing || !m_RewardManagerGui || !m_DailyGoldManager) return;
    auto record = Engine::New<DatabaseReward>();
    record->type = RewardType::Hard;
    record->amount = m_DailyGoldManager->data()->gold();
    std::vector<Engine::Ref<GameReward>> rewards;
    for (int i = 0; i < count; ++i) rewards.push_back(m_GameRewardParsing->ConvertToGameReward(record));
    m_RewardManagerGui->SetRewards(std::move(rewards),
                                   m_Localization ? m_Localization->Localize("ID_DailyGoldReward") : "");
    const auto dialog = m_RewardDialog ? m_RewardDialog->Value() : nullptr;
    if (m_GuiModule && dialog) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

}  // namespace Kelvo
