#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Kelvo {

class SettingsManager;

/// A short vibration on every press of its button, while the player has haptics on.
class ButtonVibration : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonVibration>& type) {
        type.Name("Kelvo::ButtonVibration").Base<Engine::Component>().Field("m_Button", &ButtonVibration::m_Button);
    }
    void Construct(Engine::Optional<Engine::Ref<SettingsManager>> settingsManager = {}) {
        m_SettingsManager = std::move(settingsManager.value);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPressed();

    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<Engine::Button> m_Button;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
