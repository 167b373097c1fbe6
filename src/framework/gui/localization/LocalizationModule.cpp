/*
 * Starts the translations, switches between languages and answers text lookups. `Init` launches
 * `StartAsync`, which reads the stored choice, brings up the built-in texts and the system font,
 * then loads fonts and translations for the start language. Start-up and `ChangeLanguageAsync`
 * both go through `SetLanguage`, which rebuilds the font fall-backs before it fills
 * `m_Dictionary`. `currentLanguage` has to be set before that call, because the preload and the
 * change message read it. Two waits report progress: `waitForSystemFont` once the built-in texts
 * are prepared, `waitForInit` once `SetLanguage` has run through.
 */
#include "framework/gui/localization/LocalizationModule.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/tasks/Wait.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Unicode.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/gui/localization/IDeviceFonts.h"
#include "framework/gui/localization/LanguageChangedEvent.h"
#include "framework/gui/localization/TranslationFile.h"

namespace Tarnwick::Core {

KELVO_REGISTER(LocalizationModule);
KELVO_REGISTER(LanguageChangedEvent);

namespace {

/// The distinct characters of a text, in order of first appearance.
std::string DistinctCharacters(std::string_view text) {
    std::u32string distinct;
    // Keeps the first of each character, so "banana" becomes "ban"; working on code points keeps
    // multi-byte characters whole.
    for (char32_t c : Engine::Unicode::Decode(text))
        if (distinct.find(c) == std::u32string::npos) distinct.push_back(c);
    return Engine::Unicode::Encode(distinct);
}

void AppendFallback(const Engine::Ref<Engine::Font>& font, const Engine::Ref<Engine::Font>& fallback) {
    if (font && fallback) font->fallbacks().push_back(fallback);
}

}  // namespace

void LocalizationModule::Construct(Engine::Ref<AssetsLoader> assetsLoader,
                                   Engine::Ref<PersistenceModule> persistenceModule,
                                   Engine::Optional<Engine::Ref<IDeviceFonts>> deviceFonts) {
    m_AssetsLoader = std::move(assetsLoader);
    m_PersistenceModule = std::move(persistenceModule);
    // May be empty; `InitCritical` then asks the font library for the system's font files.
    m_DeviceFonts = std::move(deviceFonts.value);
    waitForInit = Engine::Completion<bool>();
    waitForSystemFont = Engine::Completion<bool>();
}

// The base `Init` is not called here but at the end of `StartAsync`, once a language is set.
void LocalizationModule::Init(ModuleManager& moduleManager) { m_Start = StartAsync(&moduleManager); }

void LocalizationModule::LoadStoredChoice() {
    // A stored choice that does not read counts as no choice.
    try {
        m_Data.Load(m_PersistenceModule->Load<LocalizationDataRaw>());
    } catch (const std::exception& error) {
        Engine::Log::Warning("#Localization# The stored language choice does not read: {}", error.what());
        // A fresh record has an empty language, which `GetStartLanguage` reads as no choice.
        m_Data.Load(Engine::New<LocalizationDataRaw>());
    }
}

// Runs the start in an order where each step feeds the next. Ending early, by `co_return` or
// through the handler, skips the base `Init` and fails the waits, so that their waiters do not
// hang.
Engine::Task<void> LocalizationModule::StartAsync(ModuleManager* moduleManager) {
    try {
        TextAsset::RegisterLoaders();
        LoadStoredChoice();
        m_Definition = Engine::DefinitionAssets::Load<LanguagesDefinitions>(LanguagesPath);
        if (!m_Definition) {
            Engine::Log::Error("#Localization# Missing \"{}\" file inside project!", LanguagesPath);
            FailOpenWaits(std::string("missing ") + LanguagesPath);
            co_return;
        }
        if (!InitCritical()) co_return;
        // Keys supplied through `waitForAdditionalAssets` go into the same download as the
        // language's own files.
        std::vector<std::string> keys = co_await AdditionalAssets();
        const Engine::Ref<Language> defaultLanguage = m_Definition->GetDefaultLanguage();
        if (!m_DefaultFont) m_DefaultFont = defaultLanguage->LoadFont();
        if (!m_SecondaryDefaultFont) m_SecondaryDefaultFont = defaultLanguage->LoadSecondaryFont();
        // Needed before `SetLanguage`, because `HookFonts` copies this list into the default
        // font's fall-backs.
        m_AdditionalFonts = m_Definition->GetAdditionalFonts();
        // The first call, in `InitCritical`, came before the default fonts were loaded here.
        HandFontsToTexts();
        for (std::string& key : currentLanguage->assets()) keys.push_back(std::move(key));
        auto options = Engine::New<AssetsLoader::DownloadArgs>();
        options->debugName = "language assets: " + currentLanguage->name;
        options->askUser = false;
        options->canCancelOnError = false;
        // No window is up yet to offer a retry, so a failure would wait for ever: a start language that cannot
        // be fetched now gives way to the default language for this run, and the next start tries again.
        options->backgroundDownload = true;
        if (m_AssetsLoader && !co_await m_AssetsLoader->PreDownload(keys, options)) {
            Engine::Log::Warning("#Localization# The assets of \"{}\" cannot be downloaded now", currentLanguage->name);
            currentLanguage = defaultLanguage;
        }
        Engine::Log::Info("#Localization# Setting initial language \"{}\"", currentLanguage->name);
        co_await SetLanguage({}, currentLanguage, true);
        // Repeated now that the dictionary is filled: the call inside `SetLanguage` ran before the
        // translations were read and could miss names found only there.
        PreloadSystemFontWithLanguages();
        BaseModule::Init(*moduleManager);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "starting the localization module");
        FailOpenWaits(error.what());
    }
}

