#include "local/phone/billing/PhoneBillingInstaller.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/DefinitionAssets.h"
#include "local/phone/billing/PhoneBilling.h"

namespace Kelvo::Local {

KELVO_REGISTER(StoreCatalogue);
KELVO_REGISTER(PhoneBillingInstaller);

void PhoneBillingInstaller::InstallBindings(Engine::Container& container) {
    auto products = Engine::DefinitionAssets::Load<StoreCatalogue>(catalogue);
    if (!products) throw std::runtime_error("no store catalogue at " + catalogue);
    const char* key = std::getenv("KELVO_STORE_KEY");
    if (!key) Engine::Log::Warning("#Phone# KELVO_STORE_KEY is not set: the server believes no receipt");
    auto billing = Engine::New<PhoneBilling>(products->products, key ? key : "",
                                             Engine::DataFolder::Path() / "phone" / "billing.json");
    container.BindAs<Tarnwick::Core::IBillingService>(billing);
    container.Bind(billing);
}

}  // namespace Kelvo::Local
