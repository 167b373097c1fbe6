#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/Task.h"
#include "engine/text/Font.h"
#include "framework/core/formatting/ITimeLocalization.h"
#include "framework/core/startup/BaseModule.h"
#include "framework/gui/localization/CriticalLocalizations.h"
#include "framework/gui/localization/LanguagesDefinitions.h"
#include "framework/gui/localization/LocalizationData.h"
#include "framework/gui/localization/SystemFontManager.h"

namespace Tarnwick::Core {

class AssetsLoader;
class IDeviceFonts;
class PersistenceModule;

/// The interface language: picks it at start, answers translation ids with the texts shown, builds each
/// language's font fall-backs, switches language at run time (downloading its assets first) and keeps the
/// player's choice. Critical texts answer before any translation file is loaded.
class LocalizationModule : public BaseModule, public ITimeLocalization {
public:
    using Language = LanguagesDefinitions::Language;
    using TextureSize = Tarnwick::Core::TextureSize;

    static constexpr const char* LanguagesPath = "definitions/Language/Languages";
    static constexpr const char* CriticalLocalizationPath = "definitions/Language/Critical Localization";

    static void Describe(Engine::Type<LocalizationModule>& type) {
        type.Name("Tarnwick::Core::LocalizationModule")
            .Base<BaseModule>()
            .Interface<ITimeLocalization>()
            .Field("samplingPointSize", &LocalizationModule::m_SamplingPointSize)
            .Field("atlasPadding", &LocalizationModule::m_AtlasPadding)
            .Field("textureSize", &LocalizationModule::m_TextureSize)
            .Field("systemFontReference", &LocalizationModule::m_SystemFontReference);
    }
    /// Without the device's fonts the machine's own font files serve.
    void Construct(Engine::Ref<AssetsLoader> assetsLoader, Engine::Ref<PersistenceModule> persistenceModule,
                   Engine::Optional<Engine::Ref<IDeviceFonts>> deviceFonts = {});
    void Init(ModuleManager& moduleManager) override;

    /// The text of a translation id in the current language; the id itself when nothing translates it.
    std::string Localize(std::string_view key) const;
    /// The translation used as a composite format; a translation that does not fit the arguments is logged and
    /// returned unformatted.
    std::string LocalizeFormat(std::string_view keyFormat, std::span<const FormatArg> args) const override;
    std::string LocalizeFormat(std::string_view keyFormat, std::initializer_list<FormatArg> args) const {
        return LocalizeFormat(keyFormat, std::span<const FormatArg>(args.begin(), args.size()));
    }
    std::string currentLanguageName() const override { return currentLanguage ? currentLanguage->name : ""; }

    /// By name, without waiting. Before the first language is loaded this only stores the name for the next start.
    void ChangeLanguage(const std::string& newLanguageName, bool forced);
    /// True when the language was switched; a refused download, a missing translation file or a failure changes
    /// nothing. Changes run one at a time: one asked while another runs is refused.
    Engine::Task<bool> ChangeLanguageAsync(Engine::Ref<Language> newLanguageCode, bool forced);
    /// The selectable languages. Takes the test languages out of the definitions for good.
    std::vector<Engine::Ref<Language>> GetLanguages();
    Engine::Ref<Language> GetLanguageByName(std::string_view languageName) const;
    /// The language of the device's locale, else the default language.
    Engine::Ref<Language> systemLanguage() const;

    void PreloadSystemFontWithCriticalLocalisation();
    void PreloadSystemFontWithLanguages();
    void RequestSystemText(std::string_view text);
    void UnloadSystemFonts();

    /// Settings given with the module's object; fonts left empty are loaded from the default language.
    void SetDefaultFont(Engine::Ref<Engine::Font> font) { m_DefaultFont = std::move(font); }
    void SetSecondaryDefaultFont(Engine::Ref<Engine::Font> font) { m_SecondaryDefaultFont = std::move(font); }
    void SetSystemFont(Engine::Ref<Engine::Font> font) { m_SystemFont = std::move(font); }
    const Engine::Ref<Engine::Font>& defaultFont() const { return m_DefaultFont; }
    const Engine::Ref<Engine::Font>& secondaryDefaultFont() const { return m_SecondaryDefaultFont; }
    const Engine::Ref<Engine::Font>& systemFont() const { return m_SystemFont; }
    SystemFontManager* systemFontManager() const { return m_SystemFontManager.get(); }

    Engine::Event<> LanguageChanged;
    /// Completed with true once the first language's translations are loaded; failed when the start fails.
    Engine::Completion<bool> waitForInit;
    /// Completed with true once the critical texts, the system font and the start language are ready.
    Engine::Completion<bool> waitForSystemFont;
    Engine::Ref<Language> currentLanguage;
    /// Extra content keys to download together with a language.
    std::function<Engine::Task<std::vector<std::string>>()> waitForAdditionalAssets;

private:
    void OnDestroy() override;
    Engine::Task<void> StartAsync(ModuleManager* moduleManager);
    bool InitCritical();
    Engine::Ref<Language> GetStartLanguage() const;
    Engine::Task<std::vector<std::string>> AdditionalAssets();
    Engine::Task<void> SetLanguage(Engine::Ref<Language> previousLanguage, Engine::Ref<Language> newLanguage,
                                   bool fireEvents);
    void HookFonts(const Engine::Ref<Language>& previousLanguage, const Engine::Ref<Language>& newLanguage);
    /// Texts that name no font draw with the base font (bold ones with the second base font) and, after its
    /// fall-backs, reach the system font and the device fonts behind it.
    void HandFontsToTexts();
    Engine::Task<void> LoadTranslations(Engine::Ref<Language> language, bool fireEvents);
    void FailOpenWaits(const std::string& reason);
    void LoadStoredChoice();

    Engine::Ref<Engine::Font> m_DefaultFont;
    Engine::Ref<Engine::Font> m_SecondaryDefaultFont;
    Engine::Ref<Engine::Font> m_SystemFont;
    int m_SamplingPointSize = 25;
    int m_AtlasPadding = 3;
    TextureSize m_TextureSize = TextureSize::pixels256;
    Engine::AssetReference m_SystemFontReference;
    Engine::Ref<AssetsLoader> m_AssetsLoader;
    Engine::Ref<PersistenceModule> m_PersistenceModule;
    Engine::Ref<IDeviceFonts> m_DeviceFonts;
    std::unique_ptr<SystemFontManager> m_SystemFontManager;
    Engine::Ref<LanguagesDefinitions> m_Definition;
    Engine::Ref<CriticalLocalizations> m_CriticalLocalization;
    LocalizationData m_Data;
    std::vector<Engine::Ref<Engine::Font>> m_AdditionalFonts;
    std::unordered_map<std::string, std::string> m_Dictionary;
    bool m_Changing = false;
    Engine::Task<void> m_Start;
};

}  // namespace Tarnwick::Core
