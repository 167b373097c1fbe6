#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/modes/campaign/looks/MissionPositionsGUIDefinition.h"
#include "game/modes/campaign/map/records/CampaignGuiRecord.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

class CampaignRecordsConnectorGuiRecord;

/// A district's mission nodes on a map, and the dotted connectors between them: what the campaign's and the
/// offline map draw alike for the district they show.
class MissionNodes {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    using IsActual = std::function<bool(int32_t missionId)>;

    /// Node i shows mission i of the first `count`, where the district's layout places it (a default grid
    /// without one), in the difficulty's look at once; the nodes beyond them hide.
    template <class Mission>
    static void Show(const std::vector<Engine::Ref<CampaignGuiRecord>>& records,
                     const std::vector<Engine::Ref<Mission>>& missions, int count,
                     const Engine::Ref<MissionPositionsGUIDefinition>& positions, Difficulty difficulty,
                     const CampaignGuiRecord::PlayCampaign& play, const IsActual& isActual, bool showUnlocks,
                     float lookSeconds) {
        for (size_t i = 0; i < records.size(); ++i) {
            const auto& record = records[i];
            if (!record) continue;
            const bool active = static_cast<int>(i) < count;
            record->gameObject().SetActive(active);
            if (!active) continue;
            const auto& mission = missions[i];
            record->Initialize(mission, LookOf(positions, *mission, static_cast<int32_t>(i)), difficulty, play,
                               isActual(mission->missionId()), showUnlocks);
            record->AnimateMode(difficulty, true, lookSeconds);
        }
    }

    /// Connector 0 comes in from the map's edge to the first node where an earlier mission exists, connector i
    /// joins node i - 1 to node i, and connector `count` leaves the last node for the edge where a later mission
    /// exists; the others hide.
    static void Connect(const std::vector<Engine::Ref<CampaignRecordsConnectorGuiRecord>>& connectors,
                        const std::vector<Engine::Ref<CampaignGuiRecord>>& records, int count, bool fromEdge,
                        bool toEdge, const Engine::Ref<Engine::RectTransform>& parent);

private:
    static Engine::Ref<MissionLook> LookOf(const Engine::Ref<MissionPositionsGUIDefinition>& positions,
                                           const CampaignMissionBase& mission, int32_t index);
};

}  // namespace Kelvo
