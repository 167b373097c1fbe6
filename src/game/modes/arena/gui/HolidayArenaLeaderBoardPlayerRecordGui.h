#pragma once
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"

namespace Kelvo {

namespace HolidayArena {
class HolidayArenaManager;
}

/// One row of a holiday arena leaderboard: the arena's row, with the season's rank bands for its look and the
/// player's holiday arena record in the profile a tap opens.
class HolidayArenaLeaderBoardPlayerRecordGui final : public ArenaLeaderBoardPlayerRecordGui {
public:
    static void Describe(Engine::Type<HolidayArenaLeaderBoardPlayerRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> holidayArena);

private:
    Engine::Ref<ArenaRank> RankOf(const ArenaLeaderBoardPlayer& row) const override;
    bool showsHolidayArena() const override { return true; }

    Engine::Ref<HolidayArena::HolidayArenaManager> m_HolidayArena;
};

}  // namespace Kelvo
