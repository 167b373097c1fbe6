/*
 * Declares a shared base for tasks that count campaign wins, and its normal and hard kinds. The
 * base listens and counts, while each kind supplies its difficulty, name and text. The hard kind
 * also overrides canBeShownToPlayer, to stay hidden while hard mode is locked.
 */
#pragma once
#include <string>

#include "game/model/dailytasks/DailyTask.h"

namespace Tarnwick::Core {
template <class T>
class CommandAdded;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EndGameAction;
class GameModesUnlockManager;
class QuickWinCommand;

/// Counts won campaign missions of one difficulty: a played win once its end is on the server, a quick win as it
/// is buffered, by its number of wins.
class DailyTaskCampaignWinsBase : public DailyTask {
public:
    static void Describe(Engine::Type<DailyTaskCampaignWinsBase>& type) {
        type.Name("Kelvo::DailyTaskCampaignWinsBase").Base<DailyTask>();
    }
    // Stays true for a task that is completed but not yet claimed.
    bool hasGuiClickAbleButton() const override { return !isClaimed(); }
    void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) override;

protected:
    // Both handlers ask this at each event, so a kind has to give a fixed answer: true selects
    // hard missions, false normal ones.
    virtual bool countsHard() const = 0;

private:
    void OnEndGame(const Engine::Ref<EndGameAction>& action);
    void OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinCommand>>& added);
};

class DailyTaskWinCampaign : public DailyTaskCampaignWinsBase {
public:
    static void Describe(Engine::Type<DailyTaskWinCampaign>& type) {
        type.Name("Kelvo::DailyTaskWinCampaign").Base<DailyTaskCampaignWinsBase>();
    }
    // Not the server's type for this kind, which is "winCampaign"; the two names can't be swapped.
    std::string taskName() const override { return "winNormalCampaign"; }
    std::string text() const override {
        return TargetText("ID_DailyTaskWinNormalMission", "ID_DailyTaskWinNormalMission");
    }

protected:
    bool countsHard() const override { return false; }
};

class DailyTaskWinHardCampaign : public DailyTaskCampaignWinsBase {
public:
    static void Describe(Engine::Type<DailyTaskWinHardCampaign>& type) {
        type.Name("Kelvo::DailyTaskWinHardCampaign").Base<DailyTaskCampaignWinsBase>();
    }
    // Has to run before canBeShownToPlayer can answer true, since that returns false while the
    // manager is empty.
    void Construct(Engine::Ref<GameModesUnlockManager> unlocks) { m_GameModesUnlockManager = std::move(unlocks); }
    std::string taskName() const override { return "winHardCampaign"; }
    std::string text() const override { return TargetText("ID_DailyTaskWinHardMission", "ID_DailyTaskWinHardMission"); }
    bool canBeShownToPlayer() const override;

protected:
    bool countsHard() const override { return true; }

private:
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
};

}  // namespace Kelvo
