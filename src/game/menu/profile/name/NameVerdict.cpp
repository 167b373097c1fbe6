/*
 * Turns a candidate name into one verdict and trims the blanks around a name. The checks run in a
 * fixed order and the first that applies decides, so a name with several faults reports only one.
 */
#include "game/menu/profile/name/NameVerdict.h"

#include <regex>

#include "engine/text/Unicode.h"
#include "game/model/data/core/PlayerDetailData.h"

namespace Kelvo {

namespace {

constexpr const char* kBlank = " \t\r\n\v\f";

/// The length in UTF-16 units, as the name's limits count it.
int Utf16Length(const std::string& text) {
    int units = 0;
    // A point above 0xFFFF is a surrogate pair in UTF-16: two letters and one such point make 4
    // units, not 3.
    for (const char32_t point : Engine::Unicode::Decode(text)) units += point > 0xFFFF ? 2 : 1;
    return units;
}

NameVerdict Issue(std::string id, std::string value = {}) { return {std::move(id), std::move(value)}; }

}  // namespace

std::string TrimNameStart(const std::string& text) {
    const size_t first = text.find_first_not_of(kBlank);
    // Text of blanks alone has no first non-blank and becomes empty.
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimNameEnd(const std::string& text) {
    const size_t last = text.find_last_not_of(kBlank);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

NameVerdict NameVerdict::Judge(const PlayerDetailData& profile, const std::string& candidate, bool taken,
                               bool changed) {
    if (changed) return {"ID_NameSuccessFullyChanged", {}, Look::Good, false};
    if (taken) return Issue("ID_NameDuplicate");
    if (profile.AreThereNotAllowedCharacters(candidate)) return Issue("ID_NameInvalidCharacters");
    if (Utf16Length(candidate) < profile.minimumCharacters())
        return Issue("ID_NameNotEnoughCharacters", std::to_string(profile.minimumCharacters()));
    if (std::regex_search(candidate, PlayerDetailData::SPACES_RESTRICTION())) return Issue("ID_NameWrongSpaces");
    // Compared after the rules, so a current name that breaks one reads as that fault instead.
    if (candidate == profile.playerRawName()) return {"ID_NameAlreadyUsingThisName", {}, Look::Same, false};
    return {"ID_TryThisName", {}, Look::Good, true};
}

}  // namespace Kelvo
