#pragma once
#include "game/modes/arena/gui/ArenaRanksDialogOf.h"

namespace Kelvo {

class HolidayArenaLeaderBoardClientCache;
namespace HolidayArena {
class HolidayArenaManager;
}

/// The rank bands of the player's holiday arena bracket with what each pays at the season's end.
class HolidayArenaRanksDialog
    : public ArenaRanksDialogOf<HolidayArena::HolidayArenaManager, HolidayArenaLeaderBoardClientCache> {
public:
    static void Describe(Engine::Type<HolidayArenaRanksDialog>& type);

private:
    std::string Title() const override;
};

}  // namespace Kelvo
