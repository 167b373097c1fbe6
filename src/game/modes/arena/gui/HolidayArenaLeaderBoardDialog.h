#pragma once
#include "game/modes/arena/gui/ArenaLeaderBoardDialogOf.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"

namespace Kelvo {

class HolidayArenaLeaderBoardPlayerRecordGui;

namespace HolidayArena {
class HolidayArenaManager;
}

/// The leaderboards of the season's holiday arena, bracket by bracket.
class HolidayArenaLeaderBoardDialog
    : public ArenaLeaderBoardDialogOf<HolidayArena::HolidayArenaManager, HolidayArenaLeaderBoardClientCache,
                                      HolidayArenaLeaderBoardPlayerRecordGui> {
public:
    static void Describe(Engine::Type<HolidayArenaLeaderBoardDialog>& type);
};

}  // namespace Kelvo
