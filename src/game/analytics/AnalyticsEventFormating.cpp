/*
 * Turns missions, heroes, rewards, raids and counters into JSON texts that each go into one
 * analytics parameter. Most formatters list their members as name and value pairs and pass them
 * through GetStructureFormat, which wraps a single object in an array by way of
 * GetRepeatStructureFormat. Rewards take two steps: GetRewardsFormattedData makes numbered pairs,
 * and RewardKeyFormat and RewardValueFormat later reshape each pair's key and value. The functions
 * keep no state between calls.
 */
#include "game/analytics/AnalyticsEventFormating.h"

#include <algorithm>

#include <cctype>

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "game/model/heroes/Hero.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/RaidSlot.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"

namespace Kelvo::AnalyticsEventFormating {

namespace {

constexpr size_t kFpsChunkLimit = 100;
constexpr size_t kMissionStructureLimit = 80;

/// A mission's number, or its decimal text.
Engine::Json Number(int32_t value, bool stringOnly) {
    return stringOnly ? Engine::Json(std::to_string(value)) : Engine::Json(value);
}

// Uses the text "null", not a JSON null, so a structure without its mission keeps the same
// members, each holding a text.
StructurePairs NullMembers(std::initializer_list<const char*> names) {
    StructurePairs members;
    for (const char* name : names) members.emplace_back(name, Engine::Json("null"));
    return members;
}

Engine::Json StructureObject(const StructurePairs& pairs) {
    Engine::Json members = Engine::Json::Object();
    for (const auto& [name, value] : pairs) members[name] = value;
    return members;
}

std::string RewardFormat(RewardType type, const std::string& param, int32_t amount) {
    return GetStructureFormat(
        {{"type", Engine::Json(Engine::TypeOf<RewardType>().EnumName(static_cast<int64_t>(type)))},
         {"reward_id", Engine::Json(param.empty() ? std::string("null") : param)},
         {"amount", Engine::Json(amount)}});
}

// Empty references are skipped and the number comes from the pairs made so far, so the keys have
// no gaps: when the second of three rewards is empty, the result is reward1 and reward2.
template <class List, class Read>
AnalyticPairs RewardPairs(const List& rewards, Read read) {
    AnalyticPairs pairs;
    for (const auto& reward : rewards)
        if (reward) pairs.emplace_back("reward" + std::to_string(pairs.size() + 1), read(*reward));
    return pairs;
}

}  // namespace

std::string GetStructureFormat(const StructurePairs& pairs) { return GetRepeatStructureFormat({pairs}); }

std::string GetRepeatStructureFormat(const std::vector<StructurePairs>& structures) {
    Engine::Json list = Engine::Json::Array();
    for (const auto& pairs : structures) list.Add(StructureObject(pairs));
    return list.Dump();
}

std::string MissionTypeName(const IMission& mission) {
    std::string name = Engine::Types::Of(typeid(mission)).fullName;
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

std::string GetStructureFormat(const CampaignMission* mission, bool stringOnly) {
    if (!mission)
        return GetStructureFormat(NullMembers({"difficulty", "world", "district", "mission", "mission_type"}));
    const bool hard = mission->activeDifficulty() == MissionManagerData::Difficulty::Hard;
    StructurePairs members = {{"difficulty", Engine::Json(hard ? "Hard" : "Normal")},
                              {"world", Number(mission->worldNumber(), stringOnly)},
                              {"district", Number(mission->districtNumber(), stringOnly)},
                              {"mission", Number(mission->missionNumber(), stringOnly)}};
    // Measures the array text with the first four members alone, brackets included. For
    // [{"difficulty":"Normal","world":3,"district":2,"mission":5}] that is 60, which leaves 20
    // characters, so the 21-character name Kelvo.CampaignMission would lose its last letter. The
    // mission_type key and its quotes are not counted.
    const size_t length = GetStructureFormat(members).size();
    const std::string type = MissionTypeName(*mission);
    // Without this test a length above the limit would make the unsigned subtraction wrap around
    // to a huge count, and the name would go in uncut.
    members.emplace_back("mission_type", length >= kMissionStructureLimit
                                             ? std::string()
                                             : type.substr(0, kMissionStructureLimit - length));
    return GetStructureFormat(members);
}

std::string GetStructureFormat(const DailyOpMission* mission, bool stringOnly) {
    if (!mission) return GetStructureFormat(NullMembers({"element", "level", "type"}));
    return GetStructureFormat(
        {{"element", Engine::Json(Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(mission->element())))},
         {"level", Number(mission->dailyOpNumber(), stringOnly)},
         {"type", Engine::Json(MissionTypeName(*mission))}});
}

std::string GetStructureFormat(const DarkZoneMission* mission, bool stringOnly) {
    if (!mission) return GetStructureFormat(NullMembers({"id", "stage"}));
    return GetStructureFormat(
        {{"id", Number(mission->missionNumber(), stringOnly)}, {"stage", Number(mission->stageNumber(), stringOnly)}});
}

std::string GetStructureFormat(Hero& hero) {
    return GetStructureFormat({{"name", Engine::Json(hero.heroId())}, {"power", Engine::Json(hero.totalPower())}});
}

AnalyticPairs GetRewardsFormattedData(const std::vector<Engine::Ref<GameReward>>& rewards) {
    return RewardPairs(
        rewards, [](const GameReward& reward) { return RewardFormat(reward.type(), reward.param(), reward.amount()); });
}

AnalyticPairs GetRewardsFormattedData(const std::vector<Engine::Ref<DatabaseReward>>& rewards) {
    return RewardPairs(
        rewards, [](const DatabaseReward& reward) { return RewardFormat(reward.type, reward.param, reward.amount); });
}

// Looks for the first letters directly followed by digits and drops whatever surrounds them. In
// a-b7 the run a has no digits, the dash is stepped over, and b7 gives b_7.
std::string RewardKeyFormat(const std::string& key) {
    size_t at = 0;
    while (at < key.size()) {
        size_t letters = at;
        while (letters < key.size() && std::isalpha(static_cast<unsigned char>(key[letters]))) ++letters;
        size_t digits = letters;
        while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits]))) ++digits;
        if (letters > at && digits > letters)
            return key.substr(at, letters - at) + "_" + key.substr(letters, digits - letters);
        // A run of letters without digits is skipped whole and any other character by one, so the
        // position always grows and the loop ends.
        at = letters > at ? letters : at + 1;
    }
    return "_";
}

