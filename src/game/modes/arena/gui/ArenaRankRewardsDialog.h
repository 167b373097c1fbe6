#pragma once
#include "game/modes/arena/gui/ArenaRanksDialogOf.h"

namespace Kelvo {

class ArenaLeaderBoardClientCache;
class ArenaManager;

/// The rank bands of the player's bracket of the day's arena with what each pays at midnight.
class ArenaRankRewardsDialog : public ArenaRanksDialogOf<ArenaManager, ArenaLeaderBoardClientCache> {
public:
    static void Describe(Engine::Type<ArenaRankRewardsDialog>& type);

private:
    std::string Title() const override;
};

}  // namespace Kelvo
