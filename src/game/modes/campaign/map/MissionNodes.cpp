/*
 * Decides where a district's nodes sit and which dotted connectors run between them. Show in the
 * header calls LookOf for each visible node and passes the result to the record, and Connect later
 * reads the looks back from those records, so the records have to be initialized before Connect
 * runs.
 */
#include "game/modes/campaign/map/MissionNodes.h"

#include "engine/scene/GameObject.h"
#include "game/modes/campaign/map/records/CampaignRecordsConnectorGuiRecord.h"

namespace Kelvo {

Engine::Ref<MissionLook> MissionNodes::LookOf(const Engine::Ref<MissionPositionsGUIDefinition>& positions,
                                              const CampaignMissionBase& mission, int32_t index) {
    if (!positions) return MissionLook::GetDefaultPosition(index);
    // The mission's numbers count from 1 and the layout's indices from 0: world 1, district 2,
    // mission 3 asks for (0, 1, 2).
    return positions->GetMissionLook(mission.worldNumber() - 1, mission.districtNumber() - 1,
                                     mission.missionNumber() - 1);
}

void MissionNodes::Connect(const std::vector<Engine::Ref<CampaignRecordsConnectorGuiRecord>>& connectors,
                           const std::vector<Engine::Ref<CampaignGuiRecord>>& records, int count, bool fromEdge,
                           bool toEdge, const Engine::Ref<Engine::RectTransform>& parent) {
    const auto lookOf = [&records](int index) { return records[static_cast<size_t>(index)]->missionLook(); };
    const int shown = static_cast<int>(records.size());
    for (int i = 0; i < static_cast<int>(connectors.size()); ++i) {
        const auto& connector = connectors[static_cast<size_t>(i)];
        if (!connector) continue;
        // An empty district (the coming-soon one) has no first or last mission to join to the edges.
        const bool fits = i <= count && i <= shown;
        // With four records, count 3 and both edges wanted, connector 0 gets (null, look 0), 1 and
        // 2 join neighbours, 3 gets (look 2, null) and 4 onwards hide.
        if (fits && i == 0 && count > 0 && fromEdge)
            connector->Initialize(nullptr, lookOf(0), parent);
        else if (fits && i > 0 && i < count)
            connector->Initialize(lookOf(i - 1), lookOf(i), parent);
        else if (fits && i > 0 && i == count && toEdge)
            connector->Initialize(lookOf(i - 1), nullptr, parent);
        else
            connector->Hide();
    }
}

}  // namespace Kelvo
