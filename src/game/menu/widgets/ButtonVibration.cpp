/*
 * Ties the button's click event to a short vibration for as long as the component is enabled.
 */
#include "game/menu/widgets/ButtonVibration.h"

#include "engine/ui/Button.h"
#include "game/menu/chrome/KelvoVibrations.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(ButtonVibration);

void ButtonVibration::OnEnable() {
    if (!m_Button) m_Button = GetComponent<Engine::Button>();
    // The flag is set only once a button is found, so repeated enables add one handler and a
    // missing button can still be picked up later.
    if (!m_Button || std::exchange(m_ConnectedEvents, true)) return;
    m_Button->onClick.Add(this, &ButtonVibration::OnPressed);
}

void ButtonVibration::OnDisable() {
    if (!m_Button || !std::exchange(m_ConnectedEvents, false)) return;
    m_Button->onClick.Remove(this, &ButtonVibration::OnPressed);
}

void ButtonVibration::OnPressed() {
    // Read on each press, so a changed setting applies at once; missing settings mean no
    // vibration.
    if (m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->haptics())
        KelvoVibrations::SmallVibration();
}

}  // namespace Kelvo