// The `Try` forms are needed because `waitForSystemFont` may already be completed when a later
// step of the start fails.
void LocalizationModule::FailOpenWaits(const std::string& reason) {
    const auto error = std::make_exception_ptr(std::runtime_error("localization did not start: " + reason));
    waitForSystemFont.TryFail(error);
    waitForInit.TryFail(error);
}

// Brings up what can be shown without translations. A missing text asset gives false and a missing
// language throws; `StartAsync` ends on either.
bool LocalizationModule::InitCritical() {
    m_CriticalLocalization = Engine::DefinitionAssets::Load<CriticalLocalizations>(CriticalLocalizationPath);
    if (!m_CriticalLocalization) {
        Engine::Log::Error("#Localization# Missing \"{}\" file inside project!", CriticalLocalizationPath);
        FailOpenWaits(std::string("missing ") + CriticalLocalizationPath);
        return false;
    }
    if (!m_SystemFont && m_SystemFontReference.IsValidKey()) m_SystemFont = m_SystemFontReference.Load<Engine::Font>();
    if (m_SystemFont)
        m_SystemFontManager = std::make_unique<SystemFontManager>(
            m_SystemFont, m_SamplingPointSize, m_AtlasPadding, m_TextureSize,
            m_DeviceFonts ? m_DeviceFonts->FontFiles() : Engine::FontLibrary::SystemFontFiles());
    HandFontsToTexts();
    // Must precede the preload below, which picks the built-in texts by `currentLanguage->name`.
    currentLanguage = GetStartLanguage();
    if (!currentLanguage) throw std::runtime_error("the language definitions hold no language");
    PreloadSystemFontWithCriticalLocalisation();
    // Completed before the language's download and translations, so waiters can show built-in
    // texts in the meantime.
    waitForSystemFont.TryComplete(true);
    return true;
}

// Tries the stored name first. An empty record, or a name no longer among the selectable
// languages, falls through to the device's language.
Engine::Ref<LocalizationModule::Language> LocalizationModule::GetStartLanguage() const {
    if (m_Data.isAnySavedLanguage())
        if (Engine::Ref<Language> saved = m_Definition->GetLanguageByName(m_Data.savedLanguageCode())) {
            Engine::Log::Info("#Localization# Loading previous language \"{}\"", saved->name);
            return saved;
        }
    Engine::Ref<Language> language = systemLanguage();
    if (language) Engine::Log::Info("#Localization# Using system language \"{}\"", language->name);
    return language;
}

Engine::Ref<LocalizationModule::Language> LocalizationModule::systemLanguage() const {
    const Engine::DeviceFacts& facts = Engine::Device::facts();
    Engine::Log::Info("#Localization# System/Device language/country setting: {}-{}", facts.language, facts.country);
    if (!m_Definition) return {};
    if (Engine::Ref<Language> language = m_Definition->GetLanguage(facts.language, facts.country)) return language;
    // Reached when no region entry matches. For an empty list this gives none, which
    // `InitCritical` turns into an exception.
    return m_Definition->GetDefaultLanguage();
}

