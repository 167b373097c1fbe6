/*
 * Finds flag definitions by country code and lists the codes from the names in the definitions
 * folder. Lookups fall back to the "noflag" definition, and GetTexture gives an empty text if even
 * that one does not load.
 */
#include "game/social/alliances/model/AllianceCountryGui.h"

#include <algorithm>

#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"

namespace Kelvo {

KELVO_REGISTER(AllianceCountryDefinition);

Engine::Ref<AllianceCountryDefinition> AllianceCountryGui::GetDefinition(const std::string& countryCode) {
    // A code is a file name: one that could climb out of the folder names no country.
    const bool plain = !countryCode.empty() && countryCode.find_first_of("/\\.") == std::string::npos;
    if (plain)
        if (auto definition = Engine::DefinitionAssets::Load<AllianceCountryDefinition>(kFolder + countryCode))
            return definition;
    return Engine::DefinitionAssets::Load<AllianceCountryDefinition>(std::string(kFolder) + noFlag);
}

std::string AllianceCountryGui::GetTexture(const std::string& countryCode) {
    const auto definition = GetDefinition(countryCode);
    return definition ? definition->countryTexture : std::string();
}

std::vector<std::string> AllianceCountryGui::GetCountries() {
    std::vector<std::string> countries;
    const std::string folder(kFolder);
    // The folder is listed without its trailing slash, and what follows the last slash of each
    // path is the code.
    for (const std::string& path : Engine::ResourceIndex::List(folder.substr(0, folder.size() - 1)))
        countries.push_back(path.substr(path.rfind('/') + 1));
    const auto flagless = std::find(countries.begin(), countries.end(), noFlag);
    // Moves only "noflag" and keeps the others in order: de, fr, noflag, us becomes noflag, de,
    // fr, us. Without a "noflag" entry the list stays as it was.
    if (flagless != countries.end()) std::rotate(countries.begin(), flagless, flagless + 1);
    return countries;
}

}  // namespace Kelvo
