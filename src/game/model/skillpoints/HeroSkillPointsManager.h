#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class HeroSkillPointsData;
class NotificationManager;
class PlayerManager;
class VipManager;
class Wallet;

/// Feeds the skill points from every player-data reply, reports each regenerated point once, and sells refills:
/// a pack for premium currency or one for a watched ad, each told to the server. With no points left it asks for a
/// notification at the moment they are full again.
class HeroSkillPointsManager : public Tarnwick::Core::GameManager,
                               public IKelvoDataManager,
                               public INotificationScheduler {
public:
    static void Describe(Engine::Type<HeroSkillPointsManager>& type) {
        type.Name("Kelvo::HeroSkillPointsManager").Base<Tarnwick::Core::GameManager>().Interface<IKelvoDataManager>();
    }
    static constexpr const char* kAdPlacement = "Skill_Points_Refill";

    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<VipManager> vipManager, Engine::Ref<Wallet> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager = {},
                   Engine::Optional<Engine::Ref<NotificationManager>> notificationManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization = {});

    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    /// One notification when no point is left, shown when they are full again; none otherwise.
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;

    /// Spends the price, counts the pack and adds a whole cap on top of the points.
    void BuySkillPointsPack(int32_t price, const std::optional<std::string>& saleId);
    /// A closed ad, told by the advertisement manager: only a rewarded one of the skill points' placement refills
    /// them.
    void OnAdClosed(const std::string& placement, bool rewarded);

    const Engine::Ref<HeroSkillPointsData>& data() const { return m_Data; }

private:
    void OnSkillPointsChanged(int32_t change);
    void SendRefill(int32_t cost, const std::optional<std::string>& saleId);
    std::string Localize(const char* key) const;

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroSkillPointsData> m_Data;
    /// -1 until the first reply, so that nothing is reported before it.
    int32_t m_LastReported = -1;
};

}  // namespace Kelvo
