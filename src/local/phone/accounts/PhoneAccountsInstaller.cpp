#include "local/phone/accounts/PhoneAccountsInstaller.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/DefinitionAssets.h"
#include "framework/server/module/ServerModule.h"
#include "local/phone/accounts/LocalIdentities.h"
#include "local/phone/accounts/PhoneAccountService.h"
#include "local/phone/accounts/PhoneAppleSignIn.h"
#include "local/phone/accounts/PhoneIdentityKey.h"
#include "local/phone/services/PhoneCrashReporter.h"
#include "local/phone/services/PhonePlatformServices.h"

namespace Kelvo::Local {

KELVO_REGISTER(LocalIdentities);
KELVO_REGISTER(PhoneAccountsInstaller);

namespace {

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

/// A games service's stand-in with the identities of a definition asset, remembering its choice in `stateFile`.
Engine::Ref<PhoneSocialPlatform> MakePlatform(const std::string& identitiesAsset,
                                              const std::filesystem::path& stateFile,
                                              Engine::Ref<PhoneAchievements> achievements) {
    auto identities = Engine::DefinitionAssets::Load<LocalIdentities>(identitiesAsset);
    if (!identities) throw std::runtime_error("no local identities at " + identitiesAsset);
    auto platform = Engine::New<PhoneSocialPlatform>(identities->providerId, identities->identities, PhoneIdentityKey(),
                                                     stateFile, std::move(achievements));
    platform->SetServiceName(identities->serviceName);
    return platform;
}

}  // namespace

void PhoneAccountsInstaller::InstallBindings(Engine::Container& container) {
    const auto folder = Engine::DataFolder::Path() / "phone";
    std::filesystem::create_directories(folder);
    // The engine maker's service asks for two consents, so that the opt-ins show in the analytics log.
    auto analytics = Engine::New<PhoneAnalytics>(folder / "analytics.jsonl",
                                                 std::vector<std::string>{"analytics", "personalization"});
    container.BindAs<Tarnwick::Core::IVantorServices>(analytics);
    container.Bind(analytics);
    auto platform = Engine::New<PhonePlatformServices>(RemoteConfigFile(), analytics);
    container.BindAs<Tarnwick::Core::IPlatformServices>(platform);
    container.Bind(platform);
    // Crash reporting comes with the platform-service SDK on the phones.
    auto crashes = Engine::New<PhoneCrashReporter>();
    container.BindAs<Tarnwick::Core::ICrashReporter>(crashes);
    container.Bind(crashes);
    auto accounts = Engine::New<PhoneAccountService>(&ServiceUrl, folder / "accounts.json");
    container.BindAs<Tarnwick::Core::IAccountService>(accounts);
    container.Bind(accounts);
    if (PhoneIdentityKey().empty())
        Engine::Log::Warning("#Phone# KELVO_IDENTITY_KEY is not set: no provider sign-in is believed");
    // Each service is bound under its own interface only: Play Games is a social platform too, but the Game
    // Center provider must not find it.
    auto achievements = Engine::New<PhoneAchievements>(folder / "achievements.json");
    container.Bind(achievements);
    auto playGames = MakePlatform(playGamesIdentities, folder / "playgames.txt", achievements);
    container.BindAs<Tarnwick::Core::IPlayGamesPlatform>(playGames);
    container.BindAs<PhoneSocialPlatform>(playGames);
    container.BindAs<IPhoneSignInSheet>(playGames);
    auto gameCenter = MakePlatform(gameCenterIdentities, folder / "gamecenter.txt", achievements);
    container.BindAs<Tarnwick::Core::ISocialPlatform>(gameCenter);
    container.BindAs<PhoneSocialPlatform>(gameCenter);
    container.BindAs<IPhoneSignInSheet>(gameCenter);
    auto appleIds = MakePlatform(appleIdentities, folder / "apple.txt", {});
    container.BindAs<PhoneSocialPlatform>(appleIds);
    container.BindAs<IPhoneSignInSheet>(appleIds);
    auto apple = Engine::New<PhoneAppleSignIn>(appleIds, PhoneIdentityKey());
    container.BindAs<Tarnwick::Core::IAppleSignIn>(apple);
    container.BindAs<PhoneAppleSignIn>(apple);
}

}  // namespace Kelvo::Local
