#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/gui/localization/LanguagesDefinitions.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class LanguageManager;

/// One language of the settings' language page, by its own name; the language in use is lit.
class SettingLanguageButton : public Engine::Component {
public:
    using Language = Tarnwick::Core::LanguagesDefinitions::Language;
    using SelectLanguage = std::function<void(const Engine::Ref<Language>&)>;

    static void Describe(Engine::Type<SettingLanguageButton>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Initialize(Engine::Ref<Language> language, SelectLanguage select);
    void Highlight(bool animate);
    void BeforeHide();

private:
    void OnDestroy() override { BeforeHide(); }
    void OnClick();
    void StopFades();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::Text> m_Text;
    float m_Duration = 0.2f;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Language> m_Language;
    SelectLanguage m_Select;
    bool m_Connected = false;
    Engine::Tween m_HighlightFade;
    Engine::Tween m_TextFade;
};

/// The settings page of the languages: a button for each language the game offers; a tap switches the interface
/// to it at once and tells the server, so that the account keeps it.
class SettingsLanguageTab : public Tarnwick::Core::GUIDialogTab {
public:
    static void Describe(Engine::Type<SettingsLanguageTab>& type) {
        type.Name("Kelvo::SettingsLanguageTab")
            .Base<Tarnwick::Core::GUIDialogTab>()
            .Field("m_PooledGrid", &SettingsLanguageTab::m_PooledGrid);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<LanguageManager>> languageManager);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::GameObject> RentButton(int index);
    void FreeButton(const Engine::Ref<Engine::GameObject>& item);
    void OnLanguageSelected(const Engine::Ref<SettingLanguageButton::Language>& language);

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<LanguageManager> m_LanguageManager;
    std::vector<Engine::Ref<SettingLanguageButton::Language>> m_Languages;
};

}  // namespace Kelvo
