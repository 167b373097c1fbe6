/*
 * Declares the leaderboard requests and the typed replies they receive. Each action derives from
 * LeaderboardActionOf with its result type, which gives it a typed serverResult(), the
 * leaderboardId and an empty OnSuccess to override where needed. The static Describe functions
 * name the types for registration, and id() returns the fixed name of the request. A
 * default-constructed action has an empty leaderboardId and none of the form fields that the other
 * constructors write.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/records/competition/AllianceLeaderBoardItemDataRaw.h"
#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "game/model/records/competition/LeaderboardItemDataRaw.h"

// The leaderboards of the arenas, live events, alliances and versus. Each request keeps the id it asked for, by
// which its feature's cache files the reply.
namespace Kelvo {

/// A leaderboard reply: the board, the rows around the player, the player's position and the board's size.
template <class Row>
class LeaderboardResultOf : public Tarnwick::Core::DatabaseResultObject {
public:
    std::vector<Engine::Ref<Row>> leaderboard;
    // A second list with the same row type as the main board. The arena requests ask for it
    // through getLocalLeaderboard; it stays empty unless the reply fills it.
    std::vector<Engine::Ref<Row>> localLeaderboard;
    // 64-bit here and in the multiplayer reply, but 32-bit in the event, alliance and power fight
    // replies. Code that handles both kinds should use the wider type to avoid narrowing.
    int64_t position = 0;
    int64_t size = 0;
};

// Adds no data of its own. The separate type fixes the row type and carries its own registered
// name.
class GetArenaLeaderboardActionResult : public LeaderboardResultOf<ArenaLeaderBoardItemDataRaw> {
public:
    static void Describe(Engine::Type<GetArenaLeaderboardActionResult>& type);
};

// Differs from the arena result in its row type, so the two lists cannot be assigned to each
// other.
class GetHolidayArenaLeaderboardActionResult : public LeaderboardResultOf<HolidayArenaLeaderBoardItemDataRaw> {
public:
    static void Describe(Engine::Type<GetHolidayArenaLeaderboardActionResult>& type);
};

// Stands apart from LeaderboardResultOf because it has no local rows and counts in 32 bits.
class GetEventLeaderboardActionResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetEventLeaderboardActionResult>& type);
    std::vector<Engine::Ref<LeaderboardItemDataRaw>> leaderboard;
    int32_t size = 0;
    int32_t position = 0;
};

class GetMultiplayerLeaderboardActionResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetMultiplayerLeaderboardActionResult>& type);
    std::vector<Engine::Ref<LeaderboardItemDataRaw>> leaderboard;
    int64_t position = 0;
    int64_t size = 0;
};

// Carries the event id in the reply itself, so a reader can tell the event without the action's
// leaderboardId.
class GetAllianceEventLeaderboardActionResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetAllianceEventLeaderboardActionResult>& type);
    std::string eventId;
    // The place of an alliance rather than of a player; 0 until the reply sets it.
    int32_t currentAlliancePosition = 0;
    int32_t size = 0;
    std::vector<Engine::Ref<AllianceLeaderBoardItemDataRaw>> alliances;
};

class GetPowerFightLeaderboardResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetPowerFightLeaderboardResult>& type);
    // Numeric, while GetPowerFightLeaderboardAction takes the group as text and keeps that text as
    // leaderboardId. Comparing the two needs a conversion.
    int32_t group = 0;
    int32_t count = 0;
    int32_t yourAlliancePosition = 0;
    std::vector<Engine::Ref<AllianceLeaderBoardItemDataRaw>> alliances;
};

/// A leaderboard request: its endpoint's reply and the id it is filed under.
template <class TResult>
class LeaderboardActionOf : public Tarnwick::Core::ServerActionOf<TResult> {
public:
    // Empty rather than left abstract, so the holiday, event and multiplayer actions can be
    // created without an override.
    void OnSuccess() override {}

    // Set through the protected constructor below. It is the requested id, not something read from
    // the reply, so it is known before an answer arrives.
    std::string leaderboardId;

protected:
    // The default constructors of the derived actions rely on this one. Being protected, it allows
    // the class to exist only as a base.
    LeaderboardActionOf() = default;
    // Takes the id by value and moves it in. Callers pass a const reference, so their own string
    // stays usable for the form fields that follow.
    explicit LeaderboardActionOf(std::string id) : leaderboardId(std::move(id)) {}
};

class GetArenaLeaderboardAction : public LeaderboardActionOf<GetArenaLeaderboardActionResult> {
public:
    // Names ServerAction as the base and skips the two template layers between, which have no
    // registration of their own.
    static void Describe(Engine::Type<GetArenaLeaderboardAction>& type) {
        type.Name("Kelvo::GetArenaLeaderboardAction").Base<Tarnwick::Core::ServerAction>();
    }
    GetArenaLeaderboardAction() = default;
    GetArenaLeaderboardAction(const std::string& arenaId, const std::string& bracketId, bool getLocalLeaderboard);
    std::string id() const override { return "getarenaleaderboard"; }
    void OnSuccess() override;
};

class GetHolidayArenaLeaderboardAction : public LeaderboardActionOf<GetHolidayArenaLeaderboardActionResult> {
public:
    static void Describe(Engine::Type<GetHolidayArenaLeaderboardAction>& type) {
        type.Name("Kelvo::GetHolidayArenaLeaderboardAction").Base<Tarnwick::Core::ServerAction>();
    }
    GetHolidayArenaLeaderboardAction() = default;
    GetHolidayArenaLeaderboardAction(const std::string& arenaId, const std::string& bracketId,
                                     bool getLocalLeaderboard);
    std::string id() const override { return "getholidayarenaleaderboard"; }
};

class GetEventLeaderboardAction : public LeaderboardActionOf<GetEventLeaderboardActionResult> {
public:
    static void Describe(Engine::Type<GetEventLeaderboardAction>& type) {
        type.Name("Kelvo::GetEventLeaderboardAction").Base<Tarnwick::Core::ServerAction>();
    }
    GetEventLeaderboardAction() = default;
    // Explicit, so a plain string is not silently turned into a request.
    explicit GetEventLeaderboardAction(const std::string& eventId);
    std::string id() const override { return "geteventleaderboard"; }
};

class GetAllianceEventLeaderboardAction : public LeaderboardActionOf<GetAllianceEventLeaderboardActionResult> {
public:
    static void Describe(Engine::Type<GetAllianceEventLeaderboardAction>& type) {
        type.Name("Kelvo::GetAllianceEventLeaderboardAction").Base<Tarnwick::Core::ServerAction>();
    }
    GetAllianceEventLeaderboardAction() = default;
    GetAllianceEventLeaderboardAction(const std::string& eventId, const std::string& allianceId);
    std::string id() const override { return "getallianceeventleaderboard"; }
    void OnSuccess() override;
};

class GetMultiplayerLeaderboardAction : public LeaderboardActionOf<GetMultiplayerLeaderboardActionResult> {
public:
    static void Describe(Engine::Type<GetMultiplayerLeaderboardAction>& type) {
        type.Name("Kelvo::GetMultiplayerLeaderboardAction").Base<Tarnwick::Core::ServerAction>();
    }
    GetMultiplayerLeaderboardAction() = default;
    explicit GetMultiplayerLeaderboardAction(const std::string& bracketId);
    // The request name says "versus" although the class and its registered name say "Multiplayer".
    // A search for one word misses the other.
    std::string id() const override { return "getversusleaderboard"; }
};

// Its result type is GetPowerFightLeaderboardResult, without the "Action" part that the other
// result names contain.
class GetPowerFightLeaderboardAction : public LeaderboardActionOf<GetPowerFightLeaderboardResult> {
public:
    static void Describe(Engine::Type<GetPowerFightLeaderboardAction>& type) {
        type.Name("Kelvo::GetPowerFightLeaderboardAction").Base<Tarnwick::Core::ServerAction>();
    }
    GetPowerFightLeaderboardAction() = default;
    GetPowerFightLeaderboardAction(const std::string& groupId, const std::string& allianceId);
    std::string id() const override { return "getpowerfightleaderboard"; }
    void OnSuccess() override;
};

}  // namespace Kelvo
