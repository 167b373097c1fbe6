/*
 * Configures the SDK with its keys and debug flag, then its purchase connector and ad-revenue
 * module, and starts it last, so it runs with everything already set up.
 */
#include "game/start/ads/AppsFlyerManager.h"

#include "engine/core/Log.h"

namespace Kelvo {

KELVO_REGISTER(AppsFlyerManager);

void AppsFlyerManager::Start() {
    Engine::Log::Info("#AppsFlyer# initialization");
    m_Sdk->Init(m_DevKey, m_AppId, GET_CONVERSION_DATA);
    m_Sdk->SetDebug(DEBUG);
    m_Sdk->StartPurchaseConnector({"GooglePlay", false, {1, 2}, true});
    m_Sdk->StartAdRevenue(DEBUG);
    m_Sdk->Start();
}

void AppsFlyerManager::didReceivePurchaseRevenueValidationInfo(const std::string& /*validationInfo*/) {
    Engine::Log::Info("#AppsFlyer# purchase validation callback");
}

}  // namespace Kelvo
