/*
 * Creates the support desk, its settings and the link opener, and binds them for the rest of the
 * game. Domain, platform id and credential are read once, during installation, whereas the desk's
 * address is worked out at each call. The desk and the opener are also bound by concrete type,
 * which is how the scenario steps find them.
 */
#include "local/phone/support/PhoneSupportInstaller.h"

#include <cstdlib>

#include "engine/inject/Container.h"
#include "framework/server/module/ServerModule.h"
#include "local/phone/support/PhoneLinkOpener.h"
#include "local/phone/support/PhoneSupportDesk.h"
#include "local/server/GameServer.h"

namespace Kelvo::Local {

KELVO_REGISTER(PhoneSupportInstaller);

namespace {

std::string Setting(const char* name, const std::string& otherwise) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? std::string(value) : otherwise;
}

std::string DeskKey() {
    // The environment wins over the in-process server; with neither, the credential is empty.
    if (const char* key = std::getenv("KELVO_DESK_KEY"); key && *key) return key;
    if (const auto* server = GameServer::Current()) return server->settings().deskKey;
    return {};
}

/// The desk lives beside the game server the server module speaks to, whichever that is at the call.
class PhoneSupportDeskSettings : public Tarnwick::Core::SupportDeskSettings {
public:
    std::string RestBase() const override {
        auto modules = Engine::Container::project().ResolveAllOf<Tarnwick::Core::ServerModule>();
        // The first server module decides; with none bound the address is empty, without the
        // "/desk" suffix.
        return modules.empty() ? std::string() : modules.front()->url() + "/desk";
    }
};

}  // namespace

void PhoneSupportInstaller::InstallBindings(Engine::Container& container) {
    auto desk = Engine::New<PhoneSupportDesk>();
    container.BindAs<Tarnwick::Core::ISupportDeskSdk>(desk);
    container.Bind(desk);
    auto settings = Engine::New<PhoneSupportDeskSettings>();
    settings->domain = Setting("KELVO_DESK_DOMAIN", "desk.kelvo.invalid");
    settings->platformId = Setting("KELVO_DESK_PLATFORM_ID", "kelvo_platform_20270102000000001-0a1b2c3d4e5f607");
    settings->credential = DeskKey();
    container.BindAs<Tarnwick::Core::SupportDeskSettings>(settings);
    auto opener = Engine::New<PhoneLinkOpener>();
    // `Use` makes the opener the device platform, while the binding below lets it be resolved from
    // the container.
    Tarnwick::Core::DevicePlatform::Use(opener);
    container.Bind(opener);
}

}  // namespace Kelvo::Local
