#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class VipManager;

/// The VIP milestones the player passes, and the SDK's "vip_points" property kept up to date.
class VipLevelAnalytics : public AnalyticsBase {
public:
    VipLevelAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                      Engine::Ref<VipManager> vipManager);
    AnalyticSites useForSites() const override { return AnalyticSites::Facebook; }
    void Dispose() override;

    static constexpr const char* VipLevel1 = "vip_level_1_reached";
    static constexpr const char* VipLevel2 = "vip_level_2_reached";
    static constexpr const char* VipLevel3 = "vip_level_3_reached";
    static constexpr const char* VipLevel5 = "vip_level_5_reached";
    static constexpr const char* VipLevel7 = "vip_level_7_reached";
    static constexpr const char* VipLevel10 = "vip_level_10_reached";
    static constexpr const char* VipLevel12 = "vip_level_12_reached";
    static constexpr const char* VipLevel15 = "vip_level_15_reached";

    /// Sends one event for each milestone above `previousLevel` up to `currentLevel`, lowest first.
    void OnVipLevelUp(int previousLevel, int currentLevel);

private:
    void SetVipPoints();

    Engine::Ref<VipManager> m_VipManager;
    std::vector<std::pair<int, std::string>> m_VipLevelEvents;
};

}  // namespace Kelvo
