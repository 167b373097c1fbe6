#include "game/analytics/AnalyticsEventFormating.h"

#include <algorithm>

#include <cctype>

#include "engine/core/Time.h"
#include "game/model/heroes/Hero.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/RaidSlot.h"

namespace Kelvo::AnalyticsEventFormating {

namespace {

constexpr size_t kFpsChunkLimit = 100;

std::string RewardFormat(RewardType type, const std::string& param, int32_t amount) {
    return GetStructureFormat(
        {{"type", Engine::Json(Engine::TypeOf<RewardType>().EnumName(static_cast<int64_t>(type)))},
         {"reward_id", Engine::Json(param.empty() ? std::string("null") : param)},
         {"amount", Engine::Json(amount)}});
}

template <class List, class Read>
AnalyticPairs RewardPairs(const List& rewards, Read read) {
    AnalyticPairs pairs;
    for (const auto& reward : rewards)
        if (reward) pairs.emplace_back("reward" + std::to_string(pairs.size() + 1), read(*reward));
    return pairs;
}

}  // namespace

std::string GetStructureFormat(const std::vector<std::pair<std::string, Engine::Json>>& pairs) {
    Engine::Json members = Engine::Json::Object();
    for (const auto& [name, value] : pairs) members[name] = value;
    Engine::Json structure = Engine::Json::Array();
    structure.Add(std::move(members));
    return structure.Dump();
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

std::string RewardKeyFormat(const std::string& key) {
    size_t at = 0;
    while (at < key.size()) {
        size_t letters = at;
        while (letters < key.size() && std::isalpha(static_cast<unsigned char>(key[letters]))) ++letters;
        size_t digits = letters;
        while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits]))) ++digits;
        if (letters > at && digits > letters)
            return key.substr(at, letters - at) + "_" + key.substr(letters, digits - letters);
        at = letters > at ? letters : at + 1;
    }
    return "_";
}

std::string RewardValueFormat(const AnalyticValue& value) {
    const std::string text = value.Text();
    return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
}

AnalyticPairs GetFpsFormattedData(const std::vector<int32_t>& samples) {
    AnalyticPairs chunks;
    Engine::Json chunk = Engine::Json::Array();
    size_t width = 2;
    const auto emit = [&] {
        chunks.emplace_back("fps" + std::to_string(chunks.size() + 1), chunk.Dump());
        chunk = Engine::Json::Array();
        width = 2;
    };
    for (const int32_t sample : samples) {
        const size_t digits = std::to_string(sample).size();
        if (digits + 1 + width >= kFpsChunkLimit) emit();
        chunk.Add(sample);
        width += digits + 1;
    }
    if (!chunk.items().empty()) emit();
    return chunks;
}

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

std::string GetRaidFormat(const Raid& raid) {
    std::string id = raid.raidNameId();
    for (size_t at = id.find("ID_"); at != std::string::npos; at = id.find("ID_", at)) id.erase(at, 3);
    std::string slots;
    for (const auto& slot : raid.heroSlots()) {
        if (!slot) continue;
        const auto type = slot->type();
        slots += type == RaidSlot::RaidSlotType::Any ? 'E' : type == RaidSlot::RaidSlotType::Hero ? 'H' : 'M';
    }
    return GetStructureFormat({{"id", Engine::Json(id)},
                               {"slots", Engine::Json(slots)},
                               {"duration", Engine::Json(static_cast<int64_t>(raid.duration() / 3600))}});
}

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

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return text;
}

}  // namespace Kelvo::AnalyticsEventFormating
