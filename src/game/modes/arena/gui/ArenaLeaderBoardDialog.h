#pragma once
#include "game/modes/arena/gui/ArenaLeaderBoardDialogOf.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"

namespace Kelvo {

class ArenaManager;

/// The leaderboards of the day's arena, bracket by bracket.
class ArenaLeaderBoardDialog
    : public ArenaLeaderBoardDialogOf<ArenaManager, ArenaLeaderBoardClientCache, ArenaLeaderBoardPlayerRecordGui> {
public:
    static void Describe(Engine::Type<ArenaLeaderBoardDialog>& type);
};

}  // namespace Kelvo
