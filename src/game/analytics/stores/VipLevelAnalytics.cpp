/*
 * Keeps the "vip_points" user property current and reports VIP milestones as levels rise. Server
 * data actions refresh only the points; the VIP data's level-up signal refreshes them and then
 * sends the milestone events.
 */
#include "game/analytics/stores/VipLevelAnalytics.h"

#include <exception>

#include "engine/core/Log.h"

#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"

namespace Kelvo {

VipLevelAnalytics::VipLevelAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                     Engine::Ref<VipManager> vipManager)
    : AnalyticsBase(analyticsManager),
      m_VipManager(std::move(vipManager)),
      m_VipLevelEvents{{1, VipLevel1}, {2, VipLevel2},   {3, VipLevel3},   {5, VipLevel5},
                       {7, VipLevel7}, {10, VipLevel10}, {12, VipLevel12}, {15, VipLevel15}} {
    // The level-up signal is joined only if the VIP data exists now; data that appears later is
    // not picked up.
    if (m_VipManager && m_VipManager->data())
        m_VipManager->data()->VipLevelUp.Add(this, &VipLevelAnalytics::OnVipLevelUp);
    Hear<Tarnwick::Core::IGetDataServerAction>(events,
                                               [this](const Tarnwick::Core::IGetDataServerAction&) { SetVipPoints(); });
}

void VipLevelAnalytics::Dispose() {
    AnalyticsBase::Dispose();
    if (m_VipManager && m_VipManager->data()) m_VipManager->data()->VipLevelUp.RemoveAll(this);
}

void VipLevelAnalytics::OnVipLevelUp(int previousLevel, int currentLevel) {
    // Called by the VIP data's signal: a failure here must not reach its other listeners.
    try {
        SetVipPoints();
        for (const auto& [level, name] : m_VipLevelEvents) {
            // The lower bound is exclusive and the upper inclusive: going from 4 to 10 reports 5,
            // 7 and 10, and a later rise from 10 to 11 reports nothing.
            if (level <= previousLevel || level > currentLevel) continue;
            m_EventName = name;
            ReportEvent();
        }
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "VipLevelAnalytics");
    }
}

void VipLevelAnalytics::SetVipPoints() {
    if (m_VipManager && m_VipManager->data())
        manager.SetUserProperty("vip_points", std::to_string(m_VipManager->data()->points()));
}

}  // namespace Kelvo
