#pragma once
#include <optional>

#include "engine/tasks/Completion.h"
#include "framework/core/startup/BaseModule.h"
#include "framework/server/consent/GdprConsent.h"
#include "framework/server/services/IPlatformServices.h"

namespace Tarnwick::Core {

/// Readiness of the platform-service SDK, which the account service, analytics and remote configuration need.
class IFirebaseServiceLoader {
public:
    virtual ~IFirebaseServiceLoader() = default;
    virtual bool isFirebaseReady() const = 0;
    virtual Engine::Ref<PlatformApp> app() const = 0;
    /// Ends when the SDK is ready; raises `PlatformServicesUnavailable` when the device cannot run it.
    virtual Engine::Task<> InitializeAsync() = 0;
};

/// Starts the platform-service SDK once the player has answered the consent question, and lets others wait until
/// it can be used. A device whose dependencies are unavailable fails each wait with an error line instead of
/// holding it for ever; the next wait checks again.
class FirebaseServiceLoader : public BaseModule, public IGDPRManager, public IFirebaseServiceLoader {
public:
    static void Describe(Engine::Type<FirebaseServiceLoader>& type) {
        type.Name("Tarnwick::Core::FirebaseServiceLoader")
            .Base<BaseModule>()
            .Interface<IGDPRManager>()
            .Interface<IFirebaseServiceLoader>();
    }
    void Construct(Engine::Ref<IPlatformServices> platform) { m_Platform = std::move(platform); }

    /// Starts the SDK; the flags are not examined. Returns at once.
    void AcceptConsent(Engine::Ref<GdprConsent> consent) override;
    void UpdateConsent(Engine::Ref<GdprConsent> /*consent*/) override {}
    bool isFirebaseReady() const override { return m_IsFirebaseReady; }
    Engine::Ref<PlatformApp> app() const override { return m_App; }
    Engine::Task<> InitializeAsync() override;

private:
    /// Ends the waits of a loader that will never become ready.
    void OnDestroy() override {
        m_ConsentGiven.TryCancel();
        m_InitializationAwaiter.TryCancel();
    }
    Engine::Task<bool> CheckDependencies();
    Engine::Task<bool> CurrentCheck();

    Engine::Ref<IPlatformServices> m_Platform;
    Engine::Completion<> m_ConsentGiven;
    Engine::Completion<> m_InitializationAwaiter;
    std::optional<Engine::Task<bool>> m_Check;
    int32_t m_LastStatus = IPlatformServices::kDependenciesAvailable;
    bool m_IsFirebaseReady = false;
    Engine::Ref<PlatformApp> m_App;
};

}  // namespace Tarnwick::Core
