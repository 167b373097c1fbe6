#pragma once
#include "game/menu/events/leaderboards/AllianceEventLeaderBoardTopButton.h"

namespace Kelvo {

/// One of the two tab buttons of the power fight's leaderboards, raised and lit while its tab shows, as those of an
/// alliance event's leaderboard.
class PowerFightLeaderBoardTopButton : public AllianceEventLeaderBoardTopButton {
public:
    static void Describe(Engine::Type<PowerFightLeaderBoardTopButton>& type) {
        type.Name("Kelvo::PowerFightLeaderBoardTopButton").Base<AllianceEventLeaderBoardTopButton>();
    }
};

}  // namespace Kelvo
