/*
 * Brings up the platform services behind two gates: consent, then a dependency check that also
 * takes the default application. InitializeAsync passes both, and waits that overlap share the
 * check held in m_Check.
 */
#include "framework/server/services/FirebaseServiceLoader.h"

#include "engine/core/Log.h"

namespace Tarnwick::Core {

KELVO_REGISTER(FirebaseServiceLoader);

void FirebaseServiceLoader::AcceptConsent(Engine::Ref<GdprConsent> /*consent*/) {
    m_ConsentGiven.TryComplete();
    m_Check = CheckDependencies();
}

Engine::Task<bool> FirebaseServiceLoader::CheckDependencies() {
    const int32_t status = co_await m_Platform->CheckAndFixDependenciesAsync();
    m_LastStatus = status;
    if (status != IPlatformServices::kDependenciesAvailable) {
        Engine::Log::Error("#Firebase# Could not resolve the platform-service dependencies: status {}", status);
        co_return false;
    }
    // Several checks can succeed, since AcceptConsent starts a new one each time; only the first
    // takes the application, and it does so before raising the flag.
    if (!m_IsFirebaseReady) {
        m_App = m_Platform->DefaultApp();
        m_IsFirebaseReady = true;
        m_InitializationAwaiter.TryComplete();
    }
    co_return true;
}

Engine::Task<bool> FirebaseServiceLoader::CurrentCheck() {
    // A check that has ended unavailable is repeated, so that every new wait asks the device again.
    if (!m_Check || (m_Check->IsDone() && !m_IsFirebaseReady)) m_Check = CheckDependencies();
    return *m_Check;
}

Engine::Task<> FirebaseServiceLoader::InitializeAsync() {
    if (m_IsFirebaseReady) co_return;
    co_await m_ConsentGiven.task();
    const bool ready = co_await CurrentCheck();
    // Another check may have succeeded while this one failed, so the flag is asked again before
    // the wait fails.
    if (!ready && !m_IsFirebaseReady) throw PlatformServicesUnavailable(m_LastStatus);
}

}  // namespace Tarnwick::Core
