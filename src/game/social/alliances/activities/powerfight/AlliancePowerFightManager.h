#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Subject.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class IGetDataServerAction;
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class BackgroundDataUpdater;
class Hero;
class HeroManager;
class HeroUnlockedEvent;
class HeroUpgradeEvent;
class NotificationManager;
class PlayerManager;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceManager;
class AlliancePowerFightData;

/// The power fight on this device: it feeds the fight's model from every player-data reply and from its own
/// reload after each day's end, turns the power a theme hero gains into pool points, tells which heroes count,
/// and reminds the player two hours before the fight ends. It lives in the core scene with the other alliance
/// activities, so that upgrades anywhere count.
class AlliancePowerFightManager : public Tarnwick::Core::GameManager,
                                  public IKelvoDataManager,
                                  public INotificationScheduler {
public:
    static void Describe(Engine::Type<AlliancePowerFightManager>& type) {
        type.Name("Kelvo::Alliances::AlliancePowerFightManager")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<IKelvoDataManager>();
    }
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<AllianceManager>> allianceManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<NotificationManager>> notifications);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;

    const Engine::Ref<AlliancePowerFightData>& data() const { return m_Data; }
    const PowerFightRank::Looks& visualRankDefinitions() const { return m_Looks; }
    /// True while the fight's own reload runs.
    Engine::Observable<bool> isDataLoading() const;
    bool dataLoading() const;
    int32_t softPriceForSubmission() const;
    int32_t requiredContribution() const;
    bool isLowContribution() const;
    bool isInAlliance() const;
    bool HeroIsForThisPowerFight(const Hero& hero) const;
    std::vector<Engine::Ref<Hero>> GetRelatedHeroes() const;
    /// What the power-fight badge counts: the information never shown, a missed-submissions notice due, a result
    /// waiting and a submission open today; nothing outside an alliance.
    int32_t notificationCount(bool infoShown) const;

private:
    void UpdatePoints(const Engine::Ref<Hero>& hero, int32_t previousPower);
    void OnUpgraded(const Engine::Ref<HeroUpgradeEvent>& event);
    void OnUnlocked(const Engine::Ref<HeroUnlockedEvent>& event);
    void OnLeftAlliance(bool wasKicked, const std::optional<std::string>& allianceId);
    Engine::Task<> GetNewPowerFightDay();
    std::string Localize(const char* key) const;

    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<AllianceManager> m_AllianceManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<NotificationManager> m_Notifications;
    Engine::Ref<AlliancePowerFightData> m_Data;
    Engine::Ref<BackgroundDataUpdater> m_DataUpdater;
    PowerFightRank::Looks m_Looks;
};

}  // namespace Kelvo::Alliances
