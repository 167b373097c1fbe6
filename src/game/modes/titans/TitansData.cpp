/*
 * Joins the alliance's record of each titan with the player's own and keeps the pairs as a list
 * that the lookups search in order. OnLoaded does the joining and does nothing until
 * LoadAllianceData has stored an alliance record, so that call has to come before the load.
 */
#include "game/modes/titans/TitansData.h"

#include <algorithm>

#include "engine/inject/Container.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitansManager.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(TitansData);

void TitansData::OnLoaded() {
    DataAccessObject::OnLoaded();
    if (!m_AllianceTitansData) return;
    size_t position = 0;
    // A map walks its keys in ascending order.
    for (const auto& [rarity, titan] : m_AllianceTitansData->titans) {
        // An empty entry uses up no position: with rarities 0, 1 and 2 and nothing under 1, rarity
        // 2 lands at position 1.
        if (!titan) continue;
        // Indexing adds a missing entry, so a titan the player has no record of yet gets a blank
        // one.
        auto& own = rawData().titans[rarity];
        if (!own) own = Engine::New<PlayerTitanRarityDataRaw>();
        if (position == m_Titans.size()) {
            auto made = m_DiContainer->Create<TitanData>();
            made->SetManager(m_Manager);
            m_Titans.push_back(made);
        }
        m_Titans[position]->Init(titan, own, rarity);
        ++position;
    }
}

Engine::Ref<TitanData> TitansData::GetTitan(int32_t rarity) const {
    const auto found = std::find_if(m_Titans.begin(), m_Titans.end(), [rarity](const Engine::Ref<TitanData>& titan) {
        return titan->rarity() == rarity;
    });
    return found == m_Titans.end() ? nullptr : *found;
}

int32_t TitansData::GetUnlockRarityForLevel(int32_t allianceLevel) const {
    for (const auto& titan : m_Titans)
        if (titan->minimumAllianceLevel() == allianceLevel) return titan->rarity();
    return -1;
}

bool TitansData::shouldGetNewData() const {
    return std::any_of(m_Titans.begin(), m_Titans.end(),
                       [](const Engine::Ref<TitanData>& titan) { return titan->GetState() == TitanState::Processing; });
}

}  // namespace Kelvo::Alliances