Engine::Task<std::vector<std::string>> LocalizationModule::AdditionalAssets() {
    if (!waitForAdditionalAssets) co_return std::vector<std::string>{};
    co_return co_await waitForAdditionalAssets();
}

// The fall-backs are hooked before the translations load, so the fonts are in place when
// `LoadTranslations` tells listeners of the change. `waitForInit` comes last, and its `Try` form
// allows for later language changes, when it is already completed.
Engine::Task<void> LocalizationModule::SetLanguage(Engine::Ref<Language> previousLanguage,
                                                   Engine::Ref<Language> newLanguage, bool fireEvents) {
    PreloadSystemFontWithCriticalLocalisation();
    PreloadSystemFontWithLanguages();
    HookFonts(previousLanguage, newLanguage);
    co_await LoadTranslations(newLanguage, fireEvents);
    Engine::Log::Info("#Localization# All loaded (SetLanguage end)");
    waitForInit.TryComplete(true);
}

// Rebuilds the fall-back lists from scratch instead of editing them. It also serves to go back:
// after a failed change, `ChangeLanguageAsync` calls it with the two languages swapped.
void LocalizationModule::HookFonts(const Engine::Ref<Language>& previousLanguage,
                                   const Engine::Ref<Language>& newLanguage) {
    Engine::Log::Info("#Localization# Getting default font (SetLanguage start)");
    const Engine::Ref<Language> defaultLanguage = m_Definition->GetDefaultLanguage();
    Engine::Log::Info("#Localization# Un-hooking all fall-backs fonts from default font");
    // Resetting the lists first takes the old language's fonts out of them before `UnloadFonts`
    // below releases those fonts.
    if (m_DefaultFont) m_DefaultFont->fallbacks() = m_AdditionalFonts;
    if (m_SecondaryDefaultFont) m_SecondaryDefaultFont->fallbacks().clear();
    // The default language's fonts can be the default fonts themselves, so they stay loaded.
    if (previousLanguage && previousLanguage != defaultLanguage && previousLanguage->fontFile.IsValidKey()) {
        Engine::Log::Info("#Localization# Unloading fonts of \"{}\"", previousLanguage->name);
        previousLanguage->UnloadFonts();
    }
    // A language without a main font of its own ends here too, so its secondary font is not loaded
    // either.
    if (newLanguage == defaultLanguage || !newLanguage->fontFile.IsValidKey()) return;
    Engine::Log::Info("#Localization# Start loading font for \"{}\"", newLanguage->name);
    if (Engine::Ref<Engine::Font> font = newLanguage->LoadFont()) {
        Engine::Log::Info("#Localization# Adding font to default font fall-back system");
        AppendFallback(m_DefaultFont, font);
    }
    if (Engine::Ref<Engine::Font> font = newLanguage->LoadSecondaryFont(); font && m_SecondaryDefaultFont) {
        Engine::Log::Info("#Localization# Adding font to default font fall-back system");
        AppendFallback(m_SecondaryDefaultFont, font);
    }
}

// Replaces the whole dictionary and, if asked, tells listeners one frame later. A missing file
// leaves the old entries in place and sends nothing, but `SetLanguage` still goes on to complete
// `waitForInit`.
Engine::Task<void> LocalizationModule::LoadTranslations(Engine::Ref<Language> language, bool fireEvents) {
    Engine::Log::Info("#Localization# Loading translation file (LoadTranslations start)");
    const Engine::Ref<TextAsset> textAsset = language->LoadTextFile();
    if (!textAsset) {
        Engine::Log::Error("#Localization# Cannot find text asset for \"{}\"", language->name);
        co_return;
    }
    Engine::Log::Info("#Localization# Clear dictionary and parse translations for language \"{}\"", language->name);
    m_Dictionary = TranslationFile::Parse(textAsset->text());
    Engine::Log::Info("#Localization# Translations parsed, unload text file (LoadTranslations end)");
    // The dictionary holds its own strings, so the file is no longer needed.
    language->UnloadTextFile();
    if (!fireEvents) co_return;
    co_await Engine::Wait::NextFrame();
    Engine::Log::Info("#Localization# Language changed event fired after frame");
    // Names `currentLanguage`, not the parameter; callers set both to the same language.
    Publish(Engine::New<LanguageChangedEvent>(currentLanguage->name));
    LanguageChanged.Raise();
}

