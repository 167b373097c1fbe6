#include "local/server/zones/DarkZoneLadder.h"
#include "local/server/zones/DarkZoneStock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>

#include "engine/core/Random.h"
#include "framework/config/ConfigurationBase.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "local/server/GameServer.h"
#include "local/server/heroes/RecordedHeroPower.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/FirstHero.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kDarkZoneDayKey = "darkZoneDay";
constexpr int32_t kMissionsPerStage = 3;
constexpr size_t kTeamSize = 3;
constexpr std::array<const char*, 4> kWeaponClasses = {"Assault", "Sniper", "Shotgun", "LMG"};
constexpr std::array<const char*, 5> kElements = {"Kinetic", "Toxic", "Magnetic", "Nuclear", "Electric"};
/// Campaign maps up to this mission are those of the first round's streets.
constexpr int32_t kDealtCampaignMissions = 40;

Engine::Ref<DatabaseReward> Ranged(RewardType type, int32_t least, int32_t most) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = type;
    reward->amount = least;
    reward->minAmount = least;
    reward->maxAmount = most;
    return reward;
}

Engine::Ref<DatabaseReward> Fixed(RewardType type, int32_t amount) { return Ranged(type, amount, amount); }

/// The power of the player's strongest team of each weapon class: the three strongest unlocked heroes of the class,
/// by the powers the server reckons from the records. A class without such a hero has none.
std::map<std::string, int32_t> BestTeamPowers(EndpointCall& call) {
    std::map<std::string, std::vector<int32_t>> powers;
    const auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    RecordedHeroPower(call.database).Reckon(*heroes);
    for (const HeroesConfigRow& row : PlayerRecords::Rows<HeroesConfigRow>(call, "HeroesConfig")) {
        const auto found = heroes->heroes.find(row.heroId());
        if (found == heroes->heroes.end() || !found->second) continue;
        if (found->second->power > 0 && (row.unlocked() || found->second->isUnlocked()))
            powers[row.heroType()].push_back(found->second->power);
    }
    std::map<std::string, int32_t> best;
    for (auto& [heroClass, list] : powers) {
        std::sort(list.begin(), list.end(), std::greater<>());
        if (list.size() > kTeamSize) list.resize(kTeamSize);
        best[heroClass] = std::accumulate(list.begin(), list.end(), 0);
    }
    return best;
}

/// The campaign missions of a weapon class that the ladder deals from.
std::vector<int32_t> MissionsOfClass(const std::vector<MissionsConfigRow>& rows, const std::string& weaponClass) {
    std::vector<int32_t> ids;
    for (const MissionsConfigRow& row : rows)
        if (row.missionId() <= kDealtCampaignMissions && row.heroType() == weaponClass) ids.push_back(row.missionId());
    return ids;
}

class LadderDealer {
public:
    LadderDealer(EndpointCall& call, uint32_t seed) : m_Random(seed) {
        m_Rows = PlayerRecords::Rows<MissionsConfigRow>(call, "MissionsConfig");
        m_SoftBase = static_cast<float>(DarkZoneLadder::ConstantInt(call, "SoftCurrencyBase", 500));
        m_SoftStageMult = DarkZoneLadder::ConstantFloat(call, "SoftCurrencyStageMult", 1.0f);
        m_TokenReward = DarkZoneLadder::ConstantInt(call, "DarkZoneTokenReward", 10);
        m_FirstClass = PlayerRecords::Cell(call, "HeroesConfig", kFirstHero, "heroType");
        m_BestPowers = BestTeamPowers(call);
        if (m_FirstClass.empty()) m_FirstClass = kWeaponClasses[0];
        m_Classes = FieldedClasses();
    }

