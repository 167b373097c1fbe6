#include <algorithm>

#include "engine/core/Log.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/progression/HeroAssemblyOperationDataRaw.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/operations/HeroAssemblyPlan.h"
#include "local/server/operations/OperationPlan.h"
#include "local/server/players/PlayerSections.h"

// "heroAssemblyData": the hero-assembly operation, dealt at the first read. "claimfactionreward" pays a gauge's gold
// once the player holds enough unlocked heroes of its element, by the server's own count;
// "claimheroassemblygrandreward" pays the chosen element's hero cards once every gauge was claimed; "heroassemblyshown"
// remembers that the player saw it. Each pays once, also when it comes again, and only while the operation runs.
namespace Kelvo::Local {

namespace {

constexpr const char* kHeroAssemblySection = "heroAssemblyData";
using Definition = HeroAssemblyOperationDataRaw::ElementDefinition;

int RefuseClaim(const char* endpoint, const std::string& why) {
    Engine::Log::Warning("#LocalServer# refused {}: {}", endpoint, why);
    return ResultCode::BadRequest;
}

Engine::Json StartingHeroAssembly(const EndpointCall&) {
    HeroAssemblyOperationDataRaw record;
    return RecordJson(record);
}

/// Deals the operation once, to a player who never had one.
bool DealOnce(EndpointCall& call, HeroAssemblyOperationDataRaw& record) {
    if (!record.elementDefinitions.empty()) return false;
    const auto operation = HeroAssemblyPlan::NewOperation(call);
    if (operation->elementDefinitions.empty()) return false;
    record = *operation;
    return true;
}

/// Running, or ended so lately that a claim the player made before the end may still be on its way.
bool Running(const EndpointCall& call, const HeroAssemblyOperationDataRaw& record) {
    return !record.elementDefinitions.empty() && OperationPlan::TakesCommands(call, record.endTime);
}

Definition* NamedGauge(HeroAssemblyOperationDataRaw& record, const std::string& name) {
    const ElementType element = ConfigParsing::GetDamageType(name, false);
    const auto found = record.elementDefinitions.find(element);
    return found == record.elementDefinitions.end() ? nullptr : found->second.get();
}

int ClaimGauge(EndpointCall& call, const Engine::Json& fields) {
    constexpr const char* endpoint = "claimfactionreward";
    auto record = PlayerRecords::Load<HeroAssemblyOperationDataRaw>(call, kHeroAssemblySection);
    const std::string name = MissionForms::Text(fields, "element");
    Definition* gauge = NamedGauge(*record, name);
    if (!gauge) return RefuseClaim(endpoint, "no gauge " + name);
    if (gauge->claimed) return ResultCode::Success;
    if (!Running(call, *record)) return RefuseClaim(endpoint, "the operation ended");
    if (HeroAssemblyPlan::UnlockedHeroes(call, ConfigParsing::GetDamageType(name, false)) < gauge->heroesRequired)
        return RefuseClaim(endpoint, "the gauge of " + name + " is not full");
    // All or nothing: gold that cannot be granted leaves the gauge unclaimed.
    RewardCredits credits(call);
    if (record->elementReward && !credits.Credit(*record->elementReward))
        return RefuseClaim(endpoint, "the gauge's reward cannot be granted");
    gauge->claimed = true;
    const bool allClaimed =
        std::ranges::all_of(record->elementDefinitions, [](const auto& e) { return e.second->claimed; });
    if (allClaimed) record->endTime = 0;
    PlayerRecords::Store(call, kHeroAssemblySection, *record);
    credits.Save();
    return ResultCode::Success;
}

int ClaimGrandReward(EndpointCall& call) {
    constexpr const char* endpoint = "claimheroassemblygrandreward";
    auto record = PlayerRecords::Load<HeroAssemblyOperationDataRaw>(call, kHeroAssemblySection);
    if (record->grandRewardClaimed) return ResultCode::Success;
    Definition* gauge = NamedGauge(*record, call.Field("element"));
    if (!gauge) return RefuseClaim(endpoint, "no gauge " + call.Field("element"));
    const bool allClaimed =
        std::ranges::all_of(record->elementDefinitions, [](const auto& e) { return e.second->claimed; });
    if (!allClaimed) return RefuseClaim(endpoint, "a gauge is not claimed");
    auto cards = Engine::New<DatabaseReward>();
    cards->type = RewardType::Card;
    cards->param = gauge->heroId;
    cards->amount = record->grandRewardCardAmount;
    RewardCredits credits(call);
    if (!credits.Credit(*cards)) return RefuseClaim(endpoint, "cards not granted");
    record->grandRewardClaimed = true;
    PlayerRecords::Store(call, kHeroAssemblySection, *record);
    credits.Save();
    call.reply["rewards"] = RecordJson(std::vector<Engine::Ref<DatabaseReward>>{cards});
    return ResultCode::Success;
}

int Shown(EndpointCall& call, const Engine::Json&) {
    auto record = PlayerRecords::Load<HeroAssemblyOperationDataRaw>(call, kHeroAssemblySection);
    if (record->wasSeen) return ResultCode::Success;
    record->wasSeen = true;
    PlayerRecords::Store(call, kHeroAssemblySection, *record);
    return ResultCode::Success;
}

const AmendedSection<HeroAssemblyOperationDataRaw> heroAssemblySection("heroAssemblyData", StartingHeroAssembly,
                                                                       DealOnce);
const bool heroAssemblyCommands = (ServerEndpoints::AddCommand("claimfactionreward", ClaimGauge),
                                   ServerEndpoints::AddCommand("heroassemblyshown", Shown), true);
const EndpointRegistration claimGrandReward("claimheroassemblygrandreward", ClaimGrandReward);

}  // namespace

}  // namespace Kelvo::Local
