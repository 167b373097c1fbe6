#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A switch a click turns on and off; its `graphic` shows while it is on. In a group, turning one on turns the
/// others off, and the last one on stays on unless the group allows none.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Toggle>& type) {
        type.Name("Engine::Toggle")
            .Base<Selectable>()
            .Field("isOn", &Toggle::m_IsOn)
            .Field("graphic", &Toggle::m_Graphic)
            .Field("group", &Toggle::m_Group);
    }

    Event<bool> onValueChanged;

    bool isOn() const { return m_IsOn; }
    /// Sets the state; `notify` false changes it without raising `onValueChanged`.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(Ref<ToggleGroup> group);
    const Ref<ToggleGroup>& group() const { return m_Group; }
    void SetGraphic(Ref<Graphic> graphic);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowGraphic();

    bool m_IsOn = false;
    Ref<Graphic> m_Graphic;
    Ref<ToggleGroup> m_Group;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type) {
        type.Name("Engine::ToggleGroup").Base<Component>().Field("allowSwitchOff", &ToggleGroup::m_AllowSwitchOff);
    }

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_AllowSwitchOff = on; }
    /// The toggle that is on, or none.
    Toggle* active() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnedOn(Toggle& toggle, bool notify);

    bool m_AllowSwitchOff = false;
    std::vector<Toggle*> m_Toggles;
};

}  // namespace Engine
