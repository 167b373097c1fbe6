#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/objectives/ObjectiveSeams.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"
#include "game/start/updates/BackgroundUpdatableData.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {
class GameReward;
class ObjectiveFactory;
class PlayerManager;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceTasksDataRaw;
class AllianceTasksTier;

/// The alliance tasks' cycle for this player: the alliance's total and tiers, the player's own points, and the
/// tasks now shown, a fixed number of slots filled in the server's order. A claim frees its slot for the next
/// unclaimed task. The server deals tasks, tiers and cycles; this counts, claims and mirrors each change.
class AllianceTasksData : public Tarnwick::Core::DataAccessObject<AllianceTasksData, PlayerAllianceTasksDataRaw>,
                          public IObjectiveOwner,
                          public IBackgroundUpdatableData {
public:
    static void Describe(Engine::Type<AllianceTasksData>& type) { type.Name("Kelvo::Alliances::AllianceTasksData"); }
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<ObjectiveFactory> objectiveFactory,
                   Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);

    std::string id() const override { return "allianceTasks"; }
    /// The cycle's end has passed on the server's clock: the next alliance data brings the next cycle.
    bool shouldGetNewData() const override;
    Engine::DateTime wholeCycleEndDate() const;
    int32_t remainingSeconds() const;
    /// Until the next server midnight, when more tasks arrive.
    int32_t remainingSecondsMoreTasks() const;
    int64_t currentPoints() const;
    int32_t actualPlayerPoints() const { return raw().points; }
    bool wasCycleSeen() const { return raw().seen; }
    int32_t numberOfVisibleTasks() const { return m_NumberOfVisibleTasks; }
    /// The first tier not yet claimed; none when every tier is.
    Engine::Ref<AllianceTasksTier> actualTier() const;
    Engine::Ref<AllianceTasksTier> topTier() const;
    const std::vector<Engine::Ref<AllianceTasksTier>>& tiers() const { return m_Tiers; }
    const std::vector<Engine::Ref<Objective>>& visibleTasks() const { return m_VisibleTasks; }
    const Engine::Ref<AllianceTasksDataRaw>& allianceRecord() const { return m_AllianceDataRaw; }
    /// The player's record, which the commands change in place.
    const Engine::Ref<PlayerAllianceTasksDataRaw>& playerRecord() const { return m_RawData; }

    void LoadAllianceData(Engine::Ref<AllianceTasksDataRaw> allianceTasks) {
        m_AllianceDataRaw = std::move(allianceTasks);
    }
    /// Forgets the cycle: no alliance record, an empty player record, no tiers and no tasks counting.
    void Clear();
    void ObjectiveClaim(const Engine::Ref<Objective>& claimObjective);
    void SetSeenClientNewCycle() { rawData().seen = true; }
    /// A tier not yet claimed, or a task shown, gives a reward of that kind.
    bool HasReward(const GameReward& specificReward) const;
    void Dispose() override;

    static void AddPointsLocally(int32_t amount, AllianceTasksDataRaw* alliance, PlayerAllianceTasksDataRaw& player);
    static void ClaimTaskLocally(int32_t index, AllianceTasksDataRaw* alliance, PlayerAllianceTasksDataRaw& player);
    static void IncrementTaskLocally(int32_t index, int32_t points, AllianceTasksDataRaw* alliance,
                                     PlayerAllianceTasksDataRaw& player);
    static void ClaimTierLocally(int32_t index, AllianceTasksDataRaw* alliance, PlayerAllianceTasksDataRaw& player);

    /// Raised after every fill of the task slots.
    Engine::Event<> VisibleTasksChange;

protected:
    void OnLoaded() override;

private:
    void BuildTiers();
    void DisposeTasks();
    void CreateOrAddTasks();
    bool IsVisible(int32_t index) const;
    double now() const;

    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<ObjectiveFactory> m_ObjectiveFactory;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<AllianceTasksDataRaw> m_AllianceDataRaw;
    int32_t m_NumberOfVisibleTasks = 0;
    std::vector<Engine::Ref<AllianceTasksTier>> m_Tiers;
    std::vector<Engine::Ref<Objective>> m_VisibleTasks;
};

}  // namespace Kelvo::Alliances
