/*
 * Turns emblem numbers into definition paths and back. GetTexture and GetBanner go through
 * GetDefinition, which falls back to the default emblem, and they return an empty text when that
 * does not load either.
 */
#include "game/social/alliances/model/AllianceEmblemGui.h"

#include <charconv>
#include <cstdio>

#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"
#include "game/social/alliances/model/Alliance.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEmblemDefinition);

std::string AllianceEmblemGui::PathOf(int32_t emblem) {
    char number[16];
    // Pads to three digits but never cuts: 7 gives "007" and 1234 gives "1234". Sixteen characters
    // hold any 32-bit number with its sign and terminator.
    std::snprintf(number, sizeof number, "%03d", emblem);
    return std::string(kFolder) + number;
}

Engine::Ref<AllianceEmblemDefinition> AllianceEmblemGui::GetDefinition(int32_t emblem) {
    if (auto definition = Engine::DefinitionAssets::Load<AllianceEmblemDefinition>(PathOf(emblem))) return definition;
    return Engine::DefinitionAssets::Load<AllianceEmblemDefinition>(PathOf(Alliances::Alliance::defaultEmblem));
}

std::string AllianceEmblemGui::GetTexture(int32_t emblem) {
    const auto definition = GetDefinition(emblem);
    return definition ? definition->emblemTexture : std::string();
}

std::string AllianceEmblemGui::GetBanner(int32_t emblem) {
    const auto definition = GetDefinition(emblem);
    return definition ? definition->bannerTexture : std::string();
}

std::vector<int32_t> AllianceEmblemGui::GetEmblems() {
    std::vector<int32_t> emblems;
    const std::string folder(kFolder);
    for (const std::string& path : Engine::ResourceIndex::List(folder.substr(0, folder.size() - 1))) {
        const std::string name = path.substr(path.rfind('/') + 1);
        int32_t number = 0;
        const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), number);
        // Takes only names that are a number to their last character: "007" is read as decimal 7,
        // "007b" is skipped. PathOf pads the 7 again to reach the same definition.
        if (fault == std::errc() && end == name.data() + name.size()) emblems.push_back(number);
    }
    return emblems;
}

}  // namespace Kelvo
