#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Kelvo {

/// The gold prices of a feature store's restocks of the day, as its constants table lists them in JSON.
class RestockPrices {
public:
    /// The list in `text`; none, logged, when it is no list of whole numbers. `store` names the store in the log.
    static std::vector<int32_t> Parse(const std::string& text, const char* store);
    /// The price of a restock after `done` restocks of the day: the list's entry, its last one past its end; 0 for
    /// an empty list.
    static int32_t After(const std::vector<int32_t>& prices, int32_t done);
};

}  // namespace Kelvo
