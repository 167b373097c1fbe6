/*
 * Passes taps on a row's button to a callback that Initialize sets and BeforeHide drops, also on
 * destruction.
 */
#include "game/modes/raids/gui/RaidRefreshRecordGui.h"

#include "engine/ui/Button.h"
#include "game/liveops/sales/Sale.h"

namespace Kelvo {

KELVO_REGISTER(RaidRefreshRecordGui);

void RaidRefreshRecordGui::Describe(Engine::Type<RaidRefreshRecordGui>& type) {
    type.Name("Kelvo::RaidRefreshRecordGui")
        .Base<Engine::Component>()
        .Field("m_Button", &RaidRefreshRecordGui::m_Button);
}

void RaidRefreshRecordGui::Initialize(const Engine::Ref<Sales::Sale>& /*sale*/, std::function<void()> onRefresh) {
    m_OnRefresh = std::move(onRefresh);
    // A repeated Initialize replaces the callback but adds the handler only once, so a tap doesn't
    // run it twice.
    if (m_Button && !std::exchange(m_Connected, true)) m_Button->onClick.Add(this, &RaidRefreshRecordGui::OnClicked);
}

void RaidRefreshRecordGui::OnClicked() {
    if (m_OnRefresh) m_OnRefresh();
}

void RaidRefreshRecordGui::BeforeHide() {
    if (m_Button && std::exchange(m_Connected, false)) m_Button->onClick.RemoveAll(this);
    // Frees whatever the callback captured, so a hidden row keeps nothing alive.
    m_OnRefresh = nullptr;
}

}  // namespace Kelvo
