/*
 * Builds the places for titans whose rewards hold a card. GetLocations makes one place per
 * matching titan, or a single general place without a titan for a low catalyst. The presence of
 * m_TitanData then separates the two kinds in sorting, colour, countdown and title.
 */
#include "game/menu/shortcuts/locations/TitanShortcutLocation.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitanState.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo {

KELVO_REGISTER(TitanShortcutLocation);

std::vector<Engine::Ref<ShortcutLocation>> TitanShortcutLocation::GetLocations(
    const Alliances::AllianceManager& alliance, const Alliances::TitansManager& titans, const CardInventory& cards,
    const std::string& cardId) {
    std::vector<Engine::Ref<ShortcutLocation>> locations;
    // Titans are searched only for a player in an alliance with the titan data loaded.
    if (alliance.isInAlliance() && titans.data())
        for (const auto& titan : titans.data()->titans())
            if (titan && titan->ContainsCardReward(cardId))
                locations.push_back(Engine::New<TitanShortcutLocation>(titan, true));
    // The general place is a fallback and never stands beside a real titan. It is built with no
    // titan and false for the alliance flag.
    if (locations.empty() && IsLowCatalyst(cards, cardId))
        locations.push_back(Engine::New<TitanShortcutLocation>(nullptr, false));
    return locations;
}

TitanShortcutLocation::TitanShortcutLocation(Engine::Ref<Alliances::TitanData> titan, bool isInAlliance)
    : m_TitanData(std::move(titan)), m_IsInAlliance(isInAlliance) {
    // Tests the member, because the parameter has already been moved from.
    SetSortingNumber(TITAN_OFFSET + (m_TitanData ? 0 : NOT_AVAILABLE_NUMBER));
}

Engine::Color TitanShortcutLocation::glowColor() const {
    // The general place and a rarity without a preset both end in the fallback colour.
    const auto preset = m_TitanData ? TitanRarityGui::GetDefinition(m_TitanData->rarity()) : nullptr;
    return preset ? preset->rarityColor : KelvoColors::blueRaid();
}

// A countdown runs only for a titan in the Spawned state.
bool TitanShortcutLocation::hasExpireTime() const {
    return m_TitanData && m_TitanData->state() == Alliances::TitanState::Spawned;
}

int32_t TitanShortcutLocation::remainingSeconds() const {
    if (!m_TitanData) return 0;
    // Clamps before narrowing: -30 becomes 0, and 3000000000 becomes 2147483647 instead of
    // wrapping to a negative number.
    return static_cast<int32_t>(std::clamp<int64_t>(m_TitanData->remainingFightTime(), 0, INT32_MAX));
}

std::optional<std::string> TitanShortcutLocation::Title(const Tarnwick::Core::LocalizationModule& localization) const {
    const auto preset = m_TitanData ? TitanRarityGui::GetDefinition(m_TitanData->rarity()) : nullptr;
    // Without a rarity to name, the title is the plain word for titans; otherwise the rarity's
    // name comes first, in its own colour.
    if (!preset) return localization.Localize("ID_Titans");
    return "<color=" + preset->colorString + ">" + localization.Localize(preset->localizationId) + "</color> " +
           localization.Localize("ID_Titans");
}

}  // namespace Kelvo