    Engine::Ref<DarkZoneStageRaw> Stage(int32_t index, bool abyssal, bool tutorial) {
        auto stage = Engine::New<DarkZoneStageRaw>();
        // The first stage is played with the class of the hero every new player has.
        const std::string weaponClass = index == 0 ? m_FirstClass : m_Classes[Pick(m_Classes.size())];
        stage->leaderWeaponType = weaponClass;
        // A stage asks for the power of the player's best team of its class, which the tiers raise stage by stage;
        // without a hero of the class it asks for none.
        const auto best = m_BestPowers.find(weaponClass);
        stage->teamMaxPower = best == m_BestPowers.end() ? 0 : best->second;
        stage->isTutorial = tutorial;
        stage->isAbyssal = abyssal;
        std::vector<int32_t> maps = MissionsOfClass(m_Rows, weaponClass);
        if (maps.empty()) maps = MissionsOfClass(m_Rows, kWeaponClasses[0]);
        for (int32_t m = 0; m < kMissionsPerStage; ++m) stage->missions.push_back(Mission(index, maps));
        stage->rewards.push_back(Fixed(RewardType::DarkZoneToken, m_TokenReward * (index + 1)));
        return stage;
    }

private:
    size_t Pick(size_t count) { return static_cast<size_t>(m_Random.Range(0, static_cast<int>(count))); }

    /// The weapon classes the later stages are dealt from: those the player has a hero of, since a stage of any
    /// other class could be neither filled nor asked a power. Without any such hero every class is dealt.
    std::vector<std::string> FieldedClasses() const {
        std::vector<std::string> classes;
        for (const char* weaponClass : kWeaponClasses)
            if (m_BestPowers.count(weaponClass)) classes.emplace_back(weaponClass);
        if (classes.empty()) classes.assign(kWeaponClasses.begin(), kWeaponClasses.end());
        return classes;
    }

    Engine::Ref<DarkZoneMissionRaw> Mission(int32_t stageIndex, const std::vector<int32_t>& maps) {
        auto mission = Engine::New<DarkZoneMissionRaw>();
        mission->missionId = maps.empty() ? 1 : maps[Pick(maps.size())];
        const size_t first = Pick(kElements.size());
        const size_t second = (first + 1 + Pick(kElements.size() - 1)) % kElements.size();
        mission->elements[kElements[first]] = 0.6f;
        mission->elements[kElements[second]] = 0.4f;
        const float soft = m_SoftBase * std::pow(m_SoftStageMult, static_cast<float>(stageIndex));
        mission->rewards.push_back(
            Ranged(RewardType::Soft, static_cast<int32_t>(soft * 0.8f), static_cast<int32_t>(soft * 1.2f)));
        mission->rewards.push_back(Fixed(RewardType::PlayerExperience, 20 + 5 * stageIndex));
        return mission;
    }

    Engine::Random m_Random;
    std::vector<MissionsConfigRow> m_Rows;
    float m_SoftBase = 500;
    float m_SoftStageMult = 1;
    int32_t m_TokenReward = 10;
    std::string m_FirstClass;
    std::map<std::string, int32_t> m_BestPowers;
    std::vector<std::string> m_Classes;
};

/// Whether the call falls on a later local day than the last ladder's. A clock set back (an operator's, or a
/// server restarted on its own clock) keeps the ladder: only a day that comes deals a new one.
bool IsLaterDay(EndpointCall& call) {
    const int64_t today = (call.now + PlayerClock::UtcOffsetOf(call)) / PlayerClock::kDay;
    const auto stored = PlayerSections::Read(call.database, call.playerId, kDarkZoneDayKey);
    const Engine::Json* day = stored ? stored->Find("day") : nullptr;
    if (day && day->IsNumber() && day->AsInt() >= today) return false;
    Engine::Json marker = Engine::Json::Object();
    marker["day"] = today;
    PlayerSections::Write(call.database, call.playerId, kDarkZoneDayKey, marker);
    return true;
}

}  // namespace

std::string DarkZoneLadder::Constant(EndpointCall& call, const std::string& id) {
    return PlayerRecords::Cell(call, "DarkZoneConstants", id, "value");
}

int32_t DarkZoneLadder::ConstantInt(EndpointCall& call, const std::string& id, int32_t fallback) {
    return MissionForms::Int(Constant(call, id)).value_or(fallback);
}

float DarkZoneLadder::ConstantFloat(EndpointCall& call, const std::string& id, float fallback) {
    try {
        return Tarnwick::Core::ConfigurationBase::serializationCulture().ParseFloat(Constant(call, id));
    } catch (const std::exception&) {
        return fallback;
    }
}

