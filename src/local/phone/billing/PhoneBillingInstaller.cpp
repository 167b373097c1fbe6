/*
 * Builds the phone's billing service and makes it available to the game. InstallBindings loads the
 * catalogue first and throws if there is none, so nothing is bound without products. An empty
 * store key only logs a warning and the install goes on. The same PhoneBilling object is bound as
 * IBillingService and under its own type, by which the store's scenario step resolves it.
 */
#include "local/phone/billing/PhoneBillingInstaller.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/DefinitionAssets.h"
#include "local/phone/billing/PhoneBilling.h"
#include "local/server/GameServer.h"

namespace Kelvo::Local {

KELVO_REGISTER(StoreCatalogue);
KELVO_REGISTER(PhoneBillingInstaller);

namespace {

/// The setting shared with a server of its own, else the key of the game's in-process server.
std::string StoreKey() {
    // A variable that is set but empty counts as unset, so the in-process server's key is still
    // tried.
    if (const char* key = std::getenv("KELVO_STORE_KEY"); key && *key) return key;
    if (const auto* server = GameServer::Current()) return server->settings().storeKey;
    return {};
}

}  // namespace

void PhoneBillingInstaller::InstallBindings(Engine::Container& container) {
    auto products = Engine::DefinitionAssets::Load<StoreCatalogue>(catalogue);
    if (!products) throw std::runtime_error("no store catalogue at " + catalogue);
    const std::string key = StoreKey();
    if (key.empty()) Engine::Log::Warning("#Phone# KELVO_STORE_KEY is not set: the server believes no receipt");
    auto billing =
        Engine::New<PhoneBilling>(products->products, key, Engine::DataFolder::Path() / "phone" / "billing.json");
    container.BindAs<Tarnwick::Core::IBillingService>(billing);
    container.Bind(billing);
}

}  // namespace Kelvo::Local
