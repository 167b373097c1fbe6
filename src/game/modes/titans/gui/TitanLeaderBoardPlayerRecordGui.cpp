/*
 * Fills one leaderboard row: the base class draws the member, then the intel and hearts for the
 * given titan are written as formatted numbers.
 */
#include "game/modes/titans/gui/TitanLeaderBoardPlayerRecordGui.h"

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/modes/titans/TitanData.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(TitanLeaderBoardPlayerRecordGui);

using Tarnwick::Core::NumberFormatting;

void TitanLeaderBoardPlayerRecordGui::Describe(Engine::Type<TitanLeaderBoardPlayerRecordGui>& type) {
    type.Name("Kelvo::TitanLeaderBoardPlayerRecordGui")
        .Base<AllianceMemberBoardRecordGui>()
        .Field("m_IntelText", &TitanLeaderBoardPlayerRecordGui::m_IntelText)
        .Field("m_HeartsText", &TitanLeaderBoardPlayerRecordGui::m_HeartsText);
}

// Both the leaderboard and the reward dialog reach this through their Draw callbacks, so a change
// here affects both lists.
void TitanLeaderBoardPlayerRecordGui::Initialize(int32_t position,
                                                 const Engine::Ref<Alliances::IAlliancePlayer>& player,
                                                 const Alliances::TitanData& titan) {
    // When the base reports no member to show, the method ends before the player is dereferenced
    // and leaves both numbers untouched.
    if (!ShowMember(position, player)) return;
    m_IntelText->SetText(NumberFormatting::Format(player->GetTitanIntel(titan)));
    m_HeartsText->SetText(NumberFormatting::Format(player->GetTitanHearts(titan)));
}

}  // namespace Kelvo
