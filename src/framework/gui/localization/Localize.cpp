#include "framework/gui/localization/Localize.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/localization/LocalizationReferencePicker.h"
#include "framework/gui/windows/GUIWindow.h"

namespace Tarnwick::Core {

KELVO_REGISTER(Localize);

void Localize::Start() {
    m_Text = GetComponent<Engine::Text>();
    TryToAssignLocalization();
    SetTranslation();
    if (m_Localization) m_Localization->LanguageChanged.Add(this, &Localize::OnLanguageChanged);
}

void Localize::TryToAssignLocalization() {
    if (Engine::Ref<GUIWindow> window = GetComponentInParent<GUIWindow>())
        m_Localization = window->localization;
    else if (Engine::Ref<LocalizationReferencePicker> picker = GetComponentInParent<LocalizationReferencePicker>())
        m_Localization = picker->localization;
    if (!m_Localization)
        Engine::Log::Warning("#Localize# Component {} is missing GUIWindow or LocalizationReferencePicker in parents.",
                             gameObject().name());
}

void Localize::SetTranslation() {
    if (m_Text && m_Localization) m_Text->SetText(m_Localization->Localize(m_LocalizationId));
    m_Dirty = false;
    Localized.Raise();
}

void Localize::OnLanguageChanged() {
    if (gameObject().activeSelf() && gameObject().activeInHierarchy())
        SetTranslation();
    else
        m_Dirty = true;
}

void Localize::OnEnable() {
    if (m_Dirty && initialized()) SetTranslation();
}

void Localize::OnDestroy() {
    if (m_Localization) m_Localization->LanguageChanged.Remove(this, &Localize::OnLanguageChanged);
}

}  // namespace Tarnwick::Core
