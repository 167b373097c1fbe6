/*
 * Applies the dark-zone actions that a device posts as commands, each through a function that
 * takes the call and the posted fields and gives a result code. Apart from the debug ticket
 * setter, the handlers work through DarkZoneCommand, which loads the ladder and the wallet and may
 * first deal a new day's ladder. They test the request against those records, change them in
 * memory and write both back with Save. Rewards are paid by Grant only after that Save. What may
 * be played or claimed is decided by DarkZoneLadder, as it is for missions played in full.
 */
#include <exception>
#include <optional>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/zones/DarkZoneRules.h"
#include "local/server/GameServer.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/zones/DarkZoneLadder.h"
#include "local/server/zones/DarkZoneTeam.h"
#include "local/server/zones/ZoneUnlocks.h"

// The dark zone's buffered commands: quick wins, stage claims, motivated heroes, bought abyssal stages and the
// one-time notices. Prices come from the server's constants and the player's record; rolled rewards are taken only
// within what the server dealt.
namespace Kelvo::Local {

namespace {

using Rewards = std::vector<Engine::Ref<DatabaseReward>>;

// The working copy of the two records a command changes. A handler that returns before Save leaves
// its own changes unwritten, so refusals need no undoing.
struct DarkZoneCommand {
    explicit DarkZoneCommand(EndpointCall& call)
        : record(PlayerRecords::Load<DarkZoneDataRaw>(call, "darkZone")),
          wallet(PlayerRecords::Load<WalletDataRaw>(call, "wallet")) {
        // The day's marker is written at once, so a new day's ladder is kept also when the command is refused.
        if (DarkZoneLadder::StartNewDay(call, *record)) PlayerRecords::Store(call, "darkZone", *record);
    }
    void Save(EndpointCall& call) const {
        PlayerRecords::Store(call, "darkZone", *record);
        PlayerRecords::Store(call, "wallet", *wallet);
    }
    Engine::Ref<DarkZoneDataRaw> record;
    Engine::Ref<WalletDataRaw> wallet;
};

// A dealt reward without a maximum must be met exactly; otherwise both ends of the range count.
// Soft currency dealt as 400 to 600 accepts 400 and 600 but refuses 399 and 601.
bool Within(const DatabaseReward& dealt, const DatabaseReward& rolled) {
    const int32_t least = dealt.maxAmount > 0 ? dealt.minAmount : dealt.amount;
    const int32_t most = dealt.maxAmount > 0 ? dealt.maxAmount : dealt.amount;
    return dealt.IsTheSameType(rolled) && rolled.amount >= least && rolled.amount <= most;
}

/// The rolled rewards are the dealt ones, in any order, each within its least and most.
bool FitsDealt(const Rewards& dealt, const Rewards& rolled) {
    // Equal sizes, with each rolled reward taking a different dealt one, also mean that no dealt
    // reward is left out.
    if (dealt.size() != rolled.size()) return false;
    // Marks dealt rewards already matched, so a reward posted twice cannot count twice against one
    // dealt entry. The first free fit is taken, which is enough for the ladder's missions, as they
    // deal one Soft and one PlayerExperience reward.
    std::vector<bool> used(dealt.size(), false);
    for (const auto& reward : rolled) {
        if (!reward) return false;
        bool matched = false;
        for (size_t i = 0; i < dealt.size() && !matched; ++i)
            if (!used[i] && dealt[i] && Within(*dealt[i], *reward)) used[i] = matched = true;
        if (!matched) return false;
    }
    return true;
}

// Gives none for text that cannot be read, which the caller can tell from a readable but empty
// list.
std::optional<Rewards> ParseRewards(const std::string& text) {
    try {
        return Engine::JsonSerializer::FromText<Rewards>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Credits are saved whatever CreditAll answers; its answer only decides the result code.
bool Grant(EndpointCall& call, const Rewards& rewards) {
    RewardCredits credits(call);
    const bool granted = credits.CreditAll(rewards);
    credits.Save();
    return granted;
}

int QuickWinDarkZone(EndpointCall& call, const Engine::Json& fields) {
    const auto stage = MissionForms::Int(MissionForms::Text(fields, "stageIndex"));
    const auto missionIndex = MissionForms::Int(MissionForms::Text(fields, "missionIndex"));
    const auto rewards = ParseRewards(MissionForms::Text(fields, "rewards"));
    // Malformed requests and a locked mode are refused before DarkZoneCommand is built, since
    // building it can already deal and store a new ladder.
    if (!stage || !missionIndex || !rewards || ZoneUnlocks::IsDarkZoneLocked(call)) return ResultCode::BadRequest;
    DarkZoneCommand command(call);
    auto& record = *command.record;
    DarkZoneMissionRaw* mission = DarkZoneLadder::Mission(record, *stage, *missionIndex);
    // Mission checks both indexes, so the stage can be dereferenced below. RefusePlay applies the
    // same locks as a played mission, including the refusal of a finished one; its reason is
    // dropped here.
    if (!mission || DarkZoneLadder::RefusePlay(record, *stage, *missionIndex)) return ResultCode::BadRequest;
    // The abyssal stages' quick wins are open whatever the regular stages have reached.
    if (!record.isQuickWinUnlocked && !record.stages[static_cast<size_t>(*stage)]->isAbyssal)
        return ResultCode::BadRequest;
    if (!FitsDealt(mission->rewards, *rewards)) {
        Engine::Log::Warning("#LocalServer# refused dark-zone quick-win rewards of player {}", call.playerId);
        return ResultCode::BadRequest;
    }
    // The first quick win is free; later ones are priced by the stage's index.
    const int32_t price =
        record.ftueQuickWinUsed ? DarkZoneRules::PriceAt(DarkZoneLadder::Constant(call, "QuickWinCost"), *stage, 1) : 0;
    if (command.wallet->quickWinTickets < price) return ResultCode::BadRequest;
    // Spend comes after the other checks because it takes the heroes' stamina, which a later
    // refusal would not give back.
    if (DarkZoneTeam::Spend(call, record, *stage, *missionIndex,
                            MissionForms::Texts(MissionForms::Text(fields, "heroIds"))))
        return ResultCode::BadRequest;
    command.wallet->quickWinTickets -= price;
    record.ftueQuickWinUsed = true;
    // The same mark that EndDarkZoneGame sets on a won mission.
    mission->endTime = call.now;
    // Saved before Grant: storing this wallet afterwards would put back the balances loaded at the
    // start, over whatever was credited meanwhile.
    command.Save(call);
    return Grant(call, *rewards) ? ResultCode::Success : ResultCode::BadRequest;
}

int ClaimDarkZoneStage(EndpointCall& call, const Engine::Json& fields) {
    const auto index = MissionForms::Int(MissionForms::Text(fields, "stageId"));
    if (ZoneUnlocks::IsDarkZoneLocked(call)) return ResultCode::BadRequest;
    DarkZoneCommand command(call);
    auto& stages = command.record->stages;
    if (!index || *index < 0 || *index >= static_cast<int32_t>(stages.size())) return ResultCode::BadRequest;
    DarkZoneStageRaw& stage = *stages[static_cast<size_t>(*index)];
    // Each stage pays once, and only when all its missions are completed.
    if (stage.rewardsClaimed || !DarkZoneLadder::IsCompleted(stage)) return ResultCode::BadRequest;
    stage.rewardsClaimed = true;
    // A copy of the list, so the bonus added below does not become part of the stage's own rewards
    // in the record.
    Rewards granted = stage.rewards;
    // Set when the player's first ladder is dealt and cleared here, so only one claim carries the
    // bonus, whichever stage it is for.
    if (command.record->ftueBonus) {
        auto bonus = Engine::New<DatabaseReward>();
        bonus->type = RewardType::DarkZoneToken;
        bonus->amount = DarkZoneLadder::ConstantInt(call, "FTUEDarkZoneTokens", 0);
        granted.push_back(bonus);
        command.record->ftueBonus = false;
    }
    command.Save(call);
    return Grant(call, granted) ? ResultCode::Success : ResultCode::BadRequest;
}

int MotivateDarkZoneHero(EndpointCall& call, const Engine::Json& fields) {
    const std::string heroId = MissionForms::Text(fields, "heroId");
    if (ZoneUnlocks::IsDarkZoneLocked(call)) return ResultCode::BadRequest;
    DarkZoneCommand command(call);
    // Loaded after DarkZoneCommand, because a new day restores and stores every hero's stamina;
    // heroes loaded earlier would write the old values back.
    auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    const auto hero = heroes->heroes.find(heroId);
    // A hero with no stamina used is refused, so no stimpacks are spent for nothing.
    if (hero == heroes->heroes.end() || !hero->second || hero->second->usedDarkZoneStamina == 0)
        return ResultCode::BadRequest;
    // The fallback of -1 tells a missing or unreadable price, which is refused, from a price of 0,
    // which is free.
    const int32_t price = DarkZoneLadder::ConstantInt(call, "StimpackPrice", -1);
    if (price < 0 || command.wallet->darkZoneStimpacks < price) return ResultCode::BadRequest;
    command.wallet->darkZoneStimpacks -= price;
    hero->second->usedDarkZoneStamina = 0;
    PlayerRecords::Store(call, "heroes", *heroes);
    command.Save(call);
    return ResultCode::Success;
}

int PurchaseAbyssalZone(EndpointCall& call, const Engine::Json& fields) {
    const auto index = MissionForms::Int(MissionForms::Text(fields, "stageIndex"));
    if (ZoneUnlocks::IsDarkZoneLocked(call)) return ResultCode::BadRequest;
    DarkZoneCommand command(call);
    auto& stages = command.record->stages;
    if (!index || *index < 0 || *index >= static_cast<int32_t>(stages.size())) return ResultCode::BadRequest;
    DarkZoneStageRaw& stage = *stages[static_cast<size_t>(*index)];
    // The cost was copied into the stage when the ladder was dealt. With 10 regular and 2 abyssal
    // stages, only indexes 10 and 11 can be bought, once each. Buying does not need the stage
    // before to be finished, but RefusePlay still asks for that.
    if (!stage.isAbyssal || stage.abyssalBought || command.wallet->abyssalTickets < stage.abyssalTicketsCost)
        return ResultCode::BadRequest;
    command.wallet->abyssalTickets -= stage.abyssalTicketsCost;
    stage.abyssalBought = true;
    command.Save(call);
    return ResultCode::Success;
}

/// A developer's setting of the player's abyssal-zone tickets: only while the operators' controls are on, since
/// it sets a currency to what the device posts.
int DebugSetAbyssalTickets(EndpointCall& call, const Engine::Json& fields) {
    const auto amount = MissionForms::Int(MissionForms::Text(fields, "amount"));
    if (!call.server.settings().control || !amount || *amount < 0) return ResultCode::BadRequest;
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    // Replaces the balance instead of adding to it; 0 is accepted and empties it.
    wallet->abyssalTickets = *amount;
    PlayerRecords::Store(call, "wallet", *wallet);
    return ResultCode::Success;
}

/// A one-time notice of the record, set once shown.
template <bool DarkZoneDataRaw::* Flag>
int SetShown(EndpointCall& call, const Engine::Json& /*fields*/) {
    // The flag is a template argument, so each notice gets its own function with the signature
    // AddCommand takes. Repeating the command leaves the flag set.
    DarkZoneCommand command(call);
    (*command.record).*Flag = true;
    command.Save(call);
    return ResultCode::Success;
}

// The comma expression runs the registrations in order during static initialisation; the closing
// true only gives the constant its value.
const bool darkZoneCommandsRegistered =
    (ServerEndpoints::AddCommand("quickwindarkzone", QuickWinDarkZone),
     ServerEndpoints::AddCommand("claimdarkzonestage", ClaimDarkZoneStage),
     ServerEndpoints::AddCommand("motivatedarkzonehero", MotivateDarkZoneHero),
     ServerEndpoints::AddCommand("purchaseabyssalzone", PurchaseAbyssalZone),
     ServerEndpoints::AddCommand("debugsetabyssaltickets", DebugSetAbyssalTickets),
     ServerEndpoints::AddCommand("abyssalzonesetseen", SetShown<&DarkZoneDataRaw::abyssalSeen>),
     ServerEndpoints::AddCommand("setabyssalzoneshown", SetShown<&DarkZoneDataRaw::wasAbyssalZoneUnlockShown>),
     ServerEndpoints::AddCommand("setdarkzonequickwinshown", SetShown<&DarkZoneDataRaw::wasQuickWinUnlockShown>), true);

}  // namespace

}  // namespace Kelvo::Local
