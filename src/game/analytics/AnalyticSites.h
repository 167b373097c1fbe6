#pragma once
#include <cstdint>

namespace Kelvo {

/// The receivers an analytics event goes to, combined as flags: the engine maker's analytics service, the mobile
/// analytics SDK, and a flag some publishers set for the social SDK, to which nothing is forwarded.
enum class AnalyticSites : int32_t { None = 0, Vantor = 1, Firebase = 4, Facebook = 8 };

constexpr AnalyticSites operator|(AnalyticSites left, AnalyticSites right) {
    return static_cast<AnalyticSites>(static_cast<int32_t>(left) | static_cast<int32_t>(right));
}

/// Whether `sites` names `site`.
constexpr bool HasSite(AnalyticSites sites, AnalyticSites site) {
    return (static_cast<int32_t>(sites) & static_cast<int32_t>(site)) != 0;
}

}  // namespace Kelvo
