/*
 * Fills a server that has no generated alliances with four ready-made ones. EnsureSome looks for
 * one row marked as generated and otherwise runs Found on each entry of the sample table, which
 * stores the alliance, adds its members and posts their chat lines. Members and chat authors are
 * built from the same index, so player ids, names and levels agree between roster and chat.
 */
#include "local/server/alliances/GeneratedAlliances.h"

#include <array>

#include "local/server/GameServer.h"
#include "local/server/alliances/AllianceMembership.h"

namespace Kelvo::Local {

namespace {

// The position in members decides a person's rank, level and hero, and lines[i] is spoken by
// members[i], so there can be no more lines than members.
struct Sample {
    const char* name;
    const char* tag;
    const char* country;
    const char* icon;
    bool autoJoin;
    const char* message;
    std::array<const char*, 4> members;
    std::array<const char*, 3> lines;
};

constexpr std::array<Sample, 4> kSamples{{
    {"Iron Wardens",
     "IRWD",
     "us",
     "3",
     true,
     "Daily players welcome. We clear titans together.",
     {"Harlan Voss", "Mei Okada", "Tomas Brenner", "Ada Quill"},
     {"Morning, wardens!", "Titan is up in an hour, save your stamina.", "Anyone need a hand with mission 12?"}},
    {"Night Shift",
     "NGHT",
     "de",
     "7",
     true,
     "Late-night runners. No pressure, just fun.",
     {"Lukas Stein", "Rosa Maier", "Jens Ott", "Ilse Frey"},
     {"Back from the dark zone, what a run.", "Nice one!", "Who is online for the raid?"}},
    {"Last Light",
     "LSTL",
     "fr",
     "12",
     false,
     "Active players only, apply with 5000 power.",
     {"Camille Roux", "Yanis Petit", "Lea Martin", "Hugo Blanc"},
     {"Welcome to the new members.", "Remember to claim the level rewards.", "Good luck today, all."}},
    {"Dust Runners",
     "DSTR",
     "br",
     "5",
     true,
     "Relaxed alliance, everyone can join.",
     {"Bruno Lima", "Ana Souza", "Caio Reis", "Lia Costa"},
     {"Hey everyone", "Grinding the campaign today.", "See you at the titan."}},
}};

Engine::Json GeneratedMember(const char* name, int index) {
    static constexpr std::array<const char*, 4> kHeroes{"Gray", "Mira", "Nolan", "Gray"};
    // How long ago each was last seen: one plays now, the others an hour, a day and four days ago.
    static constexpr std::array<int64_t, 4> kAwaySeconds{20, 5400, 90000, 350000};
    Engine::Json record = Engine::Json::Object();
    record["playerName"] = name;
    // Counted from zero: the first member has 8, which chat shows as 9 and AllianceTeam turns into
    // 9 * 850 = 7650 power.
    record["playerLevel"] = static_cast<int64_t>(8 + index * 5);
    record["iconHeroId"] = kHeroes[index % kHeroes.size()];
    record["playerVIPLevel"] = static_cast<int64_t>(index % 3);
    record["awaySeconds"] = kAwaySeconds[static_cast<size_t>(index) % kAwaySeconds.size()];
    return record;
}

void Found(EndpointCall& call, AllianceRoster& roster, const Sample& sample) {
    const std::string id = AllianceRoster::NewId();
    Engine::Json alliance = Engine::Json::Object();
    alliance["id"] = id;
    alliance["name"] = sample.name;
    // Starting at 1 uses up the free first rename, so ChangeName asks its full price from the
    // start; the message counter below does the same for ChangeMessage.
    alliance["nameChanges"] = static_cast<int64_t>(1);
    alliance["tag"] = sample.tag;
    alliance["lvls"] = Engine::Json::Object();
    // Levels are keyed by their number as text. ReachedLevel takes the highest key, so these
    // alliances count as level 1.
    alliance["lvls"]["1"] = call.now - 86400 * 30;
    alliance["xp"] = static_cast<int64_t>(0);
    alliance["icon"] = sample.icon;
    alliance["country"] = sample.country;
    alliance["recruitMessage"] = sample.message;
    alliance["recruitMessageChanges"] = static_cast<int64_t>(1);
    alliance["autoJoin"] = sample.autoJoin;
    alliance["autoJoinThreshold"] = static_cast<int64_t>(0);
    alliance["autoKick"] = false;
    alliance["autoKickDays"] = static_cast<int64_t>(14);
    roster.Store(alliance, true);
    for (int i = 0; i < static_cast<int>(sample.members.size()); ++i) {
        // Drops the first two characters of the alliance id: an id of ab123 would give g123-0 for
        // the first member. The chat loop below rebuilds the same string, so the two must change
        // together.
        const std::string player = "g" + id.substr(2) + "-" + std::to_string(i);
        const int rank = i == 0 ? AllianceRank::Leader : i == 1 ? AllianceRank::Officer : AllianceRank::Member;
        // The dumped record must not be empty, since AllianceTeam and AllianceTaskBook tell a
        // generated member by that text.
        roster.AddMember(id, AllianceMember{player, rank, call.now - 86400 * (10 - i),
                                            GeneratedMember(sample.members[i], i).Dump()});
    }
    for (int i = 0; i < static_cast<int>(sample.lines.size()); ++i) {
        const Engine::Json author = GeneratedMember(sample.members[i], i);
        Engine::Json data = Engine::Json::Object();
        data["text"] = sample.lines[i];
        data["name"] = author.Find("playerName")->AsString();
        data["l"] = std::to_string(author.Find("playerLevel")->AsInt() + 1);
        data["vl"] = std::to_string(author.Find("playerVIPLevel")->AsInt());
        data["i"] = author.Find("iconHeroId")->AsString();
        data["r"] = std::to_string(i == 0 ? AllianceRank::Leader : AllianceRank::Member);
        call.server.chat().PostInside(call.database, id, "g" + id.substr(2) + "-" + std::to_string(i), data);
    }
}

}  // namespace

void GeneratedAlliances::EnsureSome(EndpointCall& call, AllianceRoster& roster) {
    // A single generated alliance is enough to stop here, so a partly filled set is not topped up.
    if (call.database.Single("SELECT id FROM alliances WHERE generated = 1 LIMIT 1")) return;
    for (const Sample& sample : kSamples) Found(call, roster, sample);
}

}  // namespace Kelvo::Local
