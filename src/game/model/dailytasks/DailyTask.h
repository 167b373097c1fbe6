#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/DisposableBag.h"

namespace Tarnwick::Core {
class EventAggregator;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyTaskDataRaw;
class DailyTasks;
class GameReward;
class GameRewardParsing;

/// One of the day's tasks over its server record. A kind counts what the player does by subscribing in `Init`;
/// the count changes the record at once and goes to the server through the manager.
class DailyTask : public Engine::Object {
public:
    static void Describe(Engine::Type<DailyTask>& type) { type.Name("Kelvo::DailyTask"); }
    void Construct(Engine::Ref<GameRewardParsing> parsing, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<DailyTasks> dailyTasks,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);
    /// A task outside the player's data, shown by the tutorial that teaches claiming: it counts nothing and its
    /// claim goes to no server.
    void ConstructTutorial(Engine::Ref<DailyTaskDataRaw> record, std::vector<Engine::Ref<GameReward>> rewards,
                           Engine::Ref<DailyTasks> dailyTasks,
                           Engine::Ref<Tarnwick::Core::LocalizationModule> localization);

    /// The kind's name in the analytics.
    virtual std::string taskName() const { return "Daily Task base name"; }
    virtual std::string text() const { return "Daily Task base text"; }
    /// The wording of the task's button when it has one of its own.
    virtual std::string instantText() const { return text(); }
    virtual bool isVisible() const { return true; }
    virtual bool hasGuiProgress() const;
    virtual bool hasWatchAdProgress() const { return false; }
    virtual bool hasGuiClickAbleButton() const { return isCompleted() && !isClaimed(); }
    virtual bool canBeShownToPlayer() const { return true; }
    virtual void Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor);
    virtual void Dispose();
    virtual void MenuEntered() {}
    virtual void MenuLeft() {}
    virtual void ApplicationResumed() {}

    /// Marks a complete task claimed, counts it for the main task and tells the server; the reward dialog that
    /// showed the rewards has granted them.
    void Claim();
    void SetSuccessor(Engine::Ref<DailyTask> task) { m_Successor = std::move(task); }
    bool ContainsCardReward(const std::string& cardId) const;
    bool ContainsReward(const GameReward& reward) const;

    bool isClaimed() const;
    const std::string& taskType() const;
    int32_t current() const;
    int32_t target() const;
    int32_t targetY() const;
    int32_t guiOrder() const;
    /// The count over the target within 0 and 1; a target of 0 reads as done.
    float progress() const;
    bool isCompleted() const { return current() >= target(); }
    bool isMain() const;
    bool isTutorial() const { return m_IsTutorial; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    const Engine::Ref<DailyTask>& predecessor() const { return m_Predecessor; }
    Engine::Ref<DailyTask> successor() const { return m_Successor.Lock(); }
    const Engine::Ref<DailyTaskDataRaw>& record() const { return m_DailyTasksDataRaw; }

protected:
    /// Adds to the count, without bound, unless complete; the one way a kind advances.
    void Increment(int32_t value);
    /// The text of a key formatted with the target, or of the first key when the target is one.
    std::string TargetText(const std::string& oneKey, const std::string& manyKey) const;
    std::string Localize(const std::string& key) const;

    Tarnwick::Core::EventAggregator& eventAggregator() const { return *m_EventAggregator; }
    const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization() const { return m_Localization; }
    DailyTasks& dailyTasks() const { return *m_DailyTasks; }
    Engine::DisposableBag& disposables() { return m_Disposables; }

private:
    Engine::Ref<GameRewardParsing> m_Parsing;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<DailyTasks> m_DailyTasks;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DailyTaskDataRaw> m_DailyTasksDataRaw;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    Engine::Ref<DailyTask> m_Predecessor;
    // The successor comes later in the list and holds its predecessor; a weak link keeps the chain from holding
    // itself.
    Engine::Weak<DailyTask> m_Successor;
    bool m_IsTutorial = false;
    Engine::DisposableBag m_Disposables;
};

}  // namespace Kelvo
