/*
 * Declares a click sound component whose clip and button are configured as fields, while the
 * sounds manager is handed in through Construct.
 */
#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"

namespace Tarnwick::Core {

/// Plays a menu sound on each click of the button beside it.
class ButtonSound : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonSound>& type) {
        type.Name("Tarnwick::Core::ButtonSound")
            .Base<Engine::Component>()
            .Field("m_Clip", &ButtonSound::m_Clip)
            .Field("m_Button", &ButtonSound::m_Button);
    }
    // The manager is optional, so the reference may be empty; this is not checked here but on each
    // click, which then logs an error and plays nothing.
    void Construct(Engine::Optional<Engine::Ref<SoundsManager>> soundsManager) {
        m_SoundsManager = std::move(soundsManager.value);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClicked();

    Engine::Ref<SoundEntryBase> m_Clip;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<SoundsManager> m_SoundsManager;
    // Guards against a second subscription, which could play the sound twice per click.
    bool m_ConnectedEvents = false;
};

}  // namespace Tarnwick::Core
