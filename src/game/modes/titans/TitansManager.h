#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class BackgroundDataUpdater;
class Chat;
class GameReward;
class Hero;
class HeroManager;
class MissionEndedEvent;
class MissionStartedEvent;
class MissionManager;
class PlayerManager;
class TitanGameData;
class TitanMission;
class Wallet;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceManager;
class KelvoAllianceDataRaw;
class KelvoAlliancePlayerDataRaw;
class TitanData;
class TitansData;

/// The alliance's titans on this device: it feeds the titans model from every player-data and alliance reply,
/// hands intel in one submission at a time, begins a titan fight (assets, stamina, "createtitangame", the scene)
/// and ends it ("endtitangame" with the fight's hearts), buffers the claims and the seen spawns, restores scared
/// heroes for stimulation packs, and asks for the alliance again when the chat tells of a titan or a titan's time
/// ran out. It lives in the core scene, so that it hears a fight's end while the menus are gone.
class TitansManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    using Rewards = std::vector<Engine::Ref<GameReward>>;

    static void Describe(Engine::Type<TitansManager>& type) {
        type.Name("Kelvo::Alliances::TitansManager").Base<Tarnwick::Core::GameManager>().Interface<IKelvoDataManager>();
    }
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<MissionManager> missionManager,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<PlayerManager> playerManager, Engine::Ref<AllianceManager> allianceManager,
                   Engine::Ref<Wallet> wallet, Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<Chat>> chat = {});

    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    /// The first mission of that id, set to send only enemies of the titan's element; none for an unknown id.
    Engine::Ref<TitanMission> GetMission(const std::string& id, const TitanData& titanData) const;
    Engine::Task<> SubmitIntel(int32_t titanIndex, int32_t count);
    /// True only when the fight began; a refused start reloads the player data, so that the stamina shown is the
    /// server's.
    Engine::Task<bool> PlayTitanMission(Engine::Ref<TitanData> titanData);
    void ClaimReward(int32_t index);
    void SaveSeenSpawnedNotification(int32_t index);
    void MotivateHero(const Engine::Ref<Hero>& hero);
    bool FilterHeroForThisMode(const Hero& hero, bool allowLocked) const;
    /// Grants the last fight's rewards on the device, once per fight.
    void ClaimLastTitanMissionRewardsLocal();
    int32_t secondsTillMidnight() const;
    int32_t stimulationPackCost() const;

    const Engine::Ref<TitansData>& data() const { return m_Data; }
    const Engine::Ref<TitanGameData>& lastTitanStats() const { return m_LastTitanStats; }
    const std::set<int32_t>& submittingTitansTitans() const { return m_SubmittingTitans; }
    const Rewards& lastRewards() const { return *m_LastRewards; }
    bool lastWon() const { return m_LastWon; }
    const std::vector<Engine::Ref<TitanMission>>& missions() const { return m_Missions; }
    const Engine::Ref<TitanMission>& lastMission() const { return m_Mission; }
    const Engine::Ref<Wallet>& wallet() const { return m_Wallet; }

    Engine::Event<> HeroStatusChanged;
    /// The titans model was loaded again.
    Engine::Event<> DataChanged;

private:
    Engine::Task<> RunSubmission(int32_t titanIndex, int32_t count);
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    Engine::Task<> SendMissionEnd(Engine::Ref<TitanMission> mission, bool won);
    void OnSetStats(const Engine::Ref<TitanGameData>& stats) { m_LastTitanStats = stats; }
    void OnChatChanged(const std::string& channel);
    void UpdateConfigurations(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void ApplyAlliance(const Engine::Ref<KelvoAllianceDataRaw>& alliance,
                       const Engine::Ref<KelvoAlliancePlayerDataRaw>& record);
    void KeepHeartsCounted(const Engine::Ref<TitanData>& titan, int32_t brokenBefore);
    Engine::Task<> GetNewAllianceData();

    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<AllianceManager> m_AllianceManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Chat> m_Chat;

    Engine::Ref<TitanMission> m_Mission;
    std::vector<Engine::Ref<TitanMission>> m_Missions;
    std::unique_ptr<Engine::AsyncLock> m_SubmitSemaphore = std::make_unique<Engine::AsyncLock>();
    bool m_LastTitanMissionRewardsClaimedLocal = false;
    Engine::Ref<BackgroundDataUpdater> m_DataUpdater;
    Engine::Ref<TitansData> m_Data;
    Engine::Ref<TitanGameData> m_LastTitanStats;
    std::set<int32_t> m_SubmittingTitans;
    std::shared_ptr<Rewards> m_LastRewards = std::make_shared<Rewards>();
    bool m_LastWon = false;
};

}  // namespace Kelvo::Alliances
