/*
 * Connects to a button's click while enabled and passes the configured clip to the sounds manager.
 */
#include "framework/gui/effects/ButtonSound.h"

#include "engine/core/Log.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ButtonSound);

void ButtonSound::OnEnable() {
    if (!m_Button) m_Button = GetComponent<Engine::Button>();
    if (!m_Button || m_ConnectedEvents) return;
    m_Button->onClick.Add(this, &ButtonSound::OnButtonClicked);
    m_ConnectedEvents = true;
}

void ButtonSound::OnDisable() {
    // The flag is set only once a button was found and connected, so an unconnected component
    // removes nothing.
    if (std::exchange(m_ConnectedEvents, false)) m_Button->onClick.Remove(this, &ButtonSound::OnButtonClicked);
}

void ButtonSound::OnButtonClicked() {
    if (!m_SoundsManager) {
        Engine::Log::Error("ButtonSound Missing sounds manager reference");
        return;
    }
    m_SoundsManager->PlayMenuSound(m_Clip, false, 0);
}

}  // namespace Tarnwick::Core
