/*
 * Turns request text into numbers, lists and challenge flags, answering malformed text with an
 * empty or null value instead of an exception, so callers need no error handling of their own.
 */
#include "local/server/missions/MissionForms.h"

#include <charconv>

namespace Kelvo::Local {

std::optional<int32_t> MissionForms::Int(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parser stops at the first character that does not fit, so the end is compared too: "12"
    // and "-5" read, while "12a", "+5" and " 5" give none.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string MissionForms::Text(const Engine::Json& fields, std::string_view name) {
    const Engine::Json* value = fields.kind() == Engine::JsonKind::Object ? fields.Find(name) : nullptr;
    return value && value->kind() == Engine::JsonKind::String ? value->AsString() : std::string();
}

std::vector<std::string> MissionForms::Texts(const std::string& text) {
    std::vector<std::string> texts;
    const Engine::Json array = Parse(text);
    if (array.kind() != Engine::JsonKind::Array) return texts;
    // Entries that are not text are skipped: ["a", 3, "b"] gives a and b.
    for (const Engine::Json& entry : array.items())
        if (entry.kind() == Engine::JsonKind::String) texts.push_back(entry.AsString());
    return texts;
}

Engine::Json MissionForms::Parse(const std::string& text) {
    try {
        return Engine::Json::Parse(text);
    } catch (const std::exception&) {
        return Engine::Json();
    }
}

// Flags are only ever set, never cleared, and the list grows but does not shrink. Stored {1, 0}
// merged with three challenges of which only the second was done becomes {1, 1, 0}.
void MissionForms::MergeChallenges(std::vector<int32_t>& stored, const Engine::Json& challenges) {
    if (challenges.kind() != Engine::JsonKind::Array) return;
    if (stored.size() < challenges.size()) stored.resize(challenges.size(), 0);
    for (size_t i = 0; i < challenges.size(); ++i) {
        const Engine::Json* done = challenges[i].Find("completed", true);
        const Engine::Json* success = challenges[i].Find("isSuccess", true);
        const bool reached = (done && done->kind() == Engine::JsonKind::Bool && done->AsBool()) ||
                             (success && success->kind() == Engine::JsonKind::Bool && success->AsBool());
        if (reached) stored[i] = 1;
    }
}

}  // namespace Kelvo::Local
