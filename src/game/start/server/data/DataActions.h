/*
 * Pairs most requests with a result type: the action's id names the endpoint, its constructor
 * fills postData, and the result's Describe binds the reply's fields to members. Once a reply has
 * arrived, it is read through serverResult. Actions built on FetchActionOf stop there, while those
 * built directly on ServerActionOf do further work in OnSuccess, such as loading a model,
 * converting rewards or logging. The models and parsers they need are handed over at construction
 * and held until the reply comes.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/analytics/AnalyticValue.h"
#include "game/model/records/alliances/AlliancePowerFightDataRaw.h"
#include "game/model/records/alliances/AlliancePowerFightDefinitionDataRaw.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "game/model/records/competition/PlayerVsPlayerDefinitionDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/ListOfRewardsDatabaseResult.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "game/model/records/progression/RaidDataRaw.h"

// Requests that fetch a feature's data, refresh the dark zone and the raids, and the few small ones left: another
// player's profile, the power fight's points, the terms and the support desk's signature.
namespace Kelvo {

class GameReward;
class GameRewardParsing;
class RaidData;
namespace HolidayArena {
class HolidayArenaData;
}

/// A request whose reply its feature reads from `serverResult` afterwards.
template <class TResult>
class FetchActionOf : public Tarnwick::Core::ServerActionOf<TResult> {
public:
    // Deliberately empty: the reply stays in serverResult for the feature to pick up. A request
    // that must act on its reply derives from ServerActionOf directly and overrides this itself.
    void OnSuccess() override {}
};

// Reply of GetArenaDataAction, which does nothing with it on arrival; whoever sent the request has
// to read these members from serverResult.
class GetArenaDataResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetArenaDataResult>& type) {
        // The registered name nests the result inside its action, although the C++ class stands at
        // namespace level. Code that looks the type up by name needs this nested form, and the
        // other results declared here follow the same pattern.
        type.Name("Kelvo::GetArenaDataAction::GetArenaDataResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("arena", &GetArenaDataResult::arena)
            .Field("nextArenaTimestamp", &GetArenaDataResult::nextArenaTimestamp)
            .Field("arenaPlayerData", &GetArenaDataResult::arenaPlayerData);
    }
    Engine::Ref<ArenaDataRaw> arena;
    // Stays 0 in a result that no reply has filled in.
    int64_t nextArenaTimestamp = 0;
    Engine::Ref<ArenaPlayerDataRaw> arenaPlayerData;
};

class GetArenaDataAction : public FetchActionOf<GetArenaDataResult> {
public:
    static void Describe(Engine::Type<GetArenaDataAction>& type) {
        // Names ServerAction as the base and leaves out the FetchActionOf and ServerActionOf
        // templates in between, so the described chain is shorter than the C++ one. The other
        // actions here do the same.
        type.Name("Kelvo::GetArenaDataAction").Base<Tarnwick::Core::ServerAction>();
    }
    // The id is all this request adds; it puts nothing into the form.
    std::string id() const override { return "getarenadata"; }
};

class GetHolidayArenaDataResult : public Tarnwick::Core::DatabaseResultObject {
public:
    // Binds a single field. OnSuccess passes that record straight to the model's Load.
    static void Describe(Engine::Type<GetHolidayArenaDataResult>& type) {
        type.Name("Kelvo::GetHolidayArenaDataAction::GetHolidayArenaDataResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("arenaPlayerData", &GetHolidayArenaDataResult::arenaPlayerData);
    }
    Engine::Ref<HolidayArena::HolidayArenaPlayerDataRaw> arenaPlayerData;
};

/// The holiday arena's player record, loaded into its model.
class GetHolidayArenaDataAction : public Tarnwick::Core::ServerActionOf<GetHolidayArenaDataResult> {
public:
    static void Describe(Engine::Type<GetHolidayArenaDataAction>& type) {
        type.Name("Kelvo::GetHolidayArenaDataAction").Base<Tarnwick::Core::ServerAction>();
    }
    // Leaves m_Data unset. OnSuccess goes through m_Data, so an action that is to be sent has to
    // come from the constructor below.
    GetHolidayArenaDataAction() = default;
    explicit GetHolidayArenaDataAction(Engine::Ref<HolidayArena::HolidayArenaData> data) : m_Data(std::move(data)) {}
    std::string id() const override { return "getholidayarenadata"; }
    void OnSuccess() override;

private:
    // The model that receives the reply, held from construction until OnSuccess loads the record
    // into it.
    Engine::Ref<HolidayArena::HolidayArenaData> m_Data;
};

// Carries the power fight's definition and its data as two separate records, both left for the
// sender to read from serverResult.
class GetPowerFightDataResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetPowerFightDataResult>& type) {
        // The outer part is GetPowerFightAction, the action's actual class name, without the
        // "Data" found in the result's name and the endpoint.
        type.Name("Kelvo::GetPowerFightAction::GetPowerFightDataResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("powerFightDefinition", &GetPowerFightDataResult::powerFightDefinition)
            .Field("powerFightData", &GetPowerFightDataResult::powerFightData);
    }
    Engine::Ref<Alliances::AlliancePowerFightDefinitionDataRaw> powerFightDefinition;
    Engine::Ref<Alliances::AlliancePowerFightDataRaw> powerFightData;
};

class GetPowerFightAction : public FetchActionOf<GetPowerFightDataResult> {
public:
    static void Describe(Engine::Type<GetPowerFightAction>& type) {
        type.Name("Kelvo::GetPowerFightAction").Base<Tarnwick::Core::ServerAction>();
    }
    // The endpoint ends in "data" although the class name does not, so one cannot be derived from
    // the other.
    std::string id() const override { return "getpowerfightdata"; }
};

// Reply of GetVersusDataAction, again split into a definition and the player's own record, and not
// loaded into any model here.
class GetVersusDataResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetVersusDataResult>& type) {
        type.Name("Kelvo::GetVersusDataAction::GetVersusDataResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("versus", &GetVersusDataResult::versus)
            .Field("versusPlayerData", &GetVersusDataResult::versusPlayerData);
    }
    Engine::Ref<PVP::PlayerVsPlayerDefinitionDataRaw> versus;
    Engine::Ref<PVP::PlayerVsPlayerDataRaw> versusPlayerData;
};

// Sends no form fields of its own and keeps no state; the two records in its result are the whole
// outcome.
class GetVersusDataAction : public FetchActionOf<GetVersusDataResult> {
public:
    static void Describe(Engine::Type<GetVersusDataAction>& type) {
        type.Name("Kelvo::GetVersusDataAction").Base<Tarnwick::Core::ServerAction>();
    }
    std::string id() const override { return "getversusdata"; }
};

class ShowOtherPlayerProfileResult : public Tarnwick::Core::DatabaseResultObject {
public:
    // Both parts are bound separately, so a profile can arrive without an alliance.
    static void Describe(Engine::Type<ShowOtherPlayerProfileResult>& type) {
        type.Name("Kelvo::ShowOtherPlayerProfileAction::ShowOtherPlayerProfileResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("otherPlayerProfile", &ShowOtherPlayerProfileResult::otherPlayerProfile)
            .Field("otherPlayerAlliance", &ShowOtherPlayerProfileResult::otherPlayerAlliance);
    }
    Engine::Ref<DatabasePlayerData> otherPlayerProfile;
    /// None for a player in no alliance.
    Engine::Ref<Alliances::KelvoAllianceDataRaw> otherPlayerAlliance;
};

class ShowOtherPlayerProfileAction : public FetchActionOf<ShowOtherPlayerProfileResult> {
public:
    static void Describe(Engine::Type<ShowOtherPlayerProfileAction>& type) {
        type.Name("Kelvo::ShowOtherPlayerProfileAction").Base<Tarnwick::Core::ServerAction>();
    }
    ShowOtherPlayerProfileAction() = default;
    // The id goes into the form and is not kept as a field, so a reader of the reply that needs it
    // later has to remember it or take it from postData.
    explicit ShowOtherPlayerProfileAction(const std::string& otherPlayerId) {
        postData["otherPlayerId"] = otherPlayerId;
    }
    std::string id() const override { return "showotherplayerprofile"; }
};

/// The alliance's points of a power fight, and the rewards they earned.
class SubmitPowerFightAction : public Tarnwick::Core::ServerActionOf<ListOfRewardsDatabaseResult> {
public:
    static void Describe(Engine::Type<SubmitPowerFightAction>& type) {
        type.Name("Kelvo::SubmitPowerFightAction").Base<Tarnwick::Core::ServerAction>();
    }
    // Leaves the parser unset, and OnSuccess needs it to convert the rewards; an action to be sent
    // is made with the constructor below.
    SubmitPowerFightAction() = default;
    SubmitPowerFightAction(Engine::Ref<GameRewardParsing> rewardParsing, int32_t points);
    std::string id() const override { return "submitpowerfight"; }
    void OnSuccess() override;

    // A copy of the posted points that can still be read as a number after the request. The
    // spelling is part of the member's name, so users must match it.
    int32_t submitedPoints = 0;
    /// None until the request succeeded.
    std::optional<std::vector<Engine::Ref<GameReward>>> rewards;

private:
    // Kept for OnSuccess, which turns the reply's records into the game rewards stored above.
    Engine::Ref<GameRewardParsing> m_RewardParsing;
};

/// Defined by the server; no feature of the game sends it.
class TermsAcceptedAction : public FetchActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<TermsAcceptedAction>& type) {
        type.Name("Kelvo::TermsAcceptedAction").Base<Tarnwick::Core::ServerAction>();
    }
    // The word order differs from the class name: the endpoint is "acceptterms". The reply is a
    // plain result object with no fields added here.
    std::string id() const override { return "acceptterms"; }
};

class GetHelpShiftHMACResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetHelpShiftHMACResult>& type) {
        type.Name("Kelvo::GetHelpShiftHMACAction::GetHelpShiftHMACResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("hmac", &GetHelpShiftHMACResult::hmac);
    }
    /// The identity signature the support desk expects; a secret, never logged.
    std::string hmac;
};

// Derives from ServerActionOf rather than FetchActionOf because it logs the arrival. The signature
// itself is still read from serverResult by the sender.
class GetHelpShiftHMACAction : public Tarnwick::Core::ServerActionOf<GetHelpShiftHMACResult> {
public:
    static void Describe(Engine::Type<GetHelpShiftHMACAction>& type) {
        type.Name("Kelvo::GetHelpShiftHMACAction").Base<Tarnwick::Core::ServerAction>();
    }
    std::string id() const override { return "gethelpshifthmac"; }
    void OnSuccess() override;
};

class RefreshDarkZoneResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<RefreshDarkZoneResult>& type) {
        type.Name("Kelvo::RefreshDarkZoneAction::RefreshDarkZoneResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("darkZone", &RefreshDarkZoneResult::darkZone);
    }
    // May be unset; OnSuccess checks it before reading the purchase count for its log line.
    Engine::Ref<DarkZoneDataRaw> darkZone;
};

/// New dark-zone stages for `cost` gold; the dark zone applies the reply.
class RefreshDarkZoneAction : public Tarnwick::Core::ServerActionOf<RefreshDarkZoneResult> {
public:
    static void Describe(Engine::Type<RefreshDarkZoneAction>& type) {
        type.Name("Kelvo::RefreshDarkZoneAction").Base<Tarnwick::Core::ServerAction>();
    }
    RefreshDarkZoneAction() = default;
    // The price is stored in cost and also posted under "cost". The sale id goes into the form
    // alone, and just when it is not empty.
    RefreshDarkZoneAction(int32_t resetPrice, const std::optional<std::string>& saleId);
    std::string id() const override { return "refreshdarkzone"; }
    void OnSuccess() override;

    // Unscaled engine time at construction, narrowed to float; 0 in an action made by the default
    // constructor.
    float startActionTime = 0;
    int32_t cost = 0;
};

// Reply of RefreshRaidsAction, whose OnSuccess hands the record on to the raid model.
class RefreshRaidsResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<RefreshRaidsResult>& type) {
        type.Name("Kelvo::RefreshRaidsAction::RefreshRaidsResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("raidsData", &RefreshRaidsResult::raidsData);
    }
    Engine::Ref<RaidDataRaw> raidsData;
};

/// New raids for `cost` gold, loaded into the raid data.
class RefreshRaidsAction : public Tarnwick::Core::ServerActionOf<RefreshRaidsResult> {
public:
    static void Describe(Engine::Type<RefreshRaidsAction>& type) {
        type.Name("Kelvo::RefreshRaidsAction").Base<Tarnwick::Core::ServerAction>();
    }
    RefreshRaidsAction() = default;
    // raidData must still hold the current offer when the reply arrives: OnSuccess lists its raids
    // first and then loads the new ones into the same object. Loading new raids into it while the
    // request is under way would make the "before" list wrong.
    RefreshRaidsAction(int32_t cost, Engine::Ref<RaidData> raidData, const std::optional<std::string>& saleId);
    std::string id() const override { return "refreshraids"; }
    void OnSuccess() override;

    float startActionTime = 0;
    // The price passed in, the same number that is posted; 0 in a default-made action.
    int32_t cost = 0;
    /// The raids offered before the refresh and after it, as analytics list them.
    AnalyticPairs refreshedRaidsData;

private:
    // Read for the old raids, then overwritten with the reply, then read again for the new ones,
    // all within OnSuccess.
    Engine::Ref<RaidData> m_RaidData;
};

// Asks the server to shorten one raid's wait in return for an ad. The reply type adds no raid data
// and OnSuccess just logs the result's name, so the raid model is not updated by this class.
class ReduceRaidTimeWithAd : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<ReduceRaidTimeWithAd>& type) {
        type.Name("Kelvo::ReduceRaidTimeWithAd").Base<Tarnwick::Core::ServerAction>();
    }
    ReduceRaidTimeWithAd() = default;
    explicit ReduceRaidTimeWithAd(const std::string& raidId) { postData["raidId"] = raidId; }
    std::string id() const override { return "reduceraidtimewithad"; }
    void OnSuccess() override;
};

/// A developer request that no feature sends; the server answers it only with its developer setting on.
class DebugResetDogTagsAction : public FetchActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<DebugResetDogTagsAction>& type) {
        type.Name("Kelvo::DebugResetDogTagsAction").Base<Tarnwick::Core::ServerAction>();
    }
    // Posts no fields; the id is the whole request.
    std::string id() const override { return "debugresetdogtags"; }
};

/// A developer command that sets the versus tokens; made without an amount, its form stays empty.
class DebugSetVersusTokensCurrencyCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<DebugSetVersusTokensCurrencyCommand>& type) {
        type.Name("Kelvo::DebugSetVersusTokensCurrencyCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    DebugSetVersusTokensCurrencyCommand() = default;
    // Posts the amount as given, with no range check. Being a command and not an action, it has no
    // result type and no OnSuccess here.
    explicit DebugSetVersusTokensCurrencyCommand(int32_t amount);
    std::string id() const override { return "debugsetversustokens"; }
};

}  // namespace Kelvo
