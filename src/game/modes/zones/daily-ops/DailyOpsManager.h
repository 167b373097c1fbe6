#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Completion.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/progression/DailyOpsData.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/modes/missions/LastPlayRewards.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class AssetsLoader;
class ConfigurationsModule;
class IGetDataServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyOpsConfigProvider;
class EnemyIntroductionManager;
class GameModesUnlockManager;
class GameReward;
class GameRewardParsing;
class HeroManager;
class MissionEndedEvent;
class MissionManager;
class PlayerManager;
class VipManager;
class Wallet;

/// Runs the daily operations: it owns the player's record and the weekly schedule, builds every operation again
/// after each player-data load, answers which categories are open, sells a closed category for the rest of the
/// day, starts an operation with the create request and reports its end with the end request, quick-wins and
/// resets wins, and keeps the last run's rewards for the end screens. Operations are new objects after each
/// rebuild, so holders find theirs again on `DailyOpsCreated`.
class DailyOpsManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static constexpr int32_t MAX_DAILY_OP_STARS = 3;
    static constexpr int32_t ELEMENTS_COUNT = 5;

    static void Describe(Engine::Type<DailyOpsManager>& type) {
        type.Name("Kelvo::DailyOpsManager").Base<Tarnwick::Core::GameManager>().Interface<IKelvoDataManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<Engine::Container>> container,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<VipManager>> vipManager = {},
                   Engine::Optional<Engine::Ref<EnemyIntroductionManager>> introductionManager = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlockManager = {},
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    Engine::Event<> DailyOpsCreated;
    Engine::Event<ElementType> CategoryUnlocked;

    /// Builds the schedule and every operation again from the record and the tables.
    void UpdateConfigurations();
    Engine::Ref<DailyOpMission> GetDailyOp(int32_t dailyOpId) const;

    bool IsCategoryActiveToday(ElementType type) const;
    bool IsCategoryActiveTomorrow(ElementType type) const;
    /// Of the screens' categories, those open today, in that order.
    std::vector<ElementType> GetAvailableElementCategories() const;
    /// The category's weekdays, with today when it is bought open today, by weekday number.
    std::vector<DayOfWeek> GetActiveDays(ElementType type) const;
    /// The next weekday the schedule opens the category, today included; purchases do not count.
    DayOfWeek GetClosestOpenedDay(ElementType type) const;
    /// Seconds to the end of the game's day.
    int32_t timeRemaining() const;

    /// Gold to open the category until midnight, by the number of its last won operation.
    int32_t CategoryUnlockCost(ElementType type) const;
    /// Opens the category until midnight for `goldCost`; the caller shows the price and checks the balance.
    void ActivateCategoryForToday(ElementType type, int32_t goldCost);
    /// Resets left today at the player's VIP level.
    int32_t resetsRemaining() const;
    bool HasEnoughBuys() const { return resetsRemaining() > 0; }
    /// Gold for the next reset of a category's wins.
    int32_t resetCost() const;
    /// Gives the category its wins back for `price`; the caller checks the resets left and the balance.
    void BuyRemainingWinsReset(ElementType type, int32_t price, const std::optional<std::string>& saleId);

    /// Downloads the operation's content, asks the server for the game and starts it: false when the content
    /// cannot be had, else true once the request is queued.
    Engine::Task<bool> StartDailyOperation(Engine::Ref<DailyOpMission> dailyOp);
    /// Wins the operation `count` times at once for quick-win tickets; the caller checks wins and tickets.
    void QuickPlayDailyOperation(Engine::Ref<DailyOpMission> dailyOp, int32_t count);
    /// Grants the last run's rewards on the device, once.
    void ClaimLastDailyOpRewardsLocal() { m_LastDailyOpRewards.ClaimLocally(); }
    Engine::Task<> SendGameEndToServerAsync(Engine::Ref<DailyOpMission> dailyOp, bool success, bool showEndScreen);
    /// Fetches the big pictures of the categories' featured heroes that the daily-ops screens show, asking the
    /// player first when that needs a download: true once they are on the device.
    Engine::Task<bool> PreDownloadGuiAssets();

    const Engine::Ref<DailyOpsData>& data() const { return m_Data; }
    const Engine::Ref<DailyOpsConfigProvider>& dailyOpsConfigs() const { return m_DailyOpsConfigs; }
    const std::vector<Engine::Ref<DailyOpMission>>& dailyOps() const { return m_DailyOps; }
    const Engine::Ref<DailyOpMission>& currentDailyOp() const { return m_CurrentDailyOp; }
    const std::vector<Engine::Ref<GameReward>>& lastDailyOpRewards() const { return m_LastDailyOpRewards.rewards(); }
    bool lastDailyOpWon() const { return m_LastDailyOpWon; }
    int32_t ticketQuickWinCost() const;
    Engine::Task<bool> waitForDailyOpsCreation() const { return m_WaitForDailyOpsCreation.task(); }

private:
    void OnDataChange(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void OnModeUnlocked(GameModesGui::GameMode mode);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    Engine::Task<> StartWhenCreated(Engine::Ref<DailyOpMission> dailyOp);
    double now() const;
    DayOfWeek today() const;

    Engine::Weak<Engine::Container> m_Container;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<EnemyIntroductionManager> m_IntroductionManager;
    Engine::Weak<GameModesUnlockManager> m_UnlockManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;

    Engine::Ref<DailyOpsData> m_Data = Engine::New<DailyOpsData>();
    Engine::Ref<DailyOpsConfigProvider> m_DailyOpsConfigs;
    std::vector<Engine::Ref<DailyOpMission>> m_DailyOps;
    Engine::Ref<DailyOpMission> m_CurrentDailyOp;
    LastPlayRewards m_LastDailyOpRewards;
    bool m_LastDailyOpWon = false;
    Engine::Completion<bool> m_WaitForDailyOpsCreation;
};

}  // namespace Kelvo
