/*
 * Turns a reward-set row into reward records, either rolled at random for a number of plays or
 * fixed at the least the row can give. The row's JSON text is parsed into chance tables, each
 * table is rolled or measured for its range, and the amounts above zero become records. No state
 * is kept between calls: the randomness comes from the generator passed in, which every draw
 * advances. Two callers with equal generators therefore agree only while the order and number of
 * draws stay the same, so moving a step in the roll changes every result after it.
 */
#include "game/model/rewards/RewardSetRolls.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/Json.h"
#include "game/model/tables/missions/RewardSets.h"

namespace Kelvo {

namespace {

RewardSetRolls::ChanceTable TableOf(const Engine::Json& list) {
    RewardSetRolls::ChanceTable table;
    for (const Engine::Json& chance : list.items()) table.push_back(static_cast<float>(chance.AsFloat()));
    return table;
}

// Float sums rarely hit 1 exactly: ten entries of 0.1 add up to about 1.0000001, which the
// tolerance of one millionth still accepts.
bool SumsToOne(float sum) {
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(sum), 1.0f), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(1.0f - sum) < tolerance;
}

}  // namespace

std::vector<std::pair<std::string, RewardSetRolls::ChanceTable>> RewardSetRolls::ParseTables(const std::string& text) {
    std::vector<std::pair<std::string, ChanceTable>> tables;
    if (text.empty()) return tables;
    const Engine::Json object = Engine::Json::Parse(text);
    // Text can be valid JSON and still be a list or a number, so the kind is checked before the
    // members are read.
    if (object.kind() != Engine::JsonKind::Object) throw Engine::JsonError("a reward set's tables are no object");
    for (const auto& member : object.members()) tables.emplace_back(member.key, TableOf(member.value));
    return tables;
}

RewardSetRolls::ChanceTable RewardSetRolls::ParseTable(const std::string& text) {
    if (text.empty()) return {};
    const Engine::Json list = Engine::Json::Parse(text);
    if (list.kind() != Engine::JsonKind::Array) throw Engine::JsonError("a chance table is no list");
    return TableOf(list);
}

// With 0, 0.5, 0.5 the sum is 1 and the first positive entry is at position 1, giving 2 to 3. With
// 0.5, 0.25 a quarter is left for winning nothing, giving 0 to 2. An empty table gives 0 to 0.
std::pair<int32_t, int32_t> RewardSetRolls::Range(const ChanceTable& table) {
    int32_t first = -1;
    float sum = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const int32_t position = static_cast<int32_t>(i);
        if (table[i] >= 1.0f) return {position + 1, position + 1};
        if (first < 0 && table[i] > 0) first = position;
        sum += table[i];
    }
    const int32_t max = static_cast<int32_t>(table.size());
    return {SumsToOne(sum) && first >= 0 ? first + 1 : 0, max};
}

// For 0.5, 0.25 an `r` of 0.6 passes the first sum and falls below 0.75, giving 2, while 0.8 falls
// through to 0. The strict comparison keeps a leading entry of 0 from winning when `r` is 0.
int32_t RewardSetRolls::RollOnce(const ChanceTable& table, float r) {
    float sum = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        sum += table[i];
        if (r < sum) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

int32_t RewardSetRolls::Roll(const ChanceTable& table, int32_t count, Engine::Random& random) {
    int32_t total = 0;
    // One number is drawn per play, even for an empty table.
    for (int32_t play = 0; play < count; ++play) total += RollOnce(table, random.value());
    return total;
}

int32_t RewardSetRolls::Between(int32_t min, int32_t max, Engine::Random& random) {
    // A fixed amount returns without drawing, so it leaves the generator where it was.
    if (max <= min) return min;
    // Random::Range's top is exclusive.
    return random.Range(min, max + 1);
}

Engine::Ref<DatabaseReward> RewardSetRolls::Record(RewardType type, int32_t amount, std::string param) {
    auto record = Engine::New<DatabaseReward>();
    record->type = type;
    record->amount = amount;
    record->param = std::move(param);
    return record;
}

std::vector<Engine::Ref<DatabaseReward>> RewardSetRolls::RollRow(const RewardSetsRow& row, int32_t count,
                                                                 Engine::Random& random) {
    std::vector<Engine::Ref<DatabaseReward>> records;
    // The bounds are scaled and drawn once, not once per play: 3 plays of 10 to 20 give one even
    // pick from 30 to 60.
    const int32_t soft = Between(count * row.softMin(), count * row.softMax(), random);
    if (soft > 0) records.push_back(Record(RewardType::Soft, soft));
    const int32_t hard = Between(count * row.hardMin(), count * row.hardMax(), random);
    if (hard > 0) records.push_back(Record(RewardType::Hard, hard));
    if (row.playerXp() > 0) records.push_back(Record(RewardType::PlayerExperience, count * row.playerXp()));
    for (const auto& [id, table] : ParseTables(row.nanobots()))
        if (int32_t amount = Roll(table, count, random); amount >= 1)
            records.push_back(Record(RewardType::NanoBot, amount, id));
    for (const auto& [id, table] : ParseTables(row.cardRewards()))
        if (int32_t amount = Roll(table, count, random); amount >= 1)
            records.push_back(Record(RewardType::Card, amount, id));
    // Rolling an empty table would still draw `count` numbers, so a row without tickets skips the
    // roll altogether.
    if (!row.tickets().empty())
        if (int32_t amount = Roll(ParseTable(row.tickets()), count, random); amount > 0)
            records.push_back(Record(RewardType::QuickWinTicket, amount));
    return records;
}

std::vector<Engine::Ref<DatabaseReward>> RewardSetRolls::MinimumRow(const RewardSetsRow& row) {
    std::vector<Engine::Ref<DatabaseReward>> records;
    // Drops amounts of zero, such as the minimum of a table whose chances leave room for winning
    // nothing.
    auto add = [&records](RewardType type, int32_t amount, std::string param = {}) {
        if (amount > 0) records.push_back(Record(type, amount, std::move(param)));
    };
    add(RewardType::Soft, row.softMin());
    add(RewardType::Hard, row.hardMin());
    add(RewardType::PlayerExperience, row.playerXp());
    for (const auto& [id, table] : ParseTables(row.nanobots())) add(RewardType::NanoBot, Range(table).first, id);
    for (const auto& [id, table] : ParseTables(row.cardRewards())) add(RewardType::Card, Range(table).first, id);
    // Needs no check for empty text: an empty table has a minimum of 0, which `add` drops.
    add(RewardType::QuickWinTicket, Range(ParseTable(row.tickets())).first);
    add(RewardType::Intel, row.intel());
    return records;
}

}  // namespace Kelvo
