/*
 * Watches the windows being shown and reports an event when one of the two VIP chat dialogs
 * appears, with the player's VIP level.
 */
#include "game/analytics/social/VipChatAnalytics.h"

#include "framework/gui/windows/GUIWindow.h"
#include "framework/gui/windows/GuiWindowEvents.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/social/chat/vip/VipChatDialog.h"
#include "game/social/chat/vip/VipChatExplainedDialog.h"

namespace Kelvo {

VipChatAnalytics::VipChatAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                   Engine::Ref<VipManager> vipManager)
    : AnalyticsBase(analyticsManager), m_VipManager(std::move(vipManager)) {
    Hear<Tarnwick::Core::GuiWindowShownEvent>(
        events, [this](const Tarnwick::Core::GuiWindowShownEvent& shown) { OnWindowShown(shown); });
}

void VipChatAnalytics::OnWindowShown(const Tarnwick::Core::GuiWindowShownEvent& shown) {
    // Every shown window passes through here, so the type test is what keeps other windows out;
    // either dialog leads to the same event.
    if (shown.window.As<VipChatDialog>() || shown.window.As<VipChatExplainedDialog>()) OnChatWidgetOpened();
}

void VipChatAnalytics::OnChatWidgetOpened() {
    m_EventName = "vip_chat_open";
    m_Parameters.Clear();
    // Level 0 is sent when the VIP manager or its data is missing, so the opening is still
    // counted.
    m_Parameters.Set("vip_level",
                     m_VipManager && m_VipManager->data() ? m_VipManager->data()->displayLevelNumber() : 0);
    ReportEvent();
}

}  // namespace Kelvo
