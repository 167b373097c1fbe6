/*
 * Rewrites the server module's own environment object in place, so whoever reads the addresses
 * from the module afterwards gets the new ones. The socket and content addresses are both derived
 * from the one HTTP address.
 */
#include "game/start/launcher/LocalServerEnvironment.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/CertificatePins.h"
#include "framework/server/environment/ProjectCertificateHandler.h"
#include "framework/server/environment/ServerEnviroment.h"
#include "framework/server/module/ServerModule.h"

namespace Kelvo {

KELVO_REGISTER(LocalServerEnvironment);

void LocalServerEnvironment::Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule) {
    const auto& environment = serverModule->enviroment();
    const Engine::AppOptions* options = Engine::Application::runningOptions();
    // The name has to match and an address has to be given; otherwise nothing is touched.
    if (environment->name != kName || !options || options->serverUrl.empty()) return;
    environment->url = options->serverUrl;
    environment->wsUrl = SocketAddressOf(options->serverUrl);
    if (!options->serverPin.empty()) {
        environment->certificate = Engine::New<Tarnwick::Core::ProjectCertificate>();
        environment->certificate->sha256 = options->serverPin;
        // The account service and the downloads reach the same server through transfers of their own.
        auto handler = std::make_shared<Tarnwick::Core::ProjectCertificateHandler>(*environment->certificate);
        // The callback shares ownership of the handler, which would otherwise be gone when
        // Construct returns.
        Engine::CertificatePins::Pin(options->serverUrl,
                                     [handler](const Engine::Bytes& der) { return handler->ValidateCertificate(der); });
    }
    if (const auto& version = serverModule->clientVersion())
        version->addressablesRemoteUrl = ContentAddressOf(options->serverUrl);
    Engine::Log::Info("#Server# the game server is at {}", environment->url);
}

std::string LocalServerEnvironment::ContentAddressOf(const std::string& httpAddress) {
    std::string address = httpAddress;
    while (address.ends_with('/')) address.pop_back();
    return address + "/content";
}

std::string LocalServerEnvironment::SocketAddressOf(const std::string& httpAddress) {
    if (httpAddress.starts_with("https://")) return "wss://" + httpAddress.substr(8);
    if (httpAddress.starts_with("http://")) return "ws://" + httpAddress.substr(7);
    return httpAddress;
}

}  // namespace Kelvo
