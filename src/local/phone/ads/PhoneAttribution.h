#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/ads/IAttributionSdk.h"

namespace Kelvo::Local {

/// The phone's install-attribution SDK: it sends nothing anywhere, and only keeps what the game reported, in
/// memory and in its file, one line a report.
class PhoneAttribution : public Engine::Object, public Tarnwick::Core::IAttributionSdk {
public:
    explicit PhoneAttribution(std::filesystem::path file = {}) : m_File(std::move(file)) {}

    void Init(const std::string& devKey, const std::string& appId, bool getConversionData) override;
    void SetDebug(bool debug) override;
    void StartPurchaseConnector(const Tarnwick::Core::PurchaseConnectorOptions& options) override;
    void StartAdRevenue(bool debug) override;
    void Start() override;
    void LogAdRevenue(const Tarnwick::Core::AttributedAdRevenue& revenue) override;

    bool started() const { return m_Started; }
    const std::vector<std::string>& reports() const { return m_Reports; }

private:
    void Record(std::string report);

    std::filesystem::path m_File;
    std::vector<std::string> m_Reports;
    bool m_Started = false;
};

}  // namespace Kelvo::Local
