#pragma once
#include "game/menu/events/leaderboards/AllianceEventLeaderBoardTopButton.h"

namespace Kelvo {

/// One of the two tab buttons of the power fight's result, raised and lit while its tab shows, as those of the
/// fight's leaderboards.
class PowerFightResultDialogButton : public AllianceEventLeaderBoardTopButton {
public:
    static void Describe(Engine::Type<PowerFightResultDialogButton>& type) {
        type.Name("Kelvo::PowerFightResultDialogButton").Base<AllianceEventLeaderBoardTopButton>();
    }
};

}  // namespace Kelvo
