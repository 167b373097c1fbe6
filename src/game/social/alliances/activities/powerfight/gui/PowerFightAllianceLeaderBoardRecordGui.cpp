/*
 * Draws an alliance's row in two steps: the base class fills in the alliance, then the rank's
 * visual definition dresses the row. A missing alliance stops both steps, a missing rank or
 * definition just the second.
 */
#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceLeaderBoardRecordGui.h"
#include "game/social/alliances/manager/AllianceManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"
#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"

namespace Kelvo {

KELVO_REGISTER(PowerFightAllianceLeaderBoardRecordGui);

void PowerFightAllianceLeaderBoardRecordGui::Describe(Engine::Type<PowerFightAllianceLeaderBoardRecordGui>& type) {
    type.Name("Kelvo::PowerFightAllianceLeaderBoardRecordGui").Base<AllianceBoardRowGui>();
}

void PowerFightAllianceLeaderBoardRecordGui::Initialize(int32_t position,
                                                        const Engine::Ref<PowerFightLeaderBoardAlliance>& alliance,
                                                        const Engine::Ref<Alliances::PowerFightRank>& rank) {
    if (!alliance) return;
    ShowAlliance(position, *alliance);
    const auto& look = rank ? rank->visualDefinition() : nullptr;
    if (!look) return;
    m_Gradient->SetActive(look->hasGradient);
    // An empty sprite name means a rank without a rim: the border object is switched off and its
    // sprite left alone. The colour is set either way.
    const bool border = !look->rankBorderSpriteName.empty();
    m_Border->gameObject().SetActive(border);
    if (border) m_Border->SetSprite(look->rankBorderSpriteName);
    m_Border->SetColor(look->borderColor);
    // With an empty name the plate keeps the sprite it has.
    if (!look->positionBackgroundSpriteName.empty())
        m_PositionBackground->SetSprite(look->positionBackgroundSpriteName);
}

}  // namespace Kelvo
