#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Tarnwick::Core {

/// The mediation network that an ad's revenue came through.
enum class AttributionMediationNetwork : int32_t { Custom = 0, Mediation = 1 };

/// How the purchase connector of the attribution SDK is set up.
struct PurchaseConnectorOptions {
    std::string store = "GooglePlay";
    bool sandbox = false;
    /// The purchase kinds logged automatically (1 in-app purchases, 2 subscriptions).
    std::vector<int32_t> autoLogKinds;
    bool validationListeners = false;
};

/// One ad's revenue, as the attribution SDK logs it.
struct AttributedAdRevenue {
    std::string adNetwork;
    AttributionMediationNetwork mediationNetwork = AttributionMediationNetwork::Custom;
    double revenue = 0;
    std::string currency;
    std::map<std::string, std::string> extra;
};

/// The install-attribution SDK on the phone, with its purchase connector and its ad-revenue module.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void Init(const std::string& devKey, const std::string& appId, bool getConversionData) = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void StartPurchaseConnector(const PurchaseConnectorOptions& options) = 0;
    virtual void StartAdRevenue(bool debug) = 0;
    virtual void Start() = 0;
    virtual void LogAdRevenue(const AttributedAdRevenue& revenue) = 0;
};

}  // namespace Tarnwick::Core
