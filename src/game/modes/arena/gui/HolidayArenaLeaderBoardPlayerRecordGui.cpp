/*
 * Makes a leaderboard row take its rank from the holiday arena manager, while the rest of the
 * row's behaviour stays with the base class.
 */
#include "game/modes/arena/gui/HolidayArenaLeaderBoardPlayerRecordGui.h"

#include <utility>

#include "game/modes/arena/ArenaRank.h"
#include "game/modes/arena/HolidayArenaManager.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaLeaderBoardPlayerRecordGui);

void HolidayArenaLeaderBoardPlayerRecordGui::Describe(Engine::Type<HolidayArenaLeaderBoardPlayerRecordGui>& type) {
    type.Name("Kelvo::HolidayArenaLeaderBoardPlayerRecordGui").Base<ArenaLeaderBoardPlayerRecordGui>();
}

void HolidayArenaLeaderBoardPlayerRecordGui::Construct(
    Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> holidayArena) {
    m_HolidayArena = std::move(holidayArena.value);
}

// Without a manager the row has no rank, so whoever asks must be ready for null.
Engine::Ref<ArenaRank> HolidayArenaLeaderBoardPlayerRecordGui::RankOf(const ArenaLeaderBoardPlayer& row) const {
    return m_HolidayArena ? m_HolidayArena->GetArenaRank(row) : nullptr;
}

}  // namespace Kelvo
