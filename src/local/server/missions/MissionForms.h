#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace Kelvo::Local {

/// Reads the text values of a request's form or of a buffered command's fields, as the game writes them.
class MissionForms {
public:
    /// A whole number in decimal; none for anything else, or one beyond 32 bits.
    static std::optional<int32_t> Int(std::string_view text);
    static bool Flag(std::string_view text) { return text == "True" || text == "true" || text == "1"; }
    /// A field of a command's fields; empty when absent or not text.
    static std::string Text(const Engine::Json& fields, std::string_view name);
    /// A JSON array of texts; empty when the text is not one.
    static std::vector<std::string> Texts(const std::string& text);
    /// A JSON value; null when the text does not read.
    static Engine::Json Parse(const std::string& text);
    /// Merges a win's challenges (each "completed" or "isSuccess") into the stored flags, 1 for one done: a
    /// challenge keeps the best outcome of every win.
    static void MergeChallenges(std::vector<int32_t>& stored, const Engine::Json& challenges);
};

}  // namespace Kelvo::Local
