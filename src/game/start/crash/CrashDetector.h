#pragma once
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/start/crash/CrashDetectorData.h"

namespace Tarnwick::Core {
class PersistenceModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// Tells the server, with every request of a run, whether the previous run ended in the foreground: a normal
/// exit leaves through the background (or a clean quit), so a run that ended in front was killed or crashed. It
/// must start before the first request, since its answer comes from the record loaded at start-up.
class CrashDetector : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<CrashDetector>& type) {
        type.Name("Kelvo::CrashDetector").Base<Tarnwick::Core::GameManager>();
    }
    /// Adds the "appCrashed" field to every request.
    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<Tarnwick::Core::PersistenceModule> persistence);

    Engine::Task<> InitAsync() override;

    /// ("appCrashed", "True") when the previous run was last seen in the foreground.
    std::pair<std::string, std::string> AppCrashed() const;

private:
    void OnApplicationFocus(bool focused) override { SaveMinimized(!focused); }
    void OnApplicationQuit() override { SaveMinimized(true); }
    void SaveMinimized(bool minimized);

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    /// The previous run's last state; it never changes during a run.
    Engine::Ref<CrashDetectorData> m_Data = Engine::New<CrashDetectorData>();
};

}  // namespace Kelvo
