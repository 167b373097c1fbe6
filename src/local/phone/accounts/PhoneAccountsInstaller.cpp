#include "local/phone/accounts/PhoneAccountsInstaller.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/DefinitionAssets.h"
#include "framework/server/module/ServerModule.h"
#include "local/phone/accounts/LocalIdentities.h"
#include "local/phone/accounts/PhoneAccountService.h"
#include "local/phone/services/PhonePlatformServices.h"

namespace Kelvo::Local {

KELVO_REGISTER(LocalIdentities);
KELVO_REGISTER(PhoneAccountsInstaller);

namespace {

std::string IdentityKey() {
    const char* key = std::getenv("KELVO_IDENTITY_KEY");
    return key ? key : "";
}

/// The account service lives beside the game server the server module speaks to, whichever that is at the call.
std::string ServiceUrl() {
    auto modules = Engine::Container::project().ResolveAllOf<Tarnwick::Core::ServerModule>();
    if (modules.empty()) return {};
    const auto& module = modules.front();
    return module->url() + "/" + module->clientVersion()->PathSegment() + "/accountservice/";
}

std::filesystem::path RemoteConfigFile() {
    const auto file = Engine::DataFolder::Path() / "phone" / "remote-config.json";
    if (!std::filesystem::exists(file)) {
        std::filesystem::create_directories(file.parent_path());
        Engine::TextFile::Write("phone/remote-config.json", "{\"config_variant\": \"base\"}\n");
    }
    return file;
}

}  // namespace

void PhoneAccountsInstaller::InstallBindings(Engine::Container& container) {
    const auto folder = Engine::DataFolder::Path() / "phone";
    std::filesystem::create_directories(folder);
    auto platform = Engine::New<PhonePlatformServices>(RemoteConfigFile());
    container.BindAs<Tarnwick::Core::IPlatformServices>(platform);
    container.Bind(platform);
    auto accounts = Engine::New<PhoneAccountService>(&ServiceUrl, folder / "accounts.json");
    container.BindAs<Tarnwick::Core::IAccountService>(accounts);
    container.Bind(accounts);
    auto identities = Engine::DefinitionAssets::Load<LocalIdentities>(playGamesIdentities);
    if (!identities) throw std::runtime_error("no local identities at " + playGamesIdentities);
    if (IdentityKey().empty())
        Engine::Log::Warning("#Phone# KELVO_IDENTITY_KEY is not set: no provider sign-in is believed");
    auto playGames = Engine::New<PhoneSocialPlatform>(identities->providerId, identities->identities, IdentityKey(),
                                                      folder / "playgames.txt");
    container.BindAs<Tarnwick::Core::IPlayGamesPlatform>(playGames);
    container.Bind(playGames);
}

}  // namespace Kelvo::Local
