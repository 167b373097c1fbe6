#pragma once
#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Tarnwick::Core {
class GuiWindowShownEvent;
}  // namespace Tarnwick::Core

namespace Kelvo {

class VipManager;

/// The VIP chat opened: the chat itself, or its explanation below the VIP level that grants it.
class VipChatAnalytics : public AnalyticsBase {
public:
    VipChatAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                     Engine::Ref<VipManager> vipManager);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void OnWindowShown(const Tarnwick::Core::GuiWindowShownEvent& shown);
    void OnChatWidgetOpened();

    Engine::Ref<VipManager> m_VipManager;
};

}  // namespace Kelvo
