/*
 * Fills one row of the versus leaderboard: Initialize turns the place into a rank look through the
 * manager's data, then passes look, place text and level text to the inherited ShowRow. Each
 * lookup may come back empty, and the row is still drawn.
 */
#include "game/modes/versus/gui/MultiplayerSoloLeaderBoardRecord.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/ranks/MultiplayerRank.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerSoloLeaderBoardRecord);

void MultiplayerSoloLeaderBoardRecord::Describe(Engine::Type<MultiplayerSoloLeaderBoardRecord>& type) {
    type.Name("Kelvo::MultiplayerSoloLeaderBoardRecord").Base<LeaderBoardPlayerRecordGui>();
}

void MultiplayerSoloLeaderBoardRecord::Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus) {
    // May be left empty; Initialize then finds no data and so no rank.
    m_PlayerVsPlayerManager = std::move(versus.value);
}

void MultiplayerSoloLeaderBoardRecord::Initialize(const MultiplayerLeaderBoardPlayer& player, int32_t bracketIndex,
                                                  int64_t count, int32_t position) {
    gameObject().SetActive(true);
    const auto data = m_PlayerVsPlayerManager ? m_PlayerVsPlayerManager->data() : nullptr;
    // A player off the board (place 0) takes the last rank's look.
    const auto rank = data ? data->GetSoloRank(bracketIndex, count, position) : nullptr;
    const auto look = rank ? rank->look() : nullptr;
    // The rank's three look fields are copied into the RankLook that ShowRow takes. Without a
    // manager, data, rank or look the row gets a default RankLook.
    const RankLook shown =
        look ? RankLook{look->borderSpriteName, look->hasGradient, look->positionBackgroundSpriteName} : RankLook{};
    // Doubles as the fallback: without localization, level 12 is written as the bare "12" and not
    // through ID_LevelX.
    const std::string level = std::to_string(player.playerLevel());
    // The places read as the arena's boards write them: "N/A" off the board, "N+" past the list.
    ShowRow(player, shown, ArenaLeaderBoardPlayerRecordGui::PositionText(position, m_Localization.get()),
            m_Localization ? m_Localization->LocalizeFormat("ID_LevelX", {level}) : level);
}

}  // namespace Kelvo
