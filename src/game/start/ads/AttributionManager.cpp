/*
 * Sets up the SDK in a fixed order when the object starts: keys and debug flag, purchase
 * connector, ad revenue, and the final start call; the validation callback only logs its arrival.
 */
#include "game/start/ads/AttributionManager.h"

#include "engine/core/Log.h"

namespace Kelvo {

KELVO_REGISTER(AttributionManager);

void AttributionManager::Start() {
    Engine::Log::Info("#Attribution# initialization");
    m_Sdk->Init(m_DevKey, m_AppId, GET_CONVERSION_DATA);
    m_Sdk->SetDebug(DEBUG);
    m_Sdk->StartPurchaseConnector({"GooglePlay", false, {1, 2}, true});
    m_Sdk->StartAdRevenue(DEBUG);
    m_Sdk->Start();
}

void AttributionManager::didReceivePurchaseRevenueValidationInfo(const std::string& /*validationInfo*/) {
    Engine::Log::Info("#Attribution# purchase validation callback");
}

}  // namespace Kelvo
