/*
 * Carries one stored flag from run to run and reports it in a request field. Construct hooks a
 * provider into the server module's header list, InitAsync loads the previous run's flag, and
 * focus or quit events write the current one.
 */
#include "game/start/crash/CrashDetector.h"

#include "engine/core/Log.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/module/ServerModule.h"

namespace Kelvo {

KELVO_REGISTER(CrashDetectorData);
KELVO_REGISTER(CrashDetector);

void CrashDetector::Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                              Engine::Ref<Tarnwick::Core::PersistenceModule> persistence) {
    m_ServerModule = std::move(serverModule);
    m_PersistenceModule = std::move(persistence);
    // The module's list keeps this callback while the detector holds the module, so a strong
    // reference here would form a cycle.
    const Engine::Weak<CrashDetector> self(Engine::Ref<CrashDetector>(this));
    m_ServerModule->headers.push_back([self]() -> std::optional<std::pair<std::string, std::string>> {
        const auto detector = self.Lock();
        if (!detector) return std::nullopt;
        return detector->AppCrashed();
    });
}

Engine::Task<> CrashDetector::InitAsync() {
    // Load before saving: the save below overwrites the stored flag with this run's foreground
    // state, while m_Data keeps the old one for AppCrashed.
    m_Data = m_PersistenceModule->Load<CrashDetectorData>();
    Engine::Log::Info("CrashChecker: appMinimized {}", m_Data->appMinimized);
    SaveMinimized(false);
    co_await GameManager::InitAsync();
}

std::pair<std::string, std::string> CrashDetector::AppCrashed() const {
    return {"appCrashed", m_Data->appMinimized ? "False" : "True"};
}

void CrashDetector::SaveMinimized(bool minimized) {
    CrashDetectorData record;
    record.appMinimized = minimized;
    m_PersistenceModule->Save(record);
}

}  // namespace Kelvo
