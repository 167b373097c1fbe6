#pragma once
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/consent/GdprConsent.h"
#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/AnalyticSites.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class IFirebaseServiceLoader;
class IPlatformServices;
class IVantorServices;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AnalyticsBase;
class PlayerManager;
class SessionAnalytics;

/// The one gate of analytics events. Before the player's consent nothing is sent and no reporter exists; at
/// consent it starts both receivers and creates the reporters, and from then on it sends each event to the
/// receivers its sites name, within their limits, while the current consent includes analytics.
class AnalyticsManager : public Tarnwick::Core::GameManager, public Tarnwick::Core::IGDPRManager {
public:
    static constexpr size_t kVantorMaxParameters = 10;
    static constexpr size_t kVantorMaxSize = 500;
    static constexpr size_t kFirebaseMaxText = 100;

    static void Describe(Engine::Type<AnalyticsManager>& type) {
        type.Name("Kelvo::AnalyticsManager")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<Tarnwick::Core::IGDPRManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::IGDPRModule> gdprModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IFirebaseServiceLoader>> firebaseService,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IPlatformServices>> platform,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IVantorServices>> vantor,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<Engine::Container>> diContainer);

    /// Gives the engine maker's platform the player's id at every player-data load and waits for the consent.
    Engine::Task<> InitAsync() override;
    void AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override;
    void UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override { m_Consent = std::move(consent); }
    void Dispose() override;
    /// The application's pause and resume go to the session once it exists.
    void OnApplicationPause(bool paused) override;

    /// Sends one event; a failure towards either receiver is logged, never passed on.
    void ReportCustomEvent(const std::string& eventName, const AnalyticParameters& parameters, AnalyticSites sites);

    /// Sets a user property with the mobile SDK's own call. Unlike an event it is not held back by the consent: the
    /// player's VIP points and a ban reach the SDK whatever the player allowed.
    void SetUserProperty(const std::string& name, const std::string& value);

    /// The player's id, empty before the player data.
    std::string playerId() const;
    bool started() const { return m_Started; }
    /// The session reporter; none before consent.
    const Engine::Ref<SessionAnalytics>& sessionAnalytics() const { return m_SessionAnalytics; }

private:
    Engine::Ref<Tarnwick::Core::GdprConsent> CurrentConsent() const;
    Engine::Task<> StartVantorAsync();
    Engine::Task<> StartReportersAsync();
    Engine::Task<> StartFirebaseAsync();
    void CreateReporters();
    template <class T>
    Engine::Ref<T> Find() const {
        return m_DiContainer ? m_DiContainer->Resolve<T>() : Engine::Ref<T>();
    }
    bool HasUnsupported(const std::string& eventName, const AnalyticParameters& parameters) const;
    void SendToVantor(const std::string& eventName, const AnalyticParameters& parameters);
    void SendToFirebase(const std::string& eventName, const AnalyticParameters& parameters);

    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::IFirebaseServiceLoader> m_FirebaseService;
    Engine::Ref<Tarnwick::Core::IPlatformServices> m_Platform;
    Engine::Ref<Tarnwick::Core::IVantorServices> m_Vantor;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<Tarnwick::Core::GdprConsent> m_Consent;
    Engine::Ref<SessionAnalytics> m_SessionAnalytics;
    std::vector<Engine::Ref<AnalyticsBase>> m_Reporters;
    bool m_Started = false;
    bool m_Disposed = false;
    bool m_FirebasePropertiesInitialized = false;
};

}  // namespace Kelvo
