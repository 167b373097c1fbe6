/*
 * Turns claims of daily gold into reward dialogs. InitAsync subscribes to the daily gold manager's
 * two claim events, and Dispose takes the handlers off again. Both handlers end in ShowPortions,
 * which builds the rewards, passes them to the reward manager and opens the dialog chosen by the
 * handler. Nothing is granted by a call in this code; it prepares and shows what the events
 * report.
 */
#include "game/menu/shop/gold/DailyGoldGuiManager.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/menu/offers/dailygold/DailyGoldLastRewardDialog.h"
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
    // Without a menu both dialog references stay null, and the code that resolves them checks for
    // that.
    if (!menu.value) return;
    m_RewardDialog = menu.value->Reference<RewardDialog>();
    m_DailyGoldLastRewardDialog = menu.value->Reference<DailyGoldLastRewardDialog>();
}

// Nothing here waits, so the task returned is already complete; the handlers are in place by then.
Engine::Task<> DailyGoldGuiManager::InitAsync() {
    if (m_DailyGoldManager) {
        m_DailyGoldManager->ClaimedReward.Add(this, &DailyGoldGuiManager::OnClaimedReward);
        m_DailyGoldManager->ClaimedYesterdayReward.Add(this, &DailyGoldGuiManager::OnClaimedYesterdayReward);
    }
    return Engine::CompletedTask();
}

void DailyGoldGuiManager::Dispose() {
    if (m_DailyGoldManager) {
        // The same object and method pairs as in InitAsync, so just these handlers go. Left in
        // place, they could be called on a disposed manager.
        m_DailyGoldManager->ClaimedReward.Remove(this, &DailyGoldGuiManager::OnClaimedReward);
        m_DailyGoldManager->ClaimedYesterdayReward.Remove(this, &DailyGoldGuiManager::OnClaimedYesterdayReward);
    }
    GameManager::Dispose();
}

Engine::Ref<Tarnwick::Core::GUIDialog> DailyGoldGuiManager::RewardDialogWindow() const {
    // The dialog is looked up at each claim through the reference, rather than kept from
    // Construct.
    const auto dialog = m_RewardDialog ? m_RewardDialog->Value() : nullptr;
    return dialog.As<Tarnwick::Core::GUIDialog>();
}

void DailyGoldGuiManager::OnClaimedReward(bool isLastDay) {
    if (!isLastDay) return ShowPortions(1, RewardDialogWindow());
    // The portion and the plan's closing bonus, as two rewards of the day's gold.
    const auto last = m_DailyGoldLastRewardDialog ? m_DailyGoldLastRewardDialog->Value() : nullptr;
    // With 50 gold for the day, the last day shows two rewards of 50, not one of 100.
    ShowPortions(2, last.As<Tarnwick::Core::GUIDialog>());
}

void DailyGoldGuiManager::OnClaimedYesterdayReward() { ShowPortions(1, RewardDialogWindow()); }

void DailyGoldGuiManager::ShowPortions(int count, const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) {
    // All three are needed to build and pass on a reward; if one is missing, the claim shows
    // nothing.
    if (!m_GameRewardParsing || !m_RewardManagerGui || !m_DailyGoldManager) return;
    auto record = Engine::New<DatabaseReward>();
    record->type = RewardType::Hard;
    // The amount is read when the event arrives, for yesterday's claim as well as today's.
    record->amount = m_DailyGoldManager->data()->gold();
    std::vector<Engine::Ref<GameReward>> rewards;
    // One record serves for all portions, converted once for each, so they are equal in type and
    // amount.
    for (int i = 0; i < count; ++i) rewards.push_back(m_GameRewardParsing->ConvertToGameReward(record));
    m_RewardManagerGui->SetRewards(std::move(rewards),
                                   m_Localization ? m_Localization->Localize("ID_DailyGoldReward") : "");
    // The rewards are handed over before the dialog opens. Without a GUI module or a dialog they
    // are still set, but no window appears.
    if (m_GuiModule && dialog) m_GuiModule->ShowDialog(dialog);
}

}  // namespace Kelvo
