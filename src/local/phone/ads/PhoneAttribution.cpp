/*
 * Turns each SDK call into one line of text and passes it to Record, which appends it to the file
 * and to the list in memory.
 */
#include "local/phone/ads/PhoneAttribution.h"

#include <fmt/format.h>

#include <fstream>

namespace Kelvo::Local {

// The developer key is left out of the report.
void PhoneAttribution::Init(const std::string& /*devKey*/, const std::string& appId, bool getConversionData) {
    Record(fmt::format("init {} conversionData={}", appId, getConversionData));
}

void PhoneAttribution::SetDebug(bool debug) { Record(fmt::format("debug={}", debug)); }

void PhoneAttribution::StartPurchaseConnector(const Tarnwick::Core::PurchaseConnectorOptions& options) {
    Record(fmt::format("purchase connector {} sandbox={} kinds={} validation={}", options.store, options.sandbox,
                       fmt::join(options.autoLogKinds, ","), options.validationListeners));
}

void PhoneAttribution::StartAdRevenue(bool debug) { Record(fmt::format("ad revenue debug={}", debug)); }

void PhoneAttribution::Start() {
    m_Started = true;
    Record("start");
}

void PhoneAttribution::LogAdRevenue(const Tarnwick::Core::AttributedAdRevenue& revenue) {
    // The mediation network is written as its integer value.
    Record(fmt::format("ad revenue {} via {} {} {}", revenue.adNetwork, static_cast<int>(revenue.mediationNetwork),
                       revenue.revenue, revenue.currency));
}

void PhoneAttribution::Record(std::string report) {
    // An empty path, the default, keeps the reports in memory only. Otherwise lines are appended,
    // so the file gathers those of earlier runs while m_Reports starts empty.
    if (!m_File.empty()) {
        std::filesystem::create_directories(m_File.parent_path());
        std::ofstream(m_File, std::ios::app) << report << '\n';
    }
    m_Reports.push_back(std::move(report));
}

}  // namespace Kelvo::Local
