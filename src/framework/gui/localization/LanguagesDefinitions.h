#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/scene/DataAsset.h"
#include "engine/text/Font.h"
#include "framework/gui/localization/TextAsset.h"

namespace Tarnwick::Core {

/// A catalogue reference to a font of the text renderer.
using AssetReferenceFont = Engine::AssetReference;

/// The languages the game offers, with their translation files, fonts, display names and the device regions
/// each serves, plus the fonts put behind the default font for every language. The first language is the default.
class LanguagesDefinitions : public Engine::DataAsset {
public:
    /// One offered language. Shared, so that one taken out of the list stays usable by whoever holds it.
    class Language : public Engine::Object {
    public:
        static void Describe(Engine::Type<Language>& type) {
            type.Name("Tarnwick::Core::LanguagesDefinitions::Language")
                .Field("name", &Language::name)
                .Field("textFile", &Language::textFile)
                .Field("fontFile", &Language::fontFile)
                .Field("secondaryFontFile", &Language::secondaryFontFile)
                .Field("localizationId", &Language::localizationId)
                .Field("isQaLanguage", &Language::isQaLanguage)
                .Field("regions", &Language::regions);
        }

        /// Whether a region entry ("en-us") has the language and, unless `ignoreCountry`, the country. Codes are
        /// lower-cased; entries are compared as written, so only lower-case entries match.
        bool Supports(std::string_view languageCode, std::string_view countryCode, bool ignoreCountry) const;
        /// The download list: the text file and both fonts, each when its key is valid.
        std::vector<std::string> assets() const;
        Engine::Ref<Engine::Font> LoadFont() const;
        Engine::Ref<Engine::Font> LoadSecondaryFont() const;
        void UnloadFonts() const;
        Engine::Ref<TextAsset> LoadTextFile() const;
        void UnloadTextFile() const;

        std::string name;
        Engine::AssetReference textFile;
        AssetReferenceFont fontFile;
        AssetReferenceFont secondaryFontFile;
        std::string localizationId;
        bool isQaLanguage = false;
        std::vector<std::string> regions;
    };

    /// A font shared by all languages.
    struct FontHolder {
        static void Describe(Engine::Type<FontHolder>& type) {
            type.Name("Tarnwick::Core::LanguagesDefinitions::FontHolder")
                .Field("fontReference", &FontHolder::fontReference);
        }
        AssetReferenceFont fontReference;
    };

    static void Describe(Engine::Type<LanguagesDefinitions>& type) {
        type.Name("Tarnwick::Core::LanguagesDefinitions")
            .Base<Engine::DataAsset>()
            .Field("languages", &LanguagesDefinitions::languages)
            .Field("additionalFallback", &LanguagesDefinitions::additionalFallback);
    }

    /// The first selectable language serving the exact region, else the first serving the language alone.
    Engine::Ref<Language> GetLanguage(std::string_view languageCode, std::string_view countryCode) const;
    /// The first selectable language of that exact name.
    Engine::Ref<Language> GetLanguageByName(std::string_view languageName) const;
    /// The first entry, selectable or not; none for an empty list.
    Engine::Ref<Language> GetDefaultLanguage() const;
    /// The shared fall-back fonts in list order; throws when one of them does not load.
    std::vector<Engine::Ref<Engine::Font>> GetAdditionalFonts() const;

    std::vector<Engine::Ref<Language>> languages;
    std::vector<FontHolder> additionalFallback;
};

}  // namespace Tarnwick::Core
