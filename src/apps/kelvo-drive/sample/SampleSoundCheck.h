#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"

namespace Kelvo::Sample {

/// The tour's sound check: switches an effect loop, a menu loop and the music on and off, and pauses the game's
/// sound as a paused mission would; the line below the buttons says what should be heard.
class SampleSoundCheck : public Engine::Component {
public:
    static void Describe(Engine::Type<SampleSoundCheck>& type) {
        type.Name("Kelvo::Sample::SampleSoundCheck")
            .Base<Engine::Component>()
            .Field("effect", &SampleSoundCheck::m_Effect)
            .Field("menuLoop", &SampleSoundCheck::m_MenuLoop)
            .Field("music", &SampleSoundCheck::m_Music)
            .Field("effectButton", &SampleSoundCheck::m_EffectButton)
            .Field("menuButton", &SampleSoundCheck::m_MenuButton)
            .Field("musicButton", &SampleSoundCheck::m_MusicButton)
            .Field("pauseButton", &SampleSoundCheck::m_PauseButton)
            .Field("state", &SampleSoundCheck::m_State);
    }
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> sounds) { m_Sounds = std::move(sounds); }

private:
    using Sound = Tarnwick::Core::SoundsManager::Sound;

    void OnEnable() override;
    void OnDisable() override;
    void ToggleEffect();
    void ToggleMenuLoop();
    void ToggleMusic();
    void TogglePause();
    void ShowState();

    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    Sound m_Effect;
    Sound m_MenuLoop;
    Sound m_Music;
    Engine::Ref<Engine::Button> m_EffectButton;
    Engine::Ref<Engine::Button> m_MenuButton;
    Engine::Ref<Engine::Button> m_MusicButton;
    Engine::Ref<Engine::Button> m_PauseButton;
    Engine::Ref<Engine::Text> m_State;
    bool m_EffectOn = false;
    bool m_MenuOn = false;
    bool m_MusicOn = false;
    bool m_Paused = false;
};

}  // namespace Kelvo::Sample