// Relies on the value being an array of one object, as GetStructureFormat writes it:
// [{"amount":5}] gives {"amount":5}. A text shorter than two characters gives an empty one.
std::string RewardValueFormat(const AnalyticValue& value) {
    const std::string text = value.Text();
    return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
}

AnalyticPairs GetFpsFormattedData(const std::vector<int32_t>& samples) {
    AnalyticPairs chunks;
    Engine::Json chunk = Engine::Json::Array();
    // Starts at 2 for the brackets; each sample then adds its digits and one for a comma.
    size_t width = 2;
    const auto emit = [&] {
        chunks.emplace_back("fps" + std::to_string(chunks.size() + 1), chunk.Dump());
        chunk = Engine::Json::Array();
        width = 2;
    };
    for (const int32_t sample : samples) {
        const size_t digits = std::to_string(sample).size();
        // Closes the chunk before the sample that would bring the count to 100. After 32 two-digit
        // samples the width is 2 + 32 * 3 = 98, and 3 more would pass the limit, so the 33rd opens
        // the next chunk.
        if (digits + 1 + width >= kFpsChunkLimit) emit();
        chunk.Add(sample);
        width += digits + 1;
    }
    // Adds the last, partly filled chunk; without samples there is none and the result is empty.
    if (!chunk.items().empty()) emit();
    return chunks;
}

// Empty heroes are left out before the comparison with the leader, so an empty leader matches
// nobody and each entry says "False".
std::string GetRepeatStructureFormat(const std::vector<Engine::Ref<Hero>>& heroes, const Engine::Ref<Hero>& leader) {
    Engine::Json list = Engine::Json::Array();
    for (const auto& hero : heroes) {
        if (!hero) continue;
        Engine::Json entry = Engine::Json::Object();
        entry["leader"] = hero == leader ? "True" : "False";
        entry["name"] = hero->analyticId();
        entry["power"] = hero->totalPower();
        list.Add(std::move(entry));
    }
    return list.Dump();
}

