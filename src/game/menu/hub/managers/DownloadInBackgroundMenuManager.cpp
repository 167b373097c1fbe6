/*
 * Polls the download queue on each update and turns a change of state into one deferred show or
 * hide of the overlay. DoUpdate records the wanted state in m_IsShown at once, while ShowWhenFree
 * carries it out later, so the two can differ for a while. Each change cancels the wait of the one
 * before it.
 */
#include "game/menu/hub/managers/DownloadInBackgroundMenuManager.h"

#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/PreDownloadQueue.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/shell/DownloadInBackgroundOverlay.h"

namespace Kelvo {

KELVO_REGISTER(DownloadInBackgroundMenuManager);

void DownloadInBackgroundMenuManager::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
    Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
    Engine::Ref<DownloadInBackgroundOverlay> downloadInBackgroundOverlay) {
    m_AssetsLoader = std::move(assetsLoader.value);
    m_GuiModule = std::move(guiModule);
    m_DownloadInBackgroundOverlay = std::move(downloadInBackgroundOverlay);
}

Engine::Task<> DownloadInBackgroundMenuManager::InitAsync() {
    m_IsShown = false;
    co_await GameManager::InitAsync();
}

void DownloadInBackgroundMenuManager::DoUpdate() {
    GameManager::DoUpdate();
    // Without an assets loader or a queue this counts as not downloading, so the overlay is never
    // asked for.
    const auto* queue = m_AssetsLoader ? m_AssetsLoader->queue().get() : nullptr;
    const bool downloading = queue && queue->actualDownloadingRequest();
    if (downloading == m_IsShown) return;
    m_IsShown = downloading;
    // If a download starts and stops while the overlay is busy, the pending show is canceled here
    // and only the hide remains to run.
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    m_CancellationTokenSource.emplace();
    ShowWhenFree(downloading, m_CancellationTokenSource->Token()).Forget();
}

Engine::Task<> DownloadInBackgroundMenuManager::ShowWhenFree(bool show, Engine::CancellationToken token) {
    try {
        co_await Engine::Wait::Until([this] { return !m_DownloadInBackgroundOverlay->isBusy(); }, token);
    } catch (const Engine::TaskCanceled&) {
        // A later change took over.
        co_return;
    }
    const Engine::Ref<Tarnwick::Core::GUIOverlay> overlay(m_DownloadInBackgroundOverlay.get());
    // The wait may end after the wanted state has moved on, so the request acts only if it still
    // agrees with m_IsShown.
    if (show && m_IsShown)
        m_GuiModule->ShowOverlay(overlay);
    else if (!show && !m_IsShown)
        m_GuiModule->HideOverlay(overlay);
}

void DownloadInBackgroundMenuManager::OnDestroy() {
    // Ends a pending wait, whose condition reads this object's members.
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    m_CancellationTokenSource.reset();
}

}  // namespace Kelvo
