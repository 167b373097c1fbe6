#pragma once
#include "game/modes/arena/gui/ArenaEndScreenOf.h"

namespace Kelvo {

class HolidayArenaLeaderBoardClientCache;
class HolidayArenaPlayButtonGui;
class HolidayArenaScreen;
namespace HolidayArena {
class HolidayArenaManager;
}

/// The end of a holiday arena run, with a replay of the same team while the season runs and a free attempt is
/// left.
class HolidayArenaEndScreen : public ArenaEndScreenOf<HolidayArena::HolidayArenaManager, HolidayArenaScreen,
                                                      HolidayArenaPlayButtonGui, HolidayArenaLeaderBoardClientCache> {
public:
    static void Describe(Engine::Type<HolidayArenaEndScreen>& type);

private:
    void Update() override;
    void InitializeBottom() override;
    const ArenaDataSnapshot& snapshot() const override;
    const ArenaGameStats& stats() const override;
    std::vector<Engine::Ref<Hero>> replayTeam() const override;
    std::string ModeTitle() const override;
    bool replayAvailable() const override;
    bool MayReplay() override;

    bool m_IsActiveArena = false;
};

}  // namespace Kelvo