// Looks in the built-in texts, then in the dictionary, and last falls back to the key itself, so
// an unknown key shows up as its own text.
std::string LocalizationModule::Localize(std::string_view key) const {
    if (!m_CriticalLocalization) {
        Engine::Log::Error("#Localization# Critical Localizations are not loaded yet!");
        return std::string(key);
    }
    const std::string languageName = currentLanguageName();
    // Built-in texts win over the translation file for the same id, and come back without passing
    // through `WithLineBreaks`.
    if (m_CriticalLocalization->Contains(key, languageName))
        return m_CriticalLocalization->GetTranslation(key, languageName);
    const auto entry = m_Dictionary.find(std::string(key));
    // A miss is logged only until `waitForInit` is done; afterwards an unknown key comes back
    // silently.
    if (!waitForInit.IsDone() && entry == m_Dictionary.end())
        Engine::Log::Error(
            "#Localization# Please wait for Localization initialization to use this function, key \"{}\"", key);
    if (key.empty()) return {};
    if (entry != m_Dictionary.end()) return TranslationFile::WithLineBreaks(entry->second);
    return std::string(key);
}

std::string LocalizationModule::LocalizeFormat(std::string_view keyFormat, std::span<const FormatArg> args) const {
    const std::string format = Localize(keyFormat);
    try {
        return CompositeFormat::Format(format, args);
    } catch (const FormatError& error) {
        Engine::Log::Error("#Localization# The translation of \"{}\" does not fit its arguments: {}", keyFormat,
                           error.what());
        // The unformatted translation, placeholders included, is returned so that a bad
        // translation does not throw into the caller.
        return format;
    }
}

// Switches at once or only stores the wish. Until `waitForInit` has succeeded, the name goes into
// the record and the running language stays.
void LocalizationModule::ChangeLanguage(const std::string& newLanguageName, bool forced) {
    Engine::Ref<Language> language = GetLanguageByName(newLanguageName);
    if (waitForInit.task().IsSucceeded() && waitForInit.task().Result()) {
        // An unknown name arrives as an empty reference, which `ChangeLanguageAsync` logs and
        // refuses.
        ChangeLanguageAsync(std::move(language), forced).Forget();
        return;
    }
    // The name is stored as given, found or not; `GetStartLanguage` passes over one it cannot
    // find.
    m_Data.SaveLanguage(newLanguageName, *m_PersistenceModule);
}

// Gives true only when the switch and the save are both through. Every refusal (no language, the
// current one, a change under way, no download, no text file) comes before `currentLanguage` is
// touched; a later exception is undone in the handler.
Engine::Task<bool> LocalizationModule::ChangeLanguageAsync(Engine::Ref<Language> newLanguageCode, bool forced) {
    if (!newLanguageCode) {
        Engine::Log::Error("#Localization# Language provided is null.");
        co_return false;
    }
    if (newLanguageCode == currentLanguage) {
        Engine::Log::Info("#Localization# Language \"{}\" is already set.", newLanguageCode->name);
        co_return false;
    }
    // Other calls can come in while this one is suspended at a `co_await`; two changes at once
    // would mix their fonts and dictionaries.
    if (m_Changing) {
        Engine::Log::Warning("#Localization# A language change is running; \"{}\" is not set.", newLanguageCode->name);
        co_return false;
    }
    m_Changing = true;
    const Engine::Ref<Language> previousLanguage = currentLanguage;
    // Put back when the change throws halfway, so that the texts stay those of the language that stays.
    std::unordered_map<std::string, std::string> previousDictionary = m_Dictionary;
    bool changed = false;
    try {
        std::vector<std::string> keys = co_await AdditionalAssets();
        for (std::string& key : newLanguageCode->assets()) keys.push_back(std::move(key));
        auto options = Engine::New<AssetsLoader::DownloadArgs>();
        options->debugName = "language assets: " + newLanguageCode->name;
        options->dialogText = "ID_DownloadRequiredToChangeLanguage";
        // A forced change downloads without asking the player.
        options->askUser = !forced;
        const bool downloaded = !m_AssetsLoader || co_await m_AssetsLoader->PreDownload(keys, options);
        // Held over the switch, so that a language without texts is refused before anything changes.
        const Engine::Ref<TextAsset> texts = downloaded ? newLanguageCode->LoadTextFile() : Engine::Ref<TextAsset>();
        if (downloaded && !texts)
            Engine::Log::Error("#Localization# Cannot find text asset for \"{}\"", newLanguageCode->name);
        if (texts) {
            currentLanguage = newLanguageCode;
            co_await SetLanguage(previousLanguage, newLanguageCode, true);
            // Matches the load of `texts` above; `LoadTranslations` does a load and an unload of
            // its own.
            newLanguageCode->UnloadTextFile();
            // Stored after the switch, so a change that fails before this point leaves the earlier
            // choice in the record.
            m_Data.SaveLanguage(newLanguageCode->name, *m_PersistenceModule);
            changed = true;
        }
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "changing the language to " + newLanguageCode->name);
        currentLanguage = previousLanguage;
        m_Dictionary = std::move(previousDictionary);
        // Releases the new language's fonts and puts those of the previous one back into the
        // fall-backs.
        HookFonts(newLanguageCode, previousLanguage);
    }
    // Reached after success, refusal and a handled exception alike; left set, the flag would block
    // later changes.
    m_Changing = false;
    co_return changed;
}

