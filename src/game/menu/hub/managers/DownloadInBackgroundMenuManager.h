#pragma once
#include <optional>

#include "engine/inject/Container.h"
#include "engine/tasks/Cancellation.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class AssetsLoader;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DownloadInBackgroundOverlay;

/// Shows the background-download record exactly while the background queue is downloading something. A change
/// waits for the record's running show or hide to end, and only the last change acts.
class DownloadInBackgroundMenuManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<DownloadInBackgroundMenuManager>& type) {
        type.Name("Kelvo::DownloadInBackgroundMenuManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<DownloadInBackgroundOverlay> downloadInBackgroundOverlay);
    Engine::Task<> InitAsync() override;
    void DoUpdate() override;

    bool isShown() const { return m_IsShown; }

private:
    void OnDestroy() override;
    Engine::Task<> ShowWhenFree(bool show, Engine::CancellationToken token);

    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DownloadInBackgroundOverlay> m_DownloadInBackgroundOverlay;
    bool m_IsShown = false;
    std::optional<Engine::CancellationSource> m_CancellationTokenSource;
};

}  // namespace Kelvo
