/*
 * Registers three classes of the localization folder with the engine, and keeps the text found on
 * the object at waking so that an enabling with the refresh flag set can write it back.
 */
#include "framework/gui/localization/Localize.h"

#include "framework/gui/localization/LanguageChangedEvent.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(Localize);
KELVO_REGISTER(LocalizationModule);
KELVO_REGISTER(LanguageChangedEvent);

void Localize::Awake() {
    m_Text = GetComponent<Engine::Text>();
    if (m_Text) m_AuthoredText = m_Text->text();
}

void Localize::OnEnable() {
    if (!m_NeedsRefresh || !m_Text) return;
    m_NeedsRefresh = false;
    m_Text->SetText(m_AuthoredText);
}

}  // namespace Tarnwick::Core