// Removes empty and QA entries from the definition's own list, not from a copy, so
// `GetDefaultLanguage` reads the shortened list afterwards. References held elsewhere, such as
// `currentLanguage`, stay usable.
std::vector<Engine::Ref<LocalizationModule::Language>> LocalizationModule::GetLanguages() {
    if (!m_Definition) return {};
    std::erase_if(m_Definition->languages,
                  [](const Engine::Ref<Language>& language) { return !language || language->isQaLanguage; });
    return m_Definition->languages;
}

Engine::Ref<LocalizationModule::Language> LocalizationModule::GetLanguageByName(std::string_view languageName) const {
    return m_Definition ? m_Definition->GetLanguageByName(languageName) : Engine::Ref<Language>();
}

void LocalizationModule::PreloadSystemFontWithCriticalLocalisation() {
    Engine::Log::Info("#Localization# Preload system font with critical localisation");
    if (!m_CriticalLocalization || !m_SystemFontManager || !currentLanguage) return;
    std::string texts;
    for (const CriticalLocalizations::Localization& entry : m_CriticalLocalization->localizations)
        if (auto text = entry.localizations.find(currentLanguage->name); text != entry.localizations.end())
            texts += text->second;
    // Characters shared by several texts are requested once.
    m_SystemFontManager->PreloadText(DistinctCharacters(texts));
}

void LocalizationModule::PreloadSystemFontWithLanguages() {
    Engine::Log::Info("#Localization# Preload system font with language names");
    if (!m_SystemFontManager) return;
    std::string names;
    for (const Engine::Ref<Language>& language : GetLanguages()) names += Localize(language->localizationId);
    m_SystemFontManager->PreloadText(DistinctCharacters(names));
}

// Passes the text on as it is, repeated characters included; without a system font it does
// nothing.
void LocalizationModule::RequestSystemText(std::string_view text) {
    if (m_SystemFontManager) m_SystemFontManager->PreloadText(text);
}

void LocalizationModule::UnloadSystemFonts() {
    if (m_SystemFontManager) m_SystemFontManager->UnloadFonts();
}

// Can run again without harm: a font that is already the default is not set twice, and the system
// font is added to the global list once.
void LocalizationModule::HandFontsToTexts() {
    if (m_DefaultFont && Engine::FontLibrary::Default() != m_DefaultFont) {
        // A bold face that the font already has is kept.
        if (m_SecondaryDefaultFont && !m_DefaultFont->boldFace()) m_DefaultFont->SetBoldFace(m_SecondaryDefaultFont);
        Engine::FontLibrary::SetDefault(m_DefaultFont);
    }
    std::vector<Engine::Ref<Engine::Font>>& global = Engine::FontLibrary::globalFallbacks();
    if (m_SystemFont && std::ranges::find(global, m_SystemFont) == global.end()) global.push_back(m_SystemFont);
}

// Takes this module's fonts back out of the shared font library. The default is reset only while
// it is still this module's font, so one set by other code stays.
void LocalizationModule::OnDestroy() {
    for (const Engine::Ref<Engine::Font>* font : {&m_DefaultFont, &m_SecondaryDefaultFont, &m_SystemFont})
        if (*font) (*font)->fallbacks().clear();
    if (m_DefaultFont && Engine::FontLibrary::Default() == m_DefaultFont) Engine::FontLibrary::SetDefault({});
    if (m_SystemFont) std::erase(Engine::FontLibrary::globalFallbacks(), m_SystemFont);
    BaseModule::OnDestroy();
}

}  // namespace Tarnwick::Core