void DarkZoneLadder::Deal(EndpointCall& call, DarkZoneDataRaw& record) {
    const bool first = record.stages.empty() && record.resetsPurchased == 0 && !record.ftueQuickWinUsed;
    // The ladder is the player's own for the day and the count of refreshes; the server's rolls stay untouched.
    const std::string key = call.playerId + ":" + std::to_string(call.now / PlayerClock::kDay) + ":" +
                            std::to_string(record.resetsPurchased);
    LadderDealer dealer(call, static_cast<uint32_t>(std::hash<std::string>{}(key)));
    record.stages.clear();
    const int32_t regular = std::max(1, ConstantInt(call, "Stages", 10));
    const int32_t abyssal = std::max(0, ConstantInt(call, "AbyssalZoneStages", 0));
    const int32_t ticketCost = ConstantInt(call, "AbyssalTicketCost", 1);
    for (int32_t i = 0; i < regular + abyssal; ++i) {
        auto stage = dealer.Stage(i, i >= regular, first && i == 0);
        if (stage->isAbyssal) stage->abyssalTicketsCost = ticketCost;
        record.stages.push_back(std::move(stage));
    }
    // The last regular stage also gives a ticket to the abyssal zone behind it.
    if (abyssal > 0)
        record.stages[static_cast<size_t>(regular - 1)]->rewards.push_back(Fixed(RewardType::AbyssalZoneTicket, 1));
    if (record.powerTier < 1) record.powerTier = 1;
    if (first) record.ftueBonus = true;
}

void DarkZoneLadder::RestoreStamina(EndpointCall& call) {
    auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    for (auto& [id, hero] : heroes->heroes)
        if (hero) hero->usedDarkZoneStamina = 0;
    PlayerRecords::Store(call, "heroes", *heroes);
}

bool DarkZoneLadder::StartNewDay(EndpointCall& call, DarkZoneDataRaw& record) {
    if (!IsLaterDay(call)) {
        // A ladder dealt before the store kept slots gets the day's slots at once.
        if (!record.slots.empty() || record.stages.empty()) return false;
        record.slots = DarkZoneStock::Slots();
        return true;
    }
    Deal(call, record);
    record.slots = DarkZoneStock::Slots();
    record.resetsPurchased = 0;
    record.restockCount = 0;
    record.adCount = 0;
    record.bucksAdCount = 0;
    RestoreStamina(call);
    return true;
}

DarkZoneMissionRaw* DarkZoneLadder::Mission(DarkZoneDataRaw& record, int32_t stageIndex, int32_t missionIndex) {
    if (stageIndex < 0 || stageIndex >= static_cast<int32_t>(record.stages.size())) return nullptr;
    const auto& stage = record.stages[static_cast<size_t>(stageIndex)];
    if (!stage || missionIndex < 0 || missionIndex >= static_cast<int32_t>(stage->missions.size())) return nullptr;
    return stage->missions[static_cast<size_t>(missionIndex)].get();
}

bool DarkZoneLadder::IsCompleted(const DarkZoneStageRaw& stage) {
    return !stage.missions.empty() &&
           std::all_of(stage.missions.begin(), stage.missions.end(),
                       [](const auto& mission) { return mission && mission->isCompleted(); });
}

std::optional<std::string> DarkZoneLadder::RefusePlay(const DarkZoneDataRaw& record, int32_t stageIndex,
                                                      int32_t missionIndex) {
    auto& stages = record.stages;
    if (stageIndex < 0 || stageIndex >= static_cast<int32_t>(stages.size()) || !stages[stageIndex])
        return "no such stage";
    const DarkZoneStageRaw& stage = *stages[static_cast<size_t>(stageIndex)];
    if (missionIndex < 0 || missionIndex >= static_cast<int32_t>(stage.missions.size())) return "no such mission";
    if (stage.isAbyssal && !stage.abyssalBought) return "the abyssal stage is not bought";
    if (stage.missions[static_cast<size_t>(missionIndex)]->isCompleted()) return "the mission is finished";
    if (missionIndex > 0) {
        if (!stage.missions[static_cast<size_t>(missionIndex - 1)]->isCompleted()) return "the mission is locked";
    } else if (stageIndex > 0) {
        const auto& previous = stages[static_cast<size_t>(stageIndex - 1)];
        if (!previous || previous->missions.empty() || !previous->missions.back()->isCompleted())
            return "the stage is locked";
    }
    return std::nullopt;
}

}  // namespace Kelvo::Local
