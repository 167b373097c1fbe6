#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/heroes/detail/HeroOnRaidDialog.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/modes/raids/Raid.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class GameModesUnlockManager;
class GameReward;
class GameRewardParsing;
class Hero;
class HeroManager;
class NotificationManager;
class PlayerDetailManager;
class PlayerManager;
class RaidData;
class VipManager;
class Wallet;

/// The raids the player sends heroes on. It owns the raid data and feeds it from every player-data reply, looks at
/// the raids' states once a second so that the finished-raids badge follows the clock, offers the notification of
/// the first running raid, and holds what the raid screen, the raid dialogs and the hero-on-raid dialog hand each
/// other: the raid shown, the last finish result and the hero a dialog is about.
class RaidManager : public Tarnwick::Core::GameManager, public IKelvoDataManager, public INotificationScheduler {
public:
    static void Describe(Engine::Type<RaidManager>& type) {
        type.Name("Kelvo::RaidManager").Base<Tarnwick::Core::GameManager>().Interface<IKelvoDataManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<VipManager>> vipManager = {},
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {},
                   Engine::Optional<Engine::Ref<NotificationManager>> notifications = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization = {},
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads = {});

    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    /// The first running raid's end, in stored order; nothing while raids are locked.
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;
    /// Grants the last finish result on the device, once per reply.
    void ClaimRaidRewards();
    /// Looks at every raid's state now; a raid that has just completed raises the badge's event.
    void CheckStates();
    bool isLocked() const;

    const Engine::Ref<RaidData>& data() const { return m_Data; }
    const Engine::Ref<PlayerManager>& playerManager() const { return m_PlayerManager; }
    const Engine::Ref<HeroManager>& heroManager() const { return m_HeroManager; }
    const Engine::Ref<Wallet>& wallet() const { return m_Wallet; }
    const Engine::Ref<Tarnwick::Core::ServerModule>& serverModule() const { return m_ServerModule; }
    const Engine::Ref<Tarnwick::Core::ConfigurationsModule>& configurations() const { return m_Configurations; }
    const Engine::Ref<GameRewardParsing>& rewardParsing() const { return m_RewardParsing; }
    const Engine::Ref<VipManager>& vipManager() const { return m_VipManager; }
    const Engine::Ref<PlayerDetailManager>& playerDetail() const { return m_PlayerDetail; }
    const Engine::Ref<AdvertisementManager>& ads() const { return m_Ads; }
    /// Seconds since 1970 on the server's clock; 0 before the first reply.
    double now() const;

    std::vector<Engine::Ref<GameReward>> raidRewards;
    /// None when the raid offers no ad.
    Engine::Ref<GameReward> raidWatchAdReward;
    bool rewardsClaimed = false;
    bool waitingForDataFromServer = false;
    bool successRaid = false;
    /// The raid the info and result dialogs show, by id: every load builds the raids anew.
    std::string raidToShow;
    Engine::Ref<Hero> heroForDialog;
    HeroOnRaidDialog::Type dialogType = HeroOnRaidDialog::Type::OnRaid;

    /// The raid the dialogs show now; null when it is gone.
    Engine::Ref<Raid> RaidToShow() const;

private:
    void OnDataLoaded();

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetail;
    Engine::Weak<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<NotificationManager> m_Notifications;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<AdvertisementManager> m_Ads;

    Engine::Ref<RaidData> m_Data;
    std::map<std::string, Raid::State> m_RaidStates;
    double m_LastTimeCheck = 0;
};

}  // namespace Kelvo
