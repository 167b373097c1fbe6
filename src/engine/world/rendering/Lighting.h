#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/world/rendering/LightingSettings.h"

namespace Engine {

/// A scene's light setting, applied to the render world when it is enabled or told to. A street's day and
/// night are two of these on one object; `Apply` swaps them at run time. The sun's colour and direction go to
/// the directional `Light` when there is one.
class Lighting : public Component, public LightingSettings {
public:
    static void Describe(Type<Lighting>& type) {
        type.Name("Engine::Lighting")
            .Base<Component>()
            .Field("name", &Lighting::m_Name)
            .Field("applyOnEnable", &Lighting::m_ApplyOnEnable);
        LightingSettings::DescribeFields(type);
    }

    /// The setting applied last, if it is a scene's and still there.
    static Ref<Lighting> current();
    /// The enabled setting of that name on any object.
    static Ref<Lighting> Find(std::string_view name);

    const std::string& name() const { return m_Name; }
    /// Makes this the setting of the render world now.
    void Apply() { ApplyAs(*this, m_Name); }
    LightingSet ToSet() const { return LightingSettings::ToSet(m_Name); }
    /// Off leaves applying to whoever owns the setting.
    void SetApplyOnEnable(bool on) { m_ApplyOnEnable = on; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string m_Name = "day";
    bool m_ApplyOnEnable = true;
};

}  // namespace Engine
