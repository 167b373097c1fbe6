#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/social/alliances/gui/AllianceTabsOf.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Kelvo {

/// A power-fight dialog of two tabs, the alliances and the members. The tab chosen stays while the dialog shows;
/// each showing opens on the alliances. A tab has `Show(bool)`, which fills it or empties it; a button is a
/// leaderboard top button.
template <class TabButton, class AlliancesTab, class MembersTab>
class PowerFightTabbedDialogOf : public AllianceActivityDialog,
                                 public AllianceTabsOf<TabButton, AlliancesTab, MembersTab> {
    using Tabs = AllianceTabsOf<TabButton, AlliancesTab, MembersTab>;

protected:
    /// How long the tab buttons take to change their look.
    static constexpr float kTabDuration = 0.2f;

    void FirstInitialize() override {
        AllianceActivityDialog::FirstInitialize();
        Tabs::ConnectTabButtons([this](int32_t index) { ShowTab(index, kTabDuration); });
    }
    void OnDisable() override {
        // Each showing opens on the alliances.
        m_Tab = Tabs::kAlliancesTab;
        Tabs::ForEachTab([](auto& tab) { tab.Show(false); });
        AllianceActivityDialog::OnDisable();
    }
    /// The tab chosen last, at once, filled anew.
    void ShowCurrentTab() { ShowTab(m_Tab, 0); }

private:
    void ShowTab(int32_t index, float duration) {
        m_Tab = index;
        Tabs::SwitchTabs(index, duration, [](auto& tab, bool shown) { tab.Show(shown); });
    }

    int32_t m_Tab = Tabs::kAlliancesTab;
};

}  // namespace Kelvo
