/*
 * Holds the alliance data exchanged with the server: plain raw records, and reply classes that are
 * templates over the record types they carry. Each class has a static Describe that binds the keys
 * of the data to its members, and those keys may differ from the member names. The plain records
 * are registered in the source file, while the templates register themselves from their
 * constructors through RegisterAllianceType. The result classes add their own fields to those of
 * DatabaseResultObject, so one reply object carries both the envelope and the alliance data.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/actions/DatabaseResultObject.h"

namespace Tarnwick::Core {

/// An alliance as the server sends it; the game derives its own record from it. The levels and the experience
/// travel under the short keys "lvls" and "xp".
class AllianceDataRaw : public Engine::Object {
public:
    // AlsoRead takes no member of its own and applies to the Field call just before it, so the two
    // must stay adjacent: "levels" is a second key for levels, "totalXP" one for totalXP. The
    // first key is the one Field names.
    static void Describe(Engine::Type<AllianceDataRaw>& type) {
        type.Name("Tarnwick::Core::AllianceDataRaw")
            .Field("id", &AllianceDataRaw::id)
            .Field("name", &AllianceDataRaw::name)
            .Field("nameChanges", &AllianceDataRaw::nameChanges)
            .Field("tag", &AllianceDataRaw::tag)
            .Field("lvls", &AllianceDataRaw::levels)
            .AlsoRead("levels")
            .Field("xp", &AllianceDataRaw::totalXP)
            .AlsoRead("totalXP")
            .Field("icon", &AllianceDataRaw::icon)
            .Field("country", &AllianceDataRaw::country)
            .Field("recruitMessage", &AllianceDataRaw::recruitMessage)
            .Field("recruitMessageChanges", &AllianceDataRaw::recruitMessageChanges)
            .Field("autoJoin", &AllianceDataRaw::autoJoin)
            .Field("memberCount", &AllianceDataRaw::memberCount);
    }
    std::string id;
    std::string name;
    int32_t nameChanges = 0;
    std::string tag;
    /// Level to the server time at which the alliance reached it.
    std::map<int32_t, int64_t> levels;
    // Bound to the key "xp", not to the member's name; 64 bits wide, unlike the counters beside
    // it.
    int64_t totalXP = 0;
    std::string icon;
    std::string country;
    std::string recruitMessage;
    int32_t recruitMessageChanges = 0;
    bool autoJoin = false;
    int32_t memberCount = 0;
};

/// The player's own membership of an alliance.
class AlliancePlayerDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<AlliancePlayerDataRaw>& type) {
        type.Name("Tarnwick::Core::AlliancePlayerDataRaw")
            .Field("rank", &AlliancePlayerDataRaw::rank)
            .Field("lastAction", &AlliancePlayerDataRaw::lastAction)
            .Field("playerName", &AlliancePlayerDataRaw::playerName)
            .Field("joinedTs", &AlliancePlayerDataRaw::joinedTs)
            .Field("claimedAllianceLevels", &AlliancePlayerDataRaw::claimedAllianceLevels)
            .Field("requestCount", &AlliancePlayerDataRaw::requestCount);
    }
    // The same 32-bit number that UpdateAlliancePlayerRankServerAction sends as decimal text.
    int32_t rank = 0;
    int64_t lastAction = 0;
    std::string playerName;
    int64_t joinedTs = 0;
    /// Alliance level to whether its rewards were claimed.
    std::map<int32_t, bool> claimedAllianceLevels;
    /// Join requests sent today.
    int32_t requestCount = 0;
};

/// A player's request to join an alliance; its time travels under "created".
class JoinAllianceRequestDataRaw : public Engine::Object {
public:
    // The time is bound to "created" first, with the member's own name accepted as the second key.
    static void Describe(Engine::Type<JoinAllianceRequestDataRaw>& type) {
        type.Name("Tarnwick::Core::JoinAllianceRequestDataRaw")
            .Field("allianceId", &JoinAllianceRequestDataRaw::allianceId)
            .Field("playerId", &JoinAllianceRequestDataRaw::playerId)
            .Field("created", &JoinAllianceRequestDataRaw::createdTimestamp)
            .AlsoRead("createdTimestamp");
    }
    std::string allianceId;
    std::string playerId;
    int64_t createdTimestamp = 0;
};

/// Registers a record class that is a template, once for each of its instances, so that replies find its
/// fields.
template <class T>
void RegisterAllianceType() {
    // A static local in a function template exists once per T and is initialised on the first call
    // only, so later calls cost a check and do not register again. The comma expression discards
    // what Register gives and yields true, which is there just to give the static a value.
    [[maybe_unused]] static const bool registered = (Engine::Types::Register(Engine::TypeOf<T>()), true);
}

/// One member of an alliance with the member's own record.
template <class TMember>
class AlliancePlayerDetailDataRaw : public Engine::Object {
public:
    // Sets no type name, unlike the plain records, since this one description serves every
    // instance of the template.
    static void Describe(Engine::Type<AlliancePlayerDetailDataRaw>& type) {
        type.Field("alliancePlayerData", &AlliancePlayerDetailDataRaw::alliancePlayerData)
            .Field("playerId", &AlliancePlayerDetailDataRaw::playerId);
    }
    // The first object constructed of a given instance registers that instance; an instance that
    // is never constructed is not registered this way.
    AlliancePlayerDetailDataRaw() { RegisterAllianceType<AlliancePlayerDetailDataRaw>(); }
    // The record type is a parameter, so the detail can hold a class derived from
    // AlliancePlayerDataRaw.
    Engine::Ref<TMember> alliancePlayerData;
    std::string playerId;
};

// Reply to creating an alliance: the new alliance and the creator's member record. The member
// travels here as "alliancePlayerData", whereas JoinAllianceResult has it under "playerData".
template <class TAlliance, class TMember>
class CreateAllianceResult : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<CreateAllianceResult>& type) {
        // Base adds the envelope's fields to this description. The word "template" is required
        // because the type of `type` depends on the class's own parameters.
        type.template Base<DatabaseResultObject>()
            .Field("alliancePlayerData", &CreateAllianceResult::alliancePlayerData)
            .Field("alliance", &CreateAllianceResult::alliance);
    }
    CreateAllianceResult() { RegisterAllianceType<CreateAllianceResult>(); }
    Engine::Ref<TMember> alliancePlayerData;
    Engine::Ref<TAlliance> alliance;
};

// Reply listing an alliance with its members. TMemberDetail is the element of the list, a wrapper
// such as AlliancePlayerDetailDataRaw; TMember is not used by any field, but it is part of the
// type's identity, so instances that differ only in it register separately.
template <class TAlliance, class TMemberDetail, class TMember>
class GetAllianceMembersResult : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetAllianceMembersResult>& type) {
        type.template Base<DatabaseResultObject>()
            .Field("allianceMembers", &GetAllianceMembersResult::allianceMembers)
            .Field("alliance", &GetAllianceMembersResult::alliance);
    }
    GetAllianceMembersResult() { RegisterAllianceType<GetAllianceMembersResult>(); }
    std::vector<Engine::Ref<TMemberDetail>> allianceMembers;
    Engine::Ref<TAlliance> alliance;
};

// Reply with the alliance and the player's data. TPlayerData is a parameter of its own, so it need
// not be the member record used by the join and create replies.
template <class TAlliance, class TPlayerData>
class GetAllianceDataResult : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetAllianceDataResult>& type) {
        type.template Base<DatabaseResultObject>()
            .Field("alliance", &GetAllianceDataResult::alliance)
            .Field("playerData", &GetAllianceDataResult::playerData);
    }
    GetAllianceDataResult() { RegisterAllianceType<GetAllianceDataResult>(); }
    Engine::Ref<TAlliance> alliance;
    Engine::Ref<TPlayerData> playerData;
};

// Reply with the open requests of an alliance, each element being a record such as
// JoinAllianceRequestDataRaw.
template <class TJoinRequest>
class GetAllianceJoinRequestsDataResult : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetAllianceJoinRequestsDataResult>& type) {
        type.template Base<DatabaseResultObject>().Field("allianceJoinRequests",
                                                         &GetAllianceJoinRequestsDataResult::allianceJoinRequests);
    }
    GetAllianceJoinRequestsDataResult() { RegisterAllianceType<GetAllianceJoinRequestsDataResult>(); }
    std::vector<Engine::Ref<TJoinRequest>> allianceJoinRequests;
};

// Reply to joining. It has the same two keys as GetAllianceDataResult, but "playerData" is typed
// as the member record here.
template <class TAlliance, class TMember>
class JoinAllianceResult : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<JoinAllianceResult>& type) {
        type.template Base<DatabaseResultObject>()
            .Field("alliance", &JoinAllianceResult::alliance)
            .Field("playerData", &JoinAllianceResult::playerData);
    }
    JoinAllianceResult() { RegisterAllianceType<JoinAllianceResult>(); }
    Engine::Ref<TAlliance> alliance;
    Engine::Ref<TMember> playerData;
};

// Reply to a search, holding a list of alliances without any member records.
template <class TAlliance>
class SearchAllianceResult : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<SearchAllianceResult>& type) {
        type.template Base<DatabaseResultObject>().Field("alliances", &SearchAllianceResult::alliances);
    }
    SearchAllianceResult() { RegisterAllianceType<SearchAllianceResult>(); }
    std::vector<Engine::Ref<TAlliance>> alliances;
};

// Shared reply of the actions that change a name, a recruitment message or a single parameter, so
// their callers can handle the result alike.
template <class TAlliance>
class UpdateAllianceResult : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<UpdateAllianceResult>& type) {
        type.template Base<DatabaseResultObject>().Field("alliance", &UpdateAllianceResult::alliance);
    }
    UpdateAllianceResult() { RegisterAllianceType<UpdateAllianceResult>(); }
    /// The alliance as changed.
    Engine::Ref<TAlliance> alliance;
};

}  // namespace Tarnwick::Core
