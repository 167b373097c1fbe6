/*
 * Picks a language for a device region or a name, and loads or releases the assets that a language
 * refers to. `GetLanguage` does its matching through `Supports`. The load and unload methods pass
 * the stored keys on to the asset system and record nothing themselves, which leaves it to the
 * caller to unload what it loaded.
 */
#include "framework/gui/localization/LanguagesDefinitions.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Tarnwick::Core {

KELVO_REGISTER(LanguagesDefinitions);
KELVO_REGISTER(LanguagesDefinitions::Language);
KELVO_REGISTER(LanguagesDefinitions::FontHolder);

namespace {

// Changes ASCII letters only, whatever the locale; other bytes stay as they are.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

bool LanguagesDefinitions::Language::Supports(std::string_view languageCode, std::string_view countryCode,
                                              bool ignoreCountry) const {
    const std::string language = Lower(languageCode);
    const std::string country = Lower(countryCode);
    for (const std::string& region : regions) {
        // An entry without a country part can only match when the country is ignored.
        const size_t dash = region.find('-');
        // Without a dash `find` gives `npos`, and the whole entry is the language part.
        const std::string_view languagePart = std::string_view(region).substr(0, dash);
        if (languagePart != language) continue;
        if (ignoreCountry) return true;
        if (dash == std::string::npos) continue;
        const std::string_view rest = std::string_view(region).substr(dash + 1);
        // The country ends at the next dash, so "en-us-x" still counts as "us".
        if (rest.substr(0, rest.find('-')) == country) return true;
    }
    return false;
}

std::vector<std::string> LanguagesDefinitions::Language::assets() const {
    std::vector<std::string> keys;
    // Invalid keys are left out, so a language without a font of its own adds none to the
    // download.
    for (const Engine::AssetReference* reference : {&textFile, &fontFile, &secondaryFontFile})
        if (reference->IsValidKey()) keys.push_back(reference->key);
    return keys;
}

Engine::Ref<Engine::Font> LanguagesDefinitions::Language::LoadFont() const { return fontFile.Load<Engine::Font>(); }

Engine::Ref<Engine::Font> LanguagesDefinitions::Language::LoadSecondaryFont() const {
    return secondaryFontFile.Load<Engine::Font>();
}

// `LocalizationModule::HookFonts` takes these fonts out of the fall-back lists before it calls
// this.
void LanguagesDefinitions::Language::UnloadFonts() const {
    fontFile.Release<Engine::Font>();
    secondaryFontFile.Release<Engine::Font>();
}

Engine::Ref<TextAsset> LanguagesDefinitions::Language::LoadTextFile() const {
    return Engine::Assets::Load<TextAsset>(textFile.key);
}

void LanguagesDefinitions::Language::UnloadTextFile() const { Engine::Assets::Release<TextAsset>(textFile.key); }

Engine::Ref<LanguagesDefinitions::Language> LanguagesDefinitions::GetLanguage(std::string_view languageCode,
                                                                              std::string_view countryCode) const {
    // The exact pass covers the whole list before the looser one begins. With the entries "pt-pt"
    // and then "pt-br", a device set to pt-BR gets the second and one set to pt-AO the first.
    for (bool ignoreCountry : {false, true})
        for (const Engine::Ref<Language>& language : languages)
            if (language && !language->isQaLanguage && language->Supports(languageCode, countryCode, ignoreCountry))
                return language;
    Engine::Log::Warning("Can not find language for {}-{}", languageCode, countryCode);
    return {};
}

Engine::Ref<LanguagesDefinitions::Language> LanguagesDefinitions::GetLanguageByName(
    std::string_view languageName) const {
    // There is no fall-back here, so a stored name that is no longer offered yields none.
    for (const Engine::Ref<Language>& language : languages)
        if (language && !language->isQaLanguage && language->name == languageName) return language;
    return {};
}

Engine::Ref<LanguagesDefinitions::Language> LanguagesDefinitions::GetDefaultLanguage() const {
    return languages.empty() ? Engine::Ref<Language>() : languages.front();
}

std::vector<Engine::Ref<Engine::Font>> LanguagesDefinitions::GetAdditionalFonts() const {
    std::vector<Engine::Ref<Engine::Font>> fonts;
    for (const FontHolder& holder : additionalFallback) {
        Engine::Ref<Engine::Font> font = Engine::Assets::Load<Engine::Font>(holder.fontReference.key);
        // One missing font fails the whole list; at start-up the exception ends
        // `LocalizationModule::StartAsync`.
        if (!font) throw std::runtime_error("the fall-back font \"" + holder.fontReference.key + "\" did not load");
        fonts.push_back(font);
    }
    return fonts;
}

}  // namespace Tarnwick::Core
