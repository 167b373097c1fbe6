#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {

class DatabaseReward;

/// The text forms the game server reads in a form: the same for every command and action of the game.
class CommandText {
public:
    /// Decimal digits, "-" before a negative value, no grouping, whatever the locale.
    static std::string Int(int64_t value) { return std::to_string(value); }
    static std::string Flag(bool value) { return value ? "True" : "False"; }
    /// A compact JSON array of strings.
    static std::string Texts(const std::vector<std::string>& texts);
    /// A compact JSON array of the reward records in their own form.
    static std::string Rewards(const std::vector<Engine::Ref<DatabaseReward>>& rewards);
};

}  // namespace Kelvo
