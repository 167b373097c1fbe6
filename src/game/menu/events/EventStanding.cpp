/*
 * Reads a position and a board size for one event out of whichever leaderboard cache matches its
 * type. Each early exit returns the default standing of 0 and 0, which ranked() reports as false.
 */
#include "game/menu/events/EventStanding.h"

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/leaderboards/AllianceEventLeaderBoardClientCache.h"
#include "game/modes/leaderboards/LeaderBoardClientCache.h"

namespace Kelvo {

EventStanding EventStanding::Of(const RegularEvents::RegularEvent& event, LeaderBoardClientCache* leaderboards,
                                AllianceEventLeaderBoardClientCache* allianceLeaderboards) {
    if (event.currentState() == RegularEvents::State::Coming) return {};
    // The alliance branch returns on every path, so an alliance event never falls through to the
    // solo board.
    if (const auto* alliance = dynamic_cast<const RegularEvents::AllianceRegularEvent*>(&event)) {
        if (!alliance->isInAlliance() || !allianceLeaderboards) return {};
        const auto bracket = allianceLeaderboards->GetEventData(*alliance);
        if (!bracket || bracket->items.empty()) return {};
        Engine::Log::Info("AllianceRegularEvent Size of leaderboard: {} alliance position: {}", bracket->count,
                          bracket->position);
        return {bracket->position, bracket->count};
    }
    const auto* solo = dynamic_cast<const RegularEvents::SoloRegularEvent*>(&event);
    if (!solo || !leaderboards) return {};
    const auto bracket = leaderboards->GetData(*solo);
    if (!bracket || bracket->items.empty()) return {};
    Engine::Log::Info("SoloRegularEvent Size of leaderboard: {} your position: {}", bracket->count, bracket->position);
    // A solo player who has not taken part keeps the board's size but gets place 0: on a board of
    // 250 the result is {0, 250}, and ranked() is false because it needs a position of at least 1.
    return {solo->hasParticipated() ? bracket->position : 0, bracket->count};
}

}  // namespace Kelvo
