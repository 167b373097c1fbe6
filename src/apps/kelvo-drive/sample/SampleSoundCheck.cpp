/*
 * Drives an effect, a menu loop, the music and a pause from four buttons through the sounds
 * manager. A toggle flips its own flag first, acts on the new value and then rewrites the state
 * line. That line is built from these flags and not from the manager, so a new toggle has to keep
 * its flag and call ShowState too.
 */
#include "apps/kelvo-drive/sample/SampleSoundCheck.h"

#include <string>

namespace Kelvo::Sample {

KELVO_REGISTER(SampleSoundCheck);

void SampleSoundCheck::OnEnable() {
    m_EffectButton->onClick.Add(this, &SampleSoundCheck::ToggleEffect);
    m_MenuButton->onClick.Add(this, &SampleSoundCheck::ToggleMenuLoop);
    m_MusicButton->onClick.Add(this, &SampleSoundCheck::ToggleMusic);
    m_PauseButton->onClick.Add(this, &SampleSoundCheck::TogglePause);
    ShowState();
}

void SampleSoundCheck::OnDisable() {
    for (const Engine::Ref<Engine::Button>& button : {m_EffectButton, m_MenuButton, m_MusicButton, m_PauseButton})
        if (button) button->onClick.RemoveAll(this);
}

void SampleSoundCheck::ToggleEffect() {
    m_EffectOn = !m_EffectOn;
    if (m_EffectOn)
        m_Sounds->PlayEffect({0, 0, 0}, m_Effect, 0, true);
    else
        m_Sounds->Stop(m_Effect);
    ShowState();
}

void SampleSoundCheck::ToggleMenuLoop() {
    m_MenuOn = !m_MenuOn;
    if (m_MenuOn)
        m_Sounds->StartMenuLoop(m_MenuLoop);
    else
        m_Sounds->StopMenuSound(m_MenuLoop);
    ShowState();
}

void SampleSoundCheck::ToggleMusic() {
    m_MusicOn = !m_MusicOn;
    if (m_MusicOn)
        m_Sounds->PlayMusic(m_Music);
    else
        m_Sounds->StopMusic();
    ShowState();
}

void SampleSoundCheck::TogglePause() {
    m_Paused = !m_Paused;
    m_Sounds->Pause(m_Paused);
    ShowState();
}

void SampleSoundCheck::ShowState() {
    if (!m_State) return;
    std::string playing;
    // Puts a comma before a name only when one is already there. With effect and music on while
    // paused, the result is "Playing: engine (paused), music": the pause marks the effect alone.
    const auto add = [&playing](bool on, const char* name) {
        if (on) playing += (playing.empty() ? "" : ", ") + std::string(name);
    };
    add(m_EffectOn, m_Paused ? "engine (paused)" : "engine");
    add(m_MenuOn, "alarm");
    add(m_MusicOn, "music");
    m_State->SetText(playing.empty() ? "All quiet" : "Playing: " + playing);
}

}  // namespace Kelvo::Sample
