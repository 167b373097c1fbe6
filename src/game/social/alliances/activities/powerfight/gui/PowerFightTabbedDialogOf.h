#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Kelvo {

/// A power-fight dialog of two tabs, the alliances and the members, each opened by its own button, which is lit
/// while its tab shows. The tab chosen stays while the dialog shows; each showing opens on the alliances. A tab has
/// `Show(bool)`, which fills it or empties it; a button is a leaderboard top button.
template <class TabButton, class AlliancesTab, class MembersTab>
class PowerFightTabbedDialogOf : public AllianceActivityDialog {
protected:
    static constexpr int32_t kAlliancesTab = 0;
    static constexpr int32_t kMembersTab = 1;
    /// How long the tab buttons take to change their look.
    static constexpr float kTabDuration = 0.2f;

    void FirstInitialize() override {
        AllianceActivityDialog::FirstInitialize();
        const auto open = [this](int32_t index) { ShowTab(index, kTabDuration); };
        if (m_AlliancesTabButton) m_AlliancesTabButton->FirstInitialize(kAlliancesTab, open);
        if (m_MembersTabButton) m_MembersTabButton->FirstInitialize(kMembersTab, open);
    }
    void OnDisable() override {
        // Each showing opens on the alliances.
        m_Tab = kAlliancesTab;
        if (m_AlliancesTab) m_AlliancesTab->Show(false);
        if (m_MembersTab) m_MembersTab->Show(false);
        AllianceActivityDialog::OnDisable();
    }
    /// The tab chosen last, at once, filled anew.
    void ShowCurrentTab() { ShowTab(m_Tab, 0); }

    /// Described by each dialog, with its own fields.
    Engine::Ref<TabButton> m_AlliancesTabButton;
    Engine::Ref<TabButton> m_MembersTabButton;
    Engine::Ref<AlliancesTab> m_AlliancesTab;
    Engine::Ref<MembersTab> m_MembersTab;

private:
    void ShowTab(int32_t index, float duration) {
        m_Tab = index;
        const bool alliances = index == kAlliancesTab;
        if (m_AlliancesTabButton) m_AlliancesTabButton->ShowSelected(alliances, duration);
        if (m_MembersTabButton) m_MembersTabButton->ShowSelected(!alliances, duration);
        if (m_AlliancesTab) m_AlliancesTab->Show(alliances);
        if (m_MembersTab) m_MembersTab->Show(!alliances);
    }

    int32_t m_Tab = kAlliancesTab;
};

}  // namespace Kelvo
