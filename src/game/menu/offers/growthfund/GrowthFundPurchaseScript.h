#pragma once
#include <string_view>

namespace Kelvo {

/// The driver's purchase of the first growth fund at the phone's store: from a restart to the hub, through the
/// fund's dialog, to the store's pay button. A script goes on from there, with the purchase on its way.
inline constexpr std::string_view kGrowthFundPurchaseScript = R"(restart
wait GameModesScreen 30s
pass 2s
shop prices ready
growth-fund open
wait GrowthFundDialog
pass 1s
tap "€9.99"
wait "Pretend store"
pass 1s
tap "Pay €9.99"
)";

}  // namespace Kelvo
