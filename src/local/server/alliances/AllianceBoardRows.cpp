/*
 * Builds leaderboard rows for alliances in two ways: one is drawn from fixed lists of words,
 * emblems and countries, the other is copied from an alliance's JSON record. No state is kept
 * here; a drawn row only advances the caller's random generator. Both ways take the id as given
 * and leave the points to the caller.
 */
#include "local/server/alliances/AllianceBoardRows.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Kelvo::Local {

namespace {

constexpr std::array<const char*, 12> kFirstWords{"Iron",  "Crimson", "Silent", "Grim",  "Ashen", "Frost",
                                                  "Rogue", "Hollow",  "Storm",  "Amber", "Feral", "Pale"};
constexpr std::array<const char*, 12> kSecondWords{"Wolves", "Sentinels", "Ravens",  "Reapers", "Vanguard", "Hounds",
                                                   "Watch",  "Legion",    "Hunters", "Embers",  "Marshals", "Spears"};
/// The emblems every game has.
constexpr int32_t kEmblems = 8;
constexpr std::array<const char*, 8> kCountries{"us", "de", "fr", "br", "gb", "es", "it", "pl"};

template <size_t N>
const char* Pick(std::mt19937& random, const std::array<const char*, N>& words) {
    // The distribution includes both ends, so the top is N - 1: twelve words give the indexes 0 to
    // 11.
    return words[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

std::string Tag(const std::string& first, const std::string& second) {
    // "Iron" and "Wolves" give "IRWO".
    std::string tag = first.substr(0, 2) + second.substr(0, 2);
    for (char& c : tag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tag;
}

/// The emblem's number; 1 for a text that is no small whole number.
int32_t EmblemOf(const std::string& icon) {
    // At most five digits keeps std::stoi from throwing: "7" gives 7, while "-3" and "123456" give
    // 1.
    const bool number =
        !icon.empty() && icon.size() < 6 &&
        std::all_of(icon.begin(), icon.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return number ? std::stoi(icon) : 1;
}

}  // namespace

AllianceLeaderBoardItemDataRaw AllianceBoardRows::Rival(std::mt19937& random, const std::string& allianceId) {
    AllianceLeaderBoardItemDataRaw row;
    // The order of the draws matters: a generator in the same state yields the same rival only
    // while words, emblem and country are drawn in this sequence.
    const std::string first = Pick(random, kFirstWords);
    const std::string second = Pick(random, kSecondWords);
    row.allianceId = allianceId;
    row.name = first + " " + second;
    row.tag = Tag(first, second);
    row.emblem = std::uniform_int_distribution<int32_t>(1, kEmblems)(random);
    row.country = Pick(random, kCountries);
    return row;
}

AllianceLeaderBoardItemDataRaw AllianceBoardRows::FromRecord(const Engine::Json& alliance,
                                                             const std::string& allianceId) {
    AllianceLeaderBoardItemDataRaw row;
    row.allianceId = allianceId;
    // A missing key or a value that is no string reads as empty text, which for the icon ends as
    // emblem 1.
    const auto text = [&](const char* key) {
        const Engine::Json* value = alliance.Find(key);
        return value && value->kind() == Engine::JsonKind::String ? value->AsString() : std::string();
    };
    row.name = text("name");
    row.tag = text("tag");
    row.country = text("country");
    row.emblem = EmblemOf(text("icon"));
    return row;
}

}  // namespace Kelvo::Local
