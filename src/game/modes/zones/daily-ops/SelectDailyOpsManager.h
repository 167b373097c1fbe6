#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/start/events/MissionOpenedEvents.h"

namespace Kelvo {

class DailyOpLoadingStartedEvent;
class DailyOpQuickPlayEvent;
class DailyOpsManager;

/// What the daily-ops screens look at: the order of the category pages, the operations of each category, the
/// current page and operation, and the two animations that the missions screen still owes after a run (an
/// operation opened, stars earned). A rebuild of the operations keeps the player on the same operation.
class SelectDailyOpsManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<SelectDailyOpsManager>& type) {
        type.Name("Kelvo::SelectDailyOpsManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<DailyOpsManager> dailyOpsManager);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The order of the category pages; every build of the schedule replaces it.
    static std::vector<ElementType> categories;
    static std::vector<ElementType> DefaultCategories();

    /// A pending animation appeared, or the animations were played.
    Engine::Event<> NotificationChanged;

    void SetDailyOpsCategory(ElementType type);
    void SetDailyOp(Engine::Ref<DailyOpMission> dailyOp);
    /// Selects one operation without its neighbours, for shortcuts that open its dialog directly.
    void SetDailyOpLonely(Engine::Ref<DailyOpMission> dailyOp);
    void SetCategory(int32_t newCategoryIndex);
    void SetPreviousCategory() { SetCategory(indexCategories() - 1); }
    void SetNextCategory() { SetCategory(indexCategories() + 1); }
    /// Moves the selection to an operation of the current list; one outside it changes nothing.
    void SetNewDailyOp(const Engine::Ref<DailyOpMission>& dailyOpMission);
    void SetDialogPreviousIndex() { Step(-1); }
    void SetDialogNextIndex() { Step(1); }
    /// The operation `indexOffset` places from this one in the current list; none outside it.
    Engine::Ref<DailyOpMission> GetDailyOp(const Engine::Ref<DailyOpMission>& dailyOp, int32_t indexOffset) const;
    Engine::Ref<DailyOpMission> GetLastFinishedDailyOp(ElementType type) const;
    /// The item card of the category's highest open operation; none when all are locked or it has none.
    Engine::Ref<GameReward> GetItemGameRewardForCategory(ElementType category) const;
    const std::vector<Engine::Ref<DailyOpMission>>& CategoryOps(ElementType type) const;
    void DailyOpsMissionsScreenAnimationsFinished();

    int32_t indexCategories() const { return m_IndexCategories; }
    int32_t indexInCurrentDailyOps() const { return m_IndexInCurrentDailyOps; }
    const Engine::Ref<DailyOpMission>& currentDailyOp() const { return m_CurrentDailyOp; }
    const std::vector<Engine::Ref<DailyOpMission>>& currentDailyOps() const { return m_CurrentDailyOps; }
    const Engine::Ref<NewDailyOpOpenedEvent>& dailyOpOpened() const { return m_DailyOpOpened; }
    const Engine::Ref<NewStarsEarnedEvent>& starsEarned() const { return m_StarsEarned; }
    bool isSomethingToAnimate() const { return m_DailyOpOpened || m_StarsEarned; }

    /// Rebuilds the cache from the manager's operations and selects the same operation again.
    void OnDailyOpsCreated();

private:
    void OnStarsChanged();
    void OnLoadingStarted(const Engine::Ref<DailyOpLoadingStartedEvent>& event);
    void OnQuickPlay(const Engine::Ref<DailyOpQuickPlayEvent>& event);
    void Step(int32_t offset);
    int32_t IndexOf(ElementType type) const;

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    std::map<ElementType, std::vector<Engine::Ref<DailyOpMission>>> m_CachedCategories;
    int32_t m_IndexCategories = -1;
    std::vector<Engine::Ref<DailyOpMission>> m_CurrentDailyOps;
    int32_t m_IndexInCurrentDailyOps = -1;
    Engine::Ref<DailyOpMission> m_CurrentDailyOp;
    Engine::Ref<NewDailyOpOpenedEvent> m_DailyOpOpened;
    Engine::Ref<NewStarsEarnedEvent> m_StarsEarned;
    bool m_IsDailyOpsFinishedBeforeStart = false;
    int32_t m_StarsBeforeDailyOps = 0;
    bool m_DailyOpsEndEventConnected = false;
};

}  // namespace Kelvo