std::string GetAbilitiesUsedFormattedData(const std::vector<std::pair<Engine::Ref<Hero>, int32_t>>& uses) {
    std::vector<StructurePairs> entries;
    for (const auto& [hero, count] : uses)
        if (hero) entries.push_back({{"name", Engine::Json(hero->analyticId())}, {"used", Engine::Json(count)}});
    return GetRepeatStructureFormat(entries);
}

// Goes straight through StructureObject, so the text is a bare object without the array brackets
// that GetStructureFormat adds.
std::string GetSuccessReloadFormat(int32_t good, int32_t perfect) {
    return StructureObject({{"good", Engine::Json(good)}, {"perfect", Engine::Json(perfect)}}).Dump();
}

std::string GetFailedReloadFormat(int32_t pressed, int32_t notPressed) {
    return StructureObject({{"pressed", Engine::Json(pressed)}, {"not_pressed", Engine::Json(notPressed)}}).Dump();
}

std::string GetArenaRule(const ArenaMissionBase::Snapshot& mission) {
    return GetStructureFormat({{"class", Engine::Json(static_cast<int32_t>(mission.leaderWeaponType))},
                               {"element", Engine::Json(static_cast<int32_t>(mission.element))},
                               {"faction", Engine::Json(static_cast<int32_t>(mission.faction))}});
}

std::string GetArenaMissionID(const ArenaMissionBase::Snapshot& mission, const ArenaSnapshot& data) {
    const std::vector<std::pair<std::string, Engine::Json>> members{
        {"type", Engine::Json(static_cast<int32_t>(mission.missionTargetType))},
        {"start_checkpoint", Engine::Json(data.startWave)},
        {"mission", Engine::Json(mission.missionName)},
        {"scene", Engine::Json(mission.levelName)},
        {"scene_mission", Engine::Json(mission.levelMissionNumber)}};
    std::string text = "[\n  {\n";
    // Dump writes the names and values as JSON, so only line breaks, indentation and commas are
    // added here; the last member gets no comma.
    for (size_t i = 0; i < members.size(); ++i)
        text += "    " + Engine::Json(members[i].first).Dump() + ": " + members[i].second.Dump() +
                (i + 1 < members.size() ? ",\n" : "\n");
    return text + "  }\n]";
}

std::string GetRaidFormat(const Raid& raid) {
    std::string id = raid.raidNameId();
    for (size_t at = id.find("ID_"); at != std::string::npos; at = id.find("ID_", at)) id.erase(at, 3);
    std::string slots;
    for (const auto& slot : raid.heroSlots()) {
        if (!slot) continue;
        const auto type = slot->type();
        // Only Any and Hero have a letter of their own; a slot type added later would be reported
        // as M.
        slots += type == RaidSlot::RaidSlotType::Any ? 'E' : type == RaidSlot::RaidSlotType::Hero ? 'H' : 'M';
    }
    return GetStructureFormat({{"id", Engine::Json(id)},
                               {"slots", Engine::Json(slots)},
                               {"duration", Engine::Json(static_cast<int64_t>(raid.duration() / 3600))}});
}

// Numbers by place in the list, unlike the rewards, so gaps are kept: with the second of three
// raids already started, the keys end in 1 and 3.
AnalyticPairs GetRaidsStructureFormat(const std::vector<Engine::Ref<Raid>>& raids, const std::string& prefix) {
    AnalyticPairs pairs;
    for (size_t index = 0; index < raids.size(); ++index)
        if (raids[index] && raids[index]->state() == Raid::State::NotStarted)
            pairs.emplace_back(prefix + std::to_string(index + 1), GetRaidFormat(*raids[index]));
    return pairs;
}

std::string GetItemId(const std::string& param, int32_t amount) {
    return GetStructureFormat({{"id", Engine::Json(param)}, {"amount", Engine::Json(amount)}});
}

int32_t ResponseTime(float startTime) {
    return static_cast<int32_t>((Engine::Time::unscaledTime() - static_cast<double>(startTime)) * 1000.0);
}

// Changes only A to Z and passes other bytes through, so UTF-8 sequences stay intact and no locale
// is consulted.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return text;
}

}  // namespace Kelvo::AnalyticsEventFormating
