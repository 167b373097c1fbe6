#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/accounts/providers/ISocialPlatform.h"
#include "framework/server/consent/GdprConsent.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
class EventAggregator;
class ILoginProvider;
class VantorSocialLoginProvider;
}  // namespace Tarnwick::Core
namespace Kelvo {
class PlayerManager;
}

namespace Kelvo::Achievements {

class Achievement;
class AchievementsFactory;

/// Mirrors the player's progress into the achievements of the platform's games service. Once the consent allows
/// game services and the player data has come, it makes a counter for each row of "AchievementsConfig"; the
/// counters count from then on, and their progress goes to the platform while the player is signed in to it.
class AchievementsManager : public Tarnwick::Core::GameManager, public Tarnwick::Core::IGDPRManager {
public:
    static void Describe(Engine::Type<AchievementsManager>& type) {
        type.Name("Kelvo::Achievements::AchievementsManager")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<Tarnwick::Core::IGDPRManager>();
    }
    void Construct(Engine::Ref<Engine::Container> container,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<PlayerManager> playerManager,
                   std::vector<Engine::Ref<Tarnwick::Core::ILoginProvider>> loginProviders,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override;
    void UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override;

    int32_t totalAchievements() const { return static_cast<int32_t>(m_Achievements.size()); }
    int32_t completedAchievements() const;
    bool isAuthenticated() const;
    bool isAchievementDataLoaded() const { return m_IsAchievementDataLoaded; }
    /// The games service's provider id; empty on a platform without it.
    std::string providerId() const;
    /// The counters in table order; empty before they are made.
    const std::vector<Engine::Ref<Achievement>>& achievements() const { return m_Achievements; }

    /// The platform's achievements page, while the player is signed in to it.
    void ShowAchievements();
    void ShowLeaderboard();
    /// Starts the platform's sign-in without waiting for it.
    void Authenticate();
    /// Sends a counter's progress to the platform while the player is signed in; otherwise it stays in memory.
    void Report(const Achievement& achievement, double percent);
    /// A debugging aid: adds `count` steps to the counter at `index`.
    void TestIncrement(int32_t index, int32_t count);

private:
    Engine::Task<> TakeConsentWhenGiven();
    void OnGetDataServerAction();
    void CreateAchievements();
    void LoadAchievements();
    void ApplyLoaded(const std::vector<Tarnwick::Core::AchievementProgress>& loaded);

    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
    Engine::Ref<Tarnwick::Core::VantorSocialLoginProvider> m_SocialLoginProvider;
    std::vector<Engine::Ref<Achievement>> m_Achievements;
    bool m_Created = false;
    bool m_ServiceActive = false;
    bool m_Listening = false;
    bool m_IsAchievementDataLoaded = false;
};

}  // namespace Kelvo::Achievements
