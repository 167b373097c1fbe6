#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/liveops/events/cycles/EventCycleStoreItem.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/store/EventCyclesDataRaw.h"
#include "game/start/updates/BackgroundUpdatableData.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class CampaignManager;
class EventCyclesDefinition;
class GameModesUnlockManager;
class HeroManager;
class PlayerManager;
class PrimaryEventCycle;
class SecondaryEventCycle;

/// Both event cycles: the server's definitions of them and the player's state of each (seen flags and store
/// slots). A missing primary cycle falls back to an endless Agents month. The faction month's hero bonuses go to
/// the roster once the events are unlocked.
class EventCyclesData : public Tarnwick::Core::DataAccessObject<EventCyclesData, EventCyclesDataRaw>,
                        public IBackgroundUpdatableData {
public:
    static void Describe(Engine::Type<EventCyclesData>& type) { type.Name("Kelvo::EventCyclesData"); }
    EventCyclesData(Engine::Ref<PlayerManager> playerManager, EventCycleStoreItem::Services services,
                    Engine::Ref<GameModesUnlockManager> unlocks, Engine::Ref<HeroManager> heroManager,
                    Engine::Ref<CampaignManager> campaignManager,
                    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);
    ~EventCyclesData() override;

    Engine::Event<> EventCycleDefinitionsLoaded;
    /// The seasonal cycle began or ended before the next server midnight; the day's reload tells of later ones.
    Engine::Event<> SecondaryEventCycleStart;
    Engine::Event<> SecondaryEventCycleEnd;

    void LoadEventCyclesDefinitions(Engine::Ref<EventCyclesDefinition> definitions);
    const Engine::Ref<PrimaryEventCycle>& primaryCycle() const { return m_PrimaryCycle; }
    const Engine::Ref<SecondaryEventCycle>& secondaryCycle() const { return m_SecondaryCycle; }
    bool hasSecondaryCycle() const { return m_HasSecondaryCycle; }
    bool isSecondaryCycleActive() const;
    int64_t secondaryEndTimeStamp() const;
    bool shouldGetNewData() const override;
    /// True while the events are locked, so that no presentation shows before them.
    bool primaryCycleShowed() const;
    bool secondaryCycleShowed() const;
    void SavePrimaryCycleShowed();
    void SaveSecondaryCycleShowed();
    bool IsHeroUnlocked(const std::string& heroId) const;
    void ResetHeroBonuses();
    /// The faction month's bonuses now when the events are unlocked, else at their unlock; the lock is known only
    /// once the campaign has made its missions.
    void CheckBonuses();
    void SetHeroBonusesFromPrimaryCycle();
    /// (Re)starts the wait for the seasonal cycle's next start or end.
    void CheckSecondaryStartEnd();
    void Dispose() override;

protected:
    void OnLoaded() override;

private:
    bool eventsLocked() const;
    void OnModeUnlocked(GameModesGui::GameMode mode);
    void OnCampaignsCreated();
    void SaveShowed(Engine::Ref<EventCycleDataRaw>& record, bool isPrimary);
    void StopSecondaryTimer();
    Engine::Task<> SecondaryStateLoop(Engine::CancellationToken token);

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<EventCyclesDefinition> m_Definitions;
    Engine::Ref<PrimaryEventCycle> m_PrimaryCycle;
    Engine::Ref<SecondaryEventCycle> m_SecondaryCycle;
    bool m_HasSecondaryCycle = false;
    bool m_WaitingForUnlock = false;
    bool m_WaitingForCampaigns = false;
    std::optional<Engine::CancellationSource> m_StateChangeTokenSource;
};

}  // namespace Kelvo
