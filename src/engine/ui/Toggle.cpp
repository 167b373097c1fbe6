/*
 * Flips a flag on a click and shows a graphic to match, while a group turns its other members off.
 * The two classes call each other: SetIsOn reports to TurnedOn, which calls SetIsOn(false) on the
 * rest. The group holds plain pointers, so toggles register when enabled and leave when disabled.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace Engine {

KELVO_REGISTER(Toggle);
KELVO_REGISTER(ToggleGroup);

void Toggle::Start() {
    // A toggle that begins on turns the others off without raising their events.
    if (m_Group && m_IsOn) m_Group->TurnedOn(*this, false);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (m_Group) m_Group->Register(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (m_Group) m_Group->Unregister(*this);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (m_Group && isActiveAndEnabled()) m_Group->Unregister(*this);
    m_Group = std::move(group);
    if (m_Group && isActiveAndEnabled()) {
        m_Group->Register(*this);
        if (m_IsOn) m_Group->TurnedOn(*this, true);
    }
}

void Toggle::SetGraphic(Ref<Graphic> graphic) {
    m_Graphic = std::move(graphic);
    ShowGraphic();
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == m_IsOn) return;
    // The last toggle on in a group that must keep one stays on.
    if (!on && m_Group && !m_Group->allowSwitchOff() && m_Group->active() == this && isActiveAndEnabled()) return;
    // Set before the group is told, so handlers of the toggles going off already find this one on.
    m_IsOn = on;
    if (on && m_Group) m_Group->TurnedOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Raise(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::ShowGraphic() {
    if (m_Graphic && m_Graphic.get()->IsAlive()) m_Graphic->SetEnabled(m_IsOn);
}

Toggle* ToggleGroup::active() const {
    for (Toggle* toggle : m_Toggles)
        if (toggle->isOn()) return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = m_AllowSwitchOff;
    m_AllowSwitchOff = true;
    // Handlers raised here can register or unregister toggles, so the loop walks a copy of the
    // list.
    for (Toggle* toggle : std::vector<Toggle*>(m_Toggles)) toggle->SetIsOn(false, notify);
    m_AllowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end()) m_Toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(m_Toggles, &toggle); }

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
    const bool allowed = m_AllowSwitchOff;
    // Lifted for the loop, or an earlier toggle that active() still returns would refuse to go
    // off.
    m_AllowSwitchOff = true;
    for (Toggle* other : std::vector<Toggle*>(m_Toggles))
        if (other != &toggle) other->SetIsOn(false, notify);
    m_AllowSwitchOff = allowed;
}

}  // namespace Engine
