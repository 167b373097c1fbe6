/*
 * Puts the player's own row into an event board and re-sorts it, and tells whether an event's end
 * lies close to a given time. Both work on their arguments alone and keep no state.
 */
#include "game/modes/leaderboards/EventBoardRows.h"

#include <algorithm>

namespace Kelvo {

namespace {
constexpr int64_t kEndMarginSeconds = 5;
}  // namespace

// With an end of 100, times 95 to 104 give true and 105 gives false.
bool EventBoardRows::JustEnded(int64_t endTimeStamp, int64_t now) {
    return endTimeStamp - kEndMarginSeconds <= now && now < endTimeStamp + kEndMarginSeconds;
}

void EventBoardRows::PlaceCurrentPlayer(LeaderBoardBracket<EventLeaderBoardPlayer>& bracket, const MakeCurrent& make,
                                        int64_t now, int32_t maxRows) {
    auto& items = bracket.items;
    auto current = make(now);
    const auto old = std::find_if(items.begin(), items.end(), [](const auto& row) { return row->isCurrentItem; });
    if (old != items.end()) {
        if ((*old)->points() == current->points()) current = make((*old)->updateTime);
        items.erase(old);
    }
    current->isCurrentItem = true;
    items.push_back(current);
    std::sort(items.begin(), items.end(),
              [](const auto& first, const auto& second) { return first->CompareTo(*second) < 0; });
    const auto index = std::find(items.begin(), items.end(), current) - items.begin();
    // Index 99 with 100 rows allowed gives position 100; from index 100 on, the stored position
    // stays.
    if (index < maxRows) bracket.position = static_cast<int32_t>(index + 1);
}

}  // namespace Kelvo
