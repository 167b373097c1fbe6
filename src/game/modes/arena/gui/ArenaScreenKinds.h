#pragma once
#include "game/model/parsing/ConfigEnums.h"

namespace Kelvo {

class ArenaInfoDialog;
class ArenaLeaderBoardClientCache;
class ArenaLeaderBoardDialog;
class ArenaLeaderBoardPlayer;
class ArenaLeaderBoardPlayerRecordGui;
class ArenaManager;
class ArenaRankRewardsDialog;
class ArenaRewardsDialog;
class HolidayArenaInfoDialog;
class HolidayArenaLeaderBoardClientCache;
class HolidayArenaLeaderBoardDialog;
class HolidayArenaLeaderBoardPlayer;
class HolidayArenaLeaderBoardPlayerRecordGui;
class HolidayArenaRanksDialog;
class HolidayArenaRewardsDialog;
namespace HolidayArena {
class HolidayArenaManager;
}

/// The daily arena's parts of the arena screen: its service, its leaderboards and its dialogs. Leaving it scrolls
/// the hub to the arena; its unlock is recorded when its mission is won.
struct ArenaScreenKind {
    using Manager = ArenaManager;
    using Cache = ArenaLeaderBoardClientCache;
    using Row = ArenaLeaderBoardPlayer;
    using Record = ArenaLeaderBoardPlayerRecordGui;
    using BoardDialog = ArenaLeaderBoardDialog;
    using InfoDialog = ArenaInfoDialog;
    using RanksDialog = ArenaRankRewardsDialog;
    using RewardsDialog = ArenaRewardsDialog;
    static constexpr GameModesGui::GameMode hubMode = GameModesGui::GameMode::Arena;
    static constexpr GameModesGui::GameMode teamMode = GameModesGui::GameMode::Arena;
    static constexpr bool unlockedByVisit = false;
};

/// The holiday arena's parts of the arena screen. Its banner stands at the top of the hub, which leaving it shows;
/// its team slots are shown for the holiday arena; no mission opens it, so its first visit records its unlock.
struct HolidayArenaScreenKind {
    using Manager = HolidayArena::HolidayArenaManager;
    using Cache = HolidayArenaLeaderBoardClientCache;
    using Row = HolidayArenaLeaderBoardPlayer;
    using Record = HolidayArenaLeaderBoardPlayerRecordGui;
    using BoardDialog = HolidayArenaLeaderBoardDialog;
    using InfoDialog = HolidayArenaInfoDialog;
    using RanksDialog = HolidayArenaRanksDialog;
    using RewardsDialog = HolidayArenaRewardsDialog;
    static constexpr GameModesGui::GameMode hubMode = GameModesGui::GameMode::NormalMode;
    static constexpr GameModesGui::GameMode teamMode = GameModesGui::GameMode::HolidayArena;
    static constexpr bool unlockedByVisit = true;
};

}  // namespace Kelvo
