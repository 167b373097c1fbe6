#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/alliance/TitanConstantsConfig.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/config/ServerTables.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/raids/RaidBook.h"
#include "local/server/store/AllOrNothing.h"
#include "local/server/titans/TitanBook.h"
#include "local/server/versus/VersusRules.h"

// "submitintel", "createtitangame" and "endtitangame", and the commands that claim a titan's reward, mark its
// spawn as seen and restore a hero's titan stamina. The server decides each: the intel a submission hands in, the
// stamina a fight takes, the hearts a fight can break (never more than the titan has left, once per fight) and
// the reward a finished titan left, paid once since the claim takes it away.
namespace Kelvo::Local {

namespace {

constexpr size_t kTeamSize = 3;
/// Each heart a fight breaks pays this share of the titan's base rewards at once.
constexpr int32_t kFightPercentPerHeart = 5;

int Refuse(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

int32_t Constant(EndpointCall& call, TitanConstantsConfig::Ids id, int32_t fallback) {
    const auto row = ServerTables(call.database).Row<TitanConstantsConfig>(id);
    return row ? static_cast<int32_t>(row->value()) : fallback;
}

int RarityOf(const EndpointCall& call, std::string_view field) {
    return MissionForms::Int(call.Field(field)).value_or(-1);
}

/// The reply members that carry the titans as they stand: the alliance and the player's own record.
void AnswerTitans(EndpointCall& call, TitanBook& book) {
    book.Save();
    call.reply["alliance"] = AllianceMembership::CurrentAlliance(call);
    call.reply["alliancePlayerData"] = AllianceMembership::PlayerRecord(call);
}

int SubmitIntel(EndpointCall& call) {
    RaidBook::BeginDay(call);
    auto book = TitanBook::Open(call);
    if (!book) return Refuse(call, "the player is in no alliance");
    const int rarity = RarityOf(call, "index");
    Alliances::TitanDataRaw* titan = book->Titan(rarity);
    if (!titan) return Refuse(call, "no such titan");
    if (!TitanBook::IsOpen(*titan)) return Refuse(call, "the titan is not gathering intel");
    if (!book->Reached(*titan)) return Refuse(call, "the alliance is too low");
    const int32_t intel = titan->definition->submitIntel;
    if (MissionForms::Int(call.Field("intel")) != intel) return Refuse(call, "not the titan's submission");
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (wallet->intel < intel) return Refuse(call, "not enough intel");
    wallet->intel -= intel;
    PlayerRecords::Store(call, "wallet", *wallet);
    TitanBook::EditPlayer(call, call.playerId, [&](Alliances::PlayerTitansDataRaw& titans) {
        auto& own = TitanBook::PlayerTitan(titans, rarity);
        // Intel of an earlier cycle is no part of this one.
        if (titan->firstSubmitTime == 0 || own.submittedTime < titan->firstSubmitTime) own.intel = 0;
        own.intel += intel;
        own.submittedTime = call.now;
    });
    book->AddIntel(rarity, call.playerId, intel);
    AnswerTitans(call, *book);
    return ResultCode::Success;
}

bool IsTeam(const std::vector<std::string>& heroIds) {
    const std::set<std::string> distinct(heroIds.begin(), heroIds.end());
    return !heroIds.empty() && heroIds.size() <= kTeamSize && distinct.size() == heroIds.size();
}

int CreateTitanGame(EndpointCall& call) {
    RaidBook::BeginDay(call);
    auto book = TitanBook::Open(call);
    if (!book) return Refuse(call, "the player is in no alliance");
    const int rarity = RarityOf(call, "titanIndex");
    Alliances::TitanDataRaw* titan = book->Titan(rarity);
    if (!titan || !book->IsAlive(*titan)) return Refuse(call, "the titan is not out");
    if (!book->Reached(*titan)) return Refuse(call, "the alliance is too low");
    const std::vector<std::string> heroIds = MissionForms::Texts(call.Field("heroIds"));
    if (!IsTeam(heroIds)) return Refuse(call, "a team is one to three different heroes");
    const int32_t stamina = Constant(call, TitanConstantsConfig::Ids::HeroStamina, 3);
    auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    // The heroes a player starts with count as owned, as in every mode.
    const std::set<std::string> owned = VersusRules(call).OwnedHeroes(*heroes);
    for (const std::string& id : heroIds) {
        const auto found = heroes->heroes.find(id);
        if (found == heroes->heroes.end() || !found->second || !owned.count(id))
            return Refuse(call, "the player lacks a hero of the team");
        if (found->second->raidStatus == RaidStatus::OnRaid) return Refuse(call, "a hero of the team is on a raid");
        if (found->second->usedTitanStamina >= stamina) return Refuse(call, "a hero of the team is scared");
    }
    for (const std::string& id : heroIds) heroes->heroes.at(id)->usedTitanStamina += 1;
    PlayerRecords::Store(call, "heroes", *heroes);
    TitanBook::StartFight(call, {book->allianceId(), rarity, titan->spawnedTime, call.now});
    book->Save();
    return ResultCode::Success;
}

/// The fight's own pay for the hearts it broke, granted now; gives the reply's rewards, none when they cannot be
/// granted.
std::optional<Engine::Json> PayFight(EndpointCall& call, TitanBook& book, int rarity, int32_t hearts) {
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    if (hearts > 0)
        for (const auto& reward : book.BaseRewards(rarity))
            if (reward)
                rewards.push_back(DatabaseReward::GetPercentReward(
                    *reward, static_cast<float>(hearts) * static_cast<float>(kFightPercentPerHeart) / 100.0f));
    RewardCredits credits(call);
    if (!credits.CreditAll(RewardCredits::InCreditOrder(rewards))) return std::nullopt;
    credits.Save();
    return Engine::JsonSerializer::Write(rewards);
}

/// A fight that crossed the player's midnight brings the new day's player data, which holds its rewards already.
void AnswerDayChange(EndpointCall& call, const TitanFight& fight) {
    const bool dayChanged = PlayerClock::NextMidnight(fight.started, PlayerClock::UtcOffsetOf(call)) <= call.now;
    call.reply["midnightPassed"] = dayChanged;
    if (!dayChanged) return;
    Engine::Json data = Engine::Json::Object();
    data["playerId"] = call.playerId;
    ServerEndpoints::FillSections(call, data);
    if (const Engine::Json* time = data.Find("time")) call.reply["timeData"] = *time;
    call.reply["playerData"] = std::move(data);
}

int EndTitanGame(EndpointCall& call) {
    RaidBook::BeginDay(call);
    // The fight ends, and its hearts count, only with its pay granted.
    AllOrNothing grant(call.database);
    // The book is opened while the fight still holds off the escape of a titan whose time ran out meanwhile.
    auto book = TitanBook::Open(call);
    const auto fight = TitanBook::TakeFight(call);
    if (!fight) return Refuse(call, "no titan fight was started, or it has ended");
    const int32_t hearts = std::clamp(MissionForms::Int(call.Field("destroyedHearts")).value_or(0), 0,
                                      TitanBook::HeartsOneFightBreaks(call, fight->rarity));
    Alliances::TitanDataRaw* titan = book ? book->Titan(fight->rarity) : nullptr;
    int32_t counted = 0;
    // Hearts count only against the spawn the fight began on, in the alliance the player fought for.
    if (titan && book->allianceId() == fight->alliance && titan->spawnedTime == fight->spawned) {
        const int64_t spawned = titan->spawnedTime;
        counted = book->BreakHearts(fight->rarity, call.playerId, hearts);
        TitanBook::EditPlayer(call, call.playerId, [&](Alliances::PlayerTitansDataRaw& titans) {
            auto& own = TitanBook::PlayerTitan(titans, fight->rarity);
            if (own.foughtTime < spawned) own.hearts = 0;
            own.hearts += counted;
            own.foughtTime = call.now;
        });
    }
    auto paid = book ? PayFight(call, *book, fight->rarity, counted) : std::optional(Engine::Json::Array());
    if (!paid) return Refuse(call, "the fight's rewards cannot be granted");
    call.reply["rewards"] = std::move(*paid);
    if (book) AnswerTitans(call, *book);
    AnswerDayChange(call, *fight);
    grant.Keep();
    return ResultCode::Success;
}

/// Pays the share the game shows and grants: the fallen titan's when one is pending, else the escaped one's. The
/// other share stays pending, to be claimed next.
int ClaimTitanReward(EndpointCall& call, const Engine::Json& fields) {
    const int rarity = MissionForms::Int(MissionForms::Text(fields, "titanIndex")).value_or(-1);
    AllOrNothing grant(call.database);
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    TitanBook::EditPlayer(call, call.playerId, [&](Alliances::PlayerTitansDataRaw& titans) {
        const auto found = titans.titans.find(rarity);
        if (found == titans.titans.end() || !found->second) return;
        auto& pending = found->second->titanReward ? found->second->titanReward : found->second->titanFailedReward;
        if (!pending) return;
        rewards = pending->playerRewards;
        pending = nullptr;
    });
    RewardCredits credits(call);
    if (!credits.CreditAll(RewardCredits::InCreditOrder(rewards))) return ResultCode::BadRequest;
    credits.Save();
    grant.Keep();
    return ResultCode::Success;
}

int SeeSpawnedTitan(EndpointCall& call, const Engine::Json& fields) {
    const int rarity = MissionForms::Int(MissionForms::Text(fields, "titanIndex")).value_or(-1);
    if (rarity < 0) return ResultCode::BadRequest;
    TitanBook::EditPlayer(call, call.playerId, [&](Alliances::PlayerTitansDataRaw& titans) {
        TitanBook::PlayerTitan(titans, rarity).spawnedSeenTimestamp = call.now;
    });
    return ResultCode::Success;
}

/// A scared hero fights again for the table's price in titan stimulation packs.
int MotivateTitanHero(EndpointCall& call, const Engine::Json& fields) {
    RaidBook::BeginDay(call);
    auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    const auto found = heroes->heroes.find(MissionForms::Text(fields, "heroId"));
    if (found == heroes->heroes.end() || !found->second) return ResultCode::BadRequest;
    // A rested hero has nothing to restore, and is not charged for it.
    if (found->second->usedTitanStamina <= 0) return ResultCode::BadRequest;
    const int32_t price = Constant(call, TitanConstantsConfig::Ids::StimpackPrice, 15);
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (wallet->titanStimpacks < price) return ResultCode::BadRequest;
    wallet->titanStimpacks -= price;
    found->second->usedTitanStamina = 0;
    PlayerRecords::Store(call, "wallet", *wallet);
    PlayerRecords::Store(call, "heroes", *heroes);
    return ResultCode::Success;
}

const EndpointRegistration submitIntel("submitintel", SubmitIntel);
const EndpointRegistration createTitanGame("createtitangame", CreateTitanGame);
const EndpointRegistration endTitanGame("endtitangame", EndTitanGame);
const bool g_TitanCommands = (ServerEndpoints::AddCommand("claimtitanreward", ClaimTitanReward),
                              ServerEndpoints::AddCommand("titanspawnednotification", SeeSpawnedTitan),
                              ServerEndpoints::AddCommand("motivatetitanhero", MotivateTitanHero), true);
/// A player-data reply carries the alliance's titans as they stand now.
const bool g_TitanPart = (ServerEndpoints::AddReplyPart([](EndpointCall& call) { TitanBook::Settle(call); }), true);

}  // namespace

}  // namespace Kelvo::Local
