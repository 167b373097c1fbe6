#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

class RewardSetsRow;

/// The chance tables of the reward-set table and the rolls over them, shared by the client's quick play and the
/// server. A chance table's entry i is the chance of i + 1 units; what the entries leave to 1 is the chance of none.
class RewardSetRolls {
public:
    using ChanceTable = std::vector<float>;
    /// The entries of a JSON object of chance tables, in the object's order; none for empty text. Text of the
    /// wrong form throws `Engine::JsonError`.
    static std::vector<std::pair<std::string, ChanceTable>> ParseTables(const std::string& text);
    /// One chance table; empty for empty text.
    static ChanceTable ParseTable(const std::string& text);

    /// The displayed range of a table: an entry of 1 or more fixes it; otherwise up to the table's length, from the
    /// first possible amount when the chances sum to 1, else from 0.
    static std::pair<int32_t, int32_t> Range(const ChanceTable& table);
    /// Units won in one play: the position + 1 of the first entry where the running sum passes `r`, or 0.
    static int32_t RollOnce(const ChanceTable& table, float r);
    static int32_t Roll(const ChanceTable& table, int32_t count, Engine::Random& random);
    /// The concrete rewards of `count` plays of a row, in the order the server and client both use.
    static std::vector<Engine::Ref<DatabaseReward>> RollRow(const RewardSetsRow& row, int32_t count,
                                                            Engine::Random& random);
    /// Each reward of a row at the least it can give, in the roll's order; kinds that may give nothing are left out.
    /// These are the amounts a reward shown as its minimum grants.
    static std::vector<Engine::Ref<DatabaseReward>> MinimumRow(const RewardSetsRow& row);
    /// A uniform whole number from `min` to `max`, both included.
    static int32_t Between(int32_t min, int32_t max, Engine::Random& random);

    static Engine::Ref<DatabaseReward> Record(RewardType type, int32_t amount, std::string param = {});
};

}  // namespace Kelvo
