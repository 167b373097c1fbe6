#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Unicode.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The result codes of the alliance endpoints.
namespace AllianceCode {
constexpr int AlreadyInAlliance = 4100;
constexpr int NotInAlliance = 4103;
constexpr int RankTooLow = 4104;
constexpr int BadInput = 4105;
constexpr int Full = 4110;
constexpr int NotAMember = 4112;
constexpr int RequestsLocked = 4114;
constexpr int TooManyOfficers = 4122;
constexpr int TooManyDeputies = 4123;
constexpr int NameTaken = 4133;
constexpr int JoinedElsewhere = 4145;
}  // namespace AllianceCode

/// How the alliance endpoints read their forms.
namespace AllianceForm {

/// Characters of a UTF-8 text; -1 for text that is not UTF-8.
inline int Length(const std::string& text) {
    const std::u32string decoded = Engine::Unicode::Decode(text);
    return Engine::Unicode::Encode(decoded) == text ? static_cast<int>(decoded.size()) : -1;
}

/// A field that is a whole number and nothing else.
inline std::optional<int> Number(const EndpointCall& call, std::string_view field) {
    try {
        size_t used = 0;
        const std::string text = call.Field(field);
        const int value = std::stoi(text, &used);
        return used == text.size() ? std::optional<int>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace AllianceForm

}  // namespace Kelvo::Local
