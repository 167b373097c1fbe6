/*
 * Answers questions about a campaign world's appearance by its number. The getters all go through
 * `GetDefinition` and each supplies its own fallback, so callers may ask about a world that has no
 * definition.
 */
#include "game/modes/campaign/looks/WorldLooks.h"

#include "engine/scene/DefinitionAssets.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

KELVO_REGISTER(WorldLooks);
KELVO_REGISTER(WorldLooks::WorldDefinition);
KELVO_REGISTER(CampaignBackgroundSetting);
KELVO_REGISTER(BackgroundTileSetting);

Engine::Ref<WorldLooks> WorldLooks::Load(const std::string& name) {
    return Engine::DefinitionAssets::Load<WorldLooks>(kFolder + name);
}

Engine::Ref<WorldLooks::WorldDefinition> WorldLooks::GetDefinition(int32_t worldNumber) const {
    // `find` leaves the map unchanged for an unknown number. An entry stored as null through
    // `SetDefinition` also comes out as null, so the getters treat it like an absent one.
    const auto found = m_ListOfDefinitions.find(worldNumber);
    return found == m_ListOfDefinitions.end() ? nullptr : found->second;
}

std::string WorldLooks::GetLocalization(int32_t worldNumber) const {
    const auto definition = GetDefinition(worldNumber);
    return definition ? definition->localizationId : std::string();
}

std::string WorldLooks::GetLocalizationWithNumber(int32_t worldNumber) const {
    const auto definition = GetDefinition(worldNumber);
    // The two results differ in kind: a defined world gives a text id to be localized, while an
    // undefined world 4 gives "IV", which is already readable.
    return definition ? definition->localizationWithNumberId()
                      : Tarnwick::Core::NumberFormatting::FormatRoman(worldNumber);
}

Engine::Color WorldLooks::GetColor(int32_t worldNumber) const {
    const auto definition = GetDefinition(worldNumber);
    // White with zero alpha, so that tinting an image with the fallback makes it invisible.
    return definition ? definition->color : Engine::Color{1, 1, 1, 0};
}

Engine::Ref<CampaignBackgroundSetting> WorldLooks::GetBackgroundSetting(int32_t worldNumber) const {
    const auto definition = GetDefinition(worldNumber);
    return definition ? definition->backgroundSetting : nullptr;
}

std::string WorldLooks::GetDistrictPackSpriteName(int32_t worldNumber) const {
    const auto definition = GetDefinition(worldNumber);
    return definition ? definition->districtPackSpriteName : std::string();
}

}  // namespace Kelvo
