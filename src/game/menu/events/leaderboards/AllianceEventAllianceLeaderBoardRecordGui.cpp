/*
 * Fills one alliance row of the event's board. The base class draws the alliance itself, then the
 * event turns the place and the total count into a rank, and the rank's visual definition supplies
 * the gradient, border and position plate.
 */
#include "game/menu/events/leaderboards/AllianceEventAllianceLeaderBoardRecordGui.h"
#include "game/social/alliances/manager/AllianceManager.h"

#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/menu/events/RegularEventRankVisualDefinition.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEventAllianceLeaderBoardRecordGui);

void AllianceEventAllianceLeaderBoardRecordGui::Describe(
    Engine::Type<AllianceEventAllianceLeaderBoardRecordGui>& type) {
    type.Name("Kelvo::AllianceEventAllianceLeaderBoardRecordGui").Base<AllianceBoardRowGui>();
}

// An empty row leaves the record as it was. The count matters as much as the place, because the
// event works out the rank from both.
void AllianceEventAllianceLeaderBoardRecordGui::Initialize(int32_t position, int64_t count,
                                                           const Engine::Ref<EventLeaderBoardAlliance>& row,
                                                           const RegularEvents::AllianceRegularEvent& event) {
    if (!row) return;
    ShowAlliance(position, *row);
    const auto rank = event.GetRank(count, position);
    // A place without a rank looks up INT32_MAX; the result may be empty, so each use below checks
    // it.
    const auto look = RegularEventRankVisualDefinition::GetDefinition(rank ? rank->rankIndex : INT32_MAX);
    // Gradient and border are switched off as well as on, since a pooled record may still wear the
    // look of its previous place.
    if (m_Gradient) m_Gradient->SetActive(look && look->hasGradient);
    const bool border = look && !look->borderSpriteName.empty();
    if (m_Border) {
        m_Border->gameObject().SetActive(border);
        if (border) m_Border->SetSprite(look->borderSpriteName);
    }
    if (m_PositionBackground && look) m_PositionBackground->SetSprite(look->positionBackgroundSpriteName);
}

}  // namespace Kelvo
