#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Tarnwick::Core {

/// The few texts built into the game in every language, answered before any translation file is loaded: the
/// first screens, the download question and the language names.
class CriticalLocalizations : public Engine::DataAsset {
public:
    /// One id's text per language name.
    struct Localization {
        static void Describe(Engine::Type<Localization>& type) {
            type.Name("Tarnwick::Core::CriticalLocalizations::Localization")
                .Field("id", &Localization::id)
                .Field("localizations", &Localization::localizations);
        }
        std::string id;
        std::map<std::string, std::string> localizations;
    };

    static void Describe(Engine::Type<CriticalLocalizations>& type) {
        type.Name("Tarnwick::Core::CriticalLocalizations")
            .Base<Engine::DataAsset>()
            .Field("localizations", &CriticalLocalizations::localizations);
    }

    /// Whether the first entry of the id has a text in the language.
    bool Contains(std::string_view localizationId, std::string_view languageKey) const;
    /// That text; the id, with a log line, when there is none.
    std::string GetTranslation(std::string_view localizationId, std::string_view languageKey) const;

    std::vector<Localization> localizations;

private:
    const std::string* Find(std::string_view localizationId, std::string_view languageKey) const;
};

}  // namespace Tarnwick::Core
