/*
 * Looks up built-in texts by id and language. Both public lookups share `Find`, so whenever
 * `Contains` is true `GetTranslation` returns a text.
 */
#include "framework/gui/localization/CriticalLocalizations.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Tarnwick::Core {

KELVO_REGISTER(CriticalLocalizations);
KELVO_REGISTER(CriticalLocalizations::Localization);

const std::string* CriticalLocalizations::Find(std::string_view localizationId, std::string_view languageKey) const {
    // The first entry with the id decides; a second one of the same id is not searched, even when
    // the first lacks the language.
    auto entry = std::ranges::find(localizations, localizationId, &Localization::id);
    if (entry == localizations.end()) return nullptr;
    auto text = entry->localizations.find(std::string(languageKey));
    // The pointer goes into the asset's own map and holds only while that entry stays.
    return text == entry->localizations.end() ? nullptr : &text->second;
}

bool CriticalLocalizations::Contains(std::string_view localizationId, std::string_view languageKey) const {
    return Find(localizationId, languageKey) != nullptr;
}

std::string CriticalLocalizations::GetTranslation(std::string_view localizationId, std::string_view languageKey) const {
    if (const std::string* text = Find(localizationId, languageKey)) return *text;
    Engine::Log::Info("#Localization# No translation for id \"{}\" or no language \"{}\"", localizationId, languageKey);
    return std::string(localizationId);
}

}  // namespace Tarnwick::Core
