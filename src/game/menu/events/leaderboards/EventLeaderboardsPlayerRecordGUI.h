/*
 * Declares a leaderboard row that keeps a reference to the player it shows, so that its owner can
 * read it back through data().
 */
#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/modes/leaderboards/gui/LeaderBoardPlayerRecordGui.h"

namespace Kelvo {

class EventLeaderBoardPlayer;
namespace RegularEvents {
class RegularEvent;
}

/// One row of a solo event's leaderboard in its band's look.
class EventLeaderboardsPlayerRecordGUI : public LeaderBoardPlayerRecordGui {
public:
    static void Describe(Engine::Type<EventLeaderboardsPlayerRecordGUI>& type);

    // The position counts from 1; 0 stands for no place.
    void Initialize(int32_t position, int64_t count, Engine::Ref<EventLeaderBoardPlayer> row,
                    const RegularEvents::RegularEvent& event);
    void BeforeHide();
    const Engine::Ref<EventLeaderBoardPlayer>& data() const { return m_Data; }

private:
    // Null until the first Initialize and again after BeforeHide.
    Engine::Ref<EventLeaderBoardPlayer> m_Data;
};

}  // namespace Kelvo
