#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"

namespace Kelvo {

/// The two tabs of an alliance leaderboard, the alliances and the members, each opened by its own button, which is
/// lit while its tab shows. How a tab shows and hides, filled at once or faded in, is the owner's: it hands that over
/// as `show(tab, shown)`. A button has `FirstInitialize(index, open)` and `ShowSelected(selected, duration)`; the owner
/// describes the four fields as its own.
template <class TabButton, class AlliancesTab, class MembersTab>
class AllianceTabsOf {
protected:
    static constexpr int32_t kAlliancesTab = 0;
    static constexpr int32_t kMembersTab = 1;

    /// Once: each button opens its tab through `open`, with the tab's index.
    void ConnectTabButtons(const std::function<void(int32_t index)>& open) {
        if (m_AlliancesTabButton) m_AlliancesTabButton->FirstInitialize(kAlliancesTab, open);
        if (m_MembersTabButton) m_MembersTabButton->FirstInitialize(kMembersTab, open);
    }
    /// The chosen tab's button lit and the other's dark, over `duration` (at once for 0); the chosen tab shown and
    /// the other hidden through `show`.
    template <class Show>
    void SwitchTabs(int32_t index, float duration, const Show& show) {
        const bool alliances = index == kAlliancesTab;
        if (m_AlliancesTabButton) m_AlliancesTabButton->ShowSelected(alliances, duration);
        if (m_MembersTabButton) m_MembersTabButton->ShowSelected(!alliances, duration);
        if (m_AlliancesTab) show(*m_AlliancesTab, alliances);
        if (m_MembersTab) show(*m_MembersTab, !alliances);
    }
    /// `action` on each tab the layout has.
    template <class Action>
    void ForEachTab(const Action& action) {
        if (m_AlliancesTab) action(*m_AlliancesTab);
        if (m_MembersTab) action(*m_MembersTab);
    }

    Engine::Ref<TabButton> m_AlliancesTabButton;
    Engine::Ref<TabButton> m_MembersTabButton;
    Engine::Ref<AlliancesTab> m_AlliancesTab;
    Engine::Ref<MembersTab> m_MembersTab;
};

}  // namespace Kelvo
