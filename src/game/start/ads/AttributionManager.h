#pragma once
#include <string>

#include "framework/core/scenes/GameManager.h"
#include "framework/server/ads/IAttributionSdk.h"

namespace Kelvo {

/// Starts the install-attribution SDK, with its purchase-revenue connector and its ad-revenue module, when its
/// object starts; unlike the ad mediation it does not wait for the player's consent.
class AttributionManager : public Tarnwick::Core::GameManager {
public:
    static constexpr bool GET_CONVERSION_DATA = true;
    static constexpr bool DEBUG = false;

    static void Describe(Engine::Type<AttributionManager>& type) {
        type.Name("Kelvo::AttributionManager")
            .Base<Tarnwick::Core::GameManager>()
            .Field("devKey", &AttributionManager::m_DevKey)
            .Field("appId", &AttributionManager::m_AppId);
    }
    void Construct(Engine::Ref<Tarnwick::Core::IAttributionSdk> sdk) { m_Sdk = std::move(sdk); }

    /// The connector's verdict on a purchase. Its details may hold purchase tokens, so they are not logged.
    void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo);

private:
    void Start() override;

    Engine::Ref<Tarnwick::Core::IAttributionSdk> m_Sdk;
    std::string m_DevKey = "kQ7vR2mX9pL4sT8wZ3nB6c";
    std::string m_AppId = "com.kelvo.orvands";
};

}  // namespace Kelvo
