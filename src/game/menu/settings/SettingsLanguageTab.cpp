/*
 * Lists the languages in a pooled grid and changes the language when one is tapped.
 * FirstInitialize reads the list once; each Initialize empties the grid and gives it RentButton
 * and FreeButton, through which buttons come from the pool and go back. A tap travels from the
 * button's OnClick through the callback it was given to OnLanguageSelected, which asks for the
 * change and then has the active buttons update their highlight. Each button decides for itself
 * whether it is selected, by asking the localization module for the current language.
 */
#include "game/menu/settings/SettingsLanguageTab.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/model/data/core/Language.h"
#include "game/start/language/LanguageManager.h"

namespace Kelvo {

KELVO_REGISTER(SettingLanguageButton);
KELVO_REGISTER(SettingsLanguageTab);

void SettingLanguageButton::Describe(Engine::Type<SettingLanguageButton>& type) {
    using B = SettingLanguageButton;
    type.Name("Kelvo::SettingLanguageButton")
        .Base<Engine::Component>()
        .Field("m_Button", &B::m_Button)
        .Field("m_Highlight", &B::m_Highlight)
        .Field("m_Text", &B::m_Text)
        .Field("m_Duration", &B::m_Duration);
}

void SettingLanguageButton::Initialize(Engine::Ref<Language> language, SelectLanguage select) {
    m_Language = std::move(language);
    m_Select = std::move(select);
    if (m_Text && m_Language)
        m_Text->SetText(m_Localization ? m_Localization->Localize(m_Language->localizationId)
                                       : m_Language->localizationId);
    // Set without animation, because a button reused from the pool may still carry the look of the
    // language it showed before.
    Highlight(false);
    // The flag keeps a second Initialize without a BeforeHide between them from adding the handler
    // twice, which would select the language twice per tap.
    if (m_Button && !m_Connected) {
        m_Button->onClick.Add(this, &SettingLanguageButton::OnClick);
        m_Connected = true;
    }
}

void SettingLanguageButton::Highlight(bool animate) {
    StopFades();
    // Languages are compared by name, not by reference. When the language, the localization or the
    // current language is missing, the button counts as not selected.
    const bool selected = m_Language && m_Localization && m_Localization->currentLanguage &&
                          m_Localization->currentLanguage->name == m_Language->name;
    // With German current, the German button gets highlight 1 and text 1, and the others get 0 and
    // 0.5.
    const float highlight = selected ? 1.f : 0.f, text = selected ? 1.f : 0.5f;
    if (!animate) {
        if (m_Highlight) m_Highlight->SetAlpha(highlight);
        if (m_Text) m_Text->SetAlpha(text);
        return;
    }
    if (m_Highlight) m_HighlightFade = Engine::UiTweens::Fade(*m_Highlight, highlight, m_Duration).SetUpdate(true);
    if (m_Text) m_TextFade = Engine::UiTweens::Fade(*m_Text, text, m_Duration).SetUpdate(true);
}

void SettingLanguageButton::StopFades() {
    m_HighlightFade.Kill();
    m_TextFade.Kill();
}

void SettingLanguageButton::BeforeHide() {
    StopFades();
    // Clearing the flag along with the handler lets the next Initialize connect the button again.
    if (m_Button && m_Connected) m_Button->onClick.Remove(this, &SettingLanguageButton::OnClick);
    m_Connected = false;
}

void SettingLanguageButton::OnClick() {
    if (m_Select && m_Language) m_Select(m_Language);
}

void SettingsLanguageTab::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                    Engine::Optional<Engine::Ref<LanguageManager>> languageManager) {
    m_Pool = std::move(pool.value);
    m_LanguageManager = std::move(languageManager.value);
}

void SettingsLanguageTab::FirstInitialize() {
    if (localization) m_Languages = localization->GetLanguages();
}

void SettingsLanguageTab::Initialize() {
    if (!m_PooledGrid) return;
    m_PooledGrid->MakeEmpty();
    // Each language is named in its own script, which the interface's font may lack.
    if (localization) localization->PreloadSystemFontWithLanguages();
    m_PooledGrid->Initialize(
        static_cast<int>(m_Languages.size()), [this](int index) { return RentButton(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeButton(item); });
}

Engine::Ref<Engine::GameObject> SettingsLanguageTab::RentButton(int index) {
    // An index outside the list, or a missing pool or grid, yields a null item.
    if (index < 0 || index >= static_cast<int>(m_Languages.size()) || !m_Pool || !m_PooledGrid) return {};
    auto button = m_Pool->Rent<SettingLanguageButton>(&m_PooledGrid->transform());
    if (!button) return {};
    // An earlier use or the move to a new parent may have left the button with another scale.
    button->transform().SetLocalScale({1, 1, 1});
    button->Initialize(
        m_Languages[static_cast<size_t>(index)],
        [this](const Engine::Ref<SettingLanguageButton::Language>& language) { OnLanguageSelected(language); });
    return Engine::Ref<Engine::GameObject>(&button->gameObject());
}

void SettingsLanguageTab::FreeButton(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<SettingLanguageButton>(item);
}

void SettingsLanguageTab::OnLanguageSelected(const Engine::Ref<SettingLanguageButton::Language>& language) {
    // The change is asked for before the buttons are redrawn, since Highlight reads the current
    // language; the old choice and the new one then fade together.
    if (m_LanguageManager && m_LanguageManager->data() && language)
        m_LanguageManager->data()->ChangeLanguage(language->name);
    if (!m_PooledGrid) return;
    for (const auto& [index, button] : m_PooledGrid->GetActiveRecords<SettingLanguageButton>()) button->Highlight(true);
}

void SettingsLanguageTab::OnDisable() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    GUIDialogTab::OnDisable();
}

}  // namespace Kelvo
