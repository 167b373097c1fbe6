#include "game/start/downloads/RemoteTextures.h"

#include "engine/assets/AssetDownloads.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/server/environment/ServerEnviroment.h"
#include "framework/server/module/ServerModule.h"

namespace Kelvo {

KELVO_REGISTER(RemoteTextures);

void RemoteTextures::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                               Engine::Ref<Tarnwick::Core::IGDPRModule> gdprModule) {
    m_Version = serverModule.value ? serverModule.value->clientVersion() : Engine::New<Tarnwick::Core::ClientVersion>();
    m_GdprModule = std::move(gdprModule);
}

Engine::Task<> RemoteTextures::InitAsync() {
    // The consent holder tells only the services bound before it, and this scene's managers come later: the
    // catalogue waits for the decision itself.
    DownloadCatalog();
    co_return;
}

void RemoteTextures::AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> /*consent*/) { DownloadCatalog(); }

void RemoteTextures::OnApplicationFocus(bool focused) {
    if (!focused || !m_GdprModule || !m_GdprModule->hasConsent()) return;
    if (Engine::Time::realtimeSinceStartup() - m_LastDownloadedTime > kRefreshSeconds) DownloadCatalog();
}

std::string RemoteTextures::CatalogUrl() const { return m_Version->addressablesRemoteUrl + "/" + address; }

void RemoteTextures::DownloadCatalog() {
    // One fetch at a time: the start-up wait and the consent may both ask for it.
    if (m_Downloading) return;
    DownloadAndNote().Forget();
}

Engine::Task<> RemoteTextures::DownloadAndNote() {
    m_Downloading = true;
    bool loaded = false;
    try {
        loaded = co_await DownloadCatalogTask();
    } catch (const Engine::TaskCanceled&) {
        // The game quit before the player decided.
    }
    m_Downloading = false;
    if (loaded) m_LastDownloadedTime = static_cast<float>(Engine::Time::realtimeSinceStartup());
}

Engine::Task<bool> RemoteTextures::DownloadCatalogTask() {
    if (m_GdprModule) co_await m_GdprModule->WaitForConsent();
    const std::string url = CatalogUrl();
    Engine::Log::Info("RemoteTextures url is: {}", url);
    const Engine::Ref<Engine::CatalogLoad> load = Engine::Assets::LoadCatalog(url);
    co_await Engine::Wait::Until([load] { return load->isDone(); });
    co_return load->succeeded();
}

}  // namespace Kelvo
