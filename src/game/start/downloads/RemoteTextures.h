#pragma once
#include <limits>
#include <string>

#include "engine/inject/Container.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/consent/GdprConsent.h"

namespace Tarnwick::Core {
class ClientVersion;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// Adds the catalogue of remotely hosted textures to the asset catalogue once the player has given consent, and
/// fetches it again on a return to the game when the last good copy is more than an hour old. A failed fetch is
/// tried again at the next return.
class RemoteTextures : public Tarnwick::Core::GameManager, public Tarnwick::Core::IGDPRManager {
public:
    /// The catalogue's name beside the remote content.
    static constexpr const char* address = "catalog_RemoteTextures.json";
    static constexpr double kRefreshSeconds = 3600;

    static void Describe(Engine::Type<RemoteTextures>& type) {
        type.Name("Kelvo::RemoteTextures")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<Tarnwick::Core::IGDPRManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Ref<Tarnwick::Core::IGDPRModule> gdprModule);

    Engine::Task<> InitAsync() override;
    void AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override;
    void UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> /*consent*/) override {}

    /// Real time since start-up of the last catalogue that loaded; the lowest float before any.
    float lastDownloadedTime() const { return m_LastDownloadedTime; }
    const Engine::Ref<Tarnwick::Core::ClientVersion>& clientVersion() const { return m_Version; }
    /// The catalogue's full address under the client's remote content.
    std::string CatalogUrl() const;

private:
    void OnApplicationFocus(bool focused) override;
    void DownloadCatalog();
    Engine::Task<> DownloadAndNote();
    Engine::Task<bool> DownloadCatalogTask();

    Engine::Ref<Tarnwick::Core::ClientVersion> m_Version;
    float m_LastDownloadedTime = std::numeric_limits<float>::lowest();
    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
    bool m_Downloading = false;
};

}  // namespace Kelvo
