/*
 * Declares the listener for purchases, shop visits and crates, which works through the handlers
 * its constructor registers.
 */
#pragma once
#include <string>

#include "game/analytics/game/AnalyticsSource.h"
#include "game/start/server/crates/CrateActions.h"

namespace Kelvo {

class AnalyticsData;

/// Store purchases with the first and second ever, shop visits and opened crates.
class PurchaseAnalytics : public AnalyticsSource {
public:
    PurchaseAnalytics(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager,
                      Engine::Ref<AnalyticsData> data);

    // Common form of the bought, claimed and free crates. The constructor's handlers fill it by
    // position, so reordering the fields would silently change what is sent.
    struct Crate {
        std::string id;
        bool free = false;
        float softSpent = 0;
        float hardSpent = 0;
        bool starCrate = false;
        int32_t amount = 1;
    };
    void CrateOpened(const Crate& crate, const CrateRewards& crateRewards);

private:
    void CheckPurchasesCount(const std::string& inappId);

    // May be null; the purchase count is then taken as 0.
    Engine::Ref<AnalyticsData> m_Data;
};

}  // namespace Kelvo
