#include "local/server/alliances/AllianceTeam.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "local/server/config/ServerTables.h"
#include "local/server/heroes/RecordedHeroPower.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

/// The heroes a member's card shows.
constexpr size_t kShownHeroes = 3;

/// A generated player's strength grows with its level, spread over a team of three, so that the strongest of a list
/// is believable and a member's card shows heroes.
AllianceTeam GeneratedTeam(const Engine::Json& record) {
    static constexpr std::array<std::pair<const char*, int>, kShownHeroes> kTeam{
        {{"Nolan", 45}, {"Gray", 35}, {"Mira", 20}}};
    AllianceTeam team;
    const Engine::Json* level = record.Find("playerLevel");
    const int64_t levelNumber = level ? level->AsInt() + 1 : 1;
    team.power = levelNumber * 850;
    Engine::Json shown = Engine::Json::Object();
    int64_t left = team.power;
    for (size_t i = 0; i < kTeam.size(); ++i) {
        const auto& [id, share] = kTeam[i];
        HeroDataRaw hero;
        hero.levelIndex = static_cast<int32_t>(levelNumber - 1);
        // The last hero takes what the shares' rounding left, so the heroes add up to the member's power.
        const int64_t power = i + 1 == kTeam.size() ? left : team.power * share / 100;
        left -= power;
        hero.power = static_cast<int32_t>(power);
        hero.unlockedBackwardsComp = true;
        shown[id] = RecordJson(hero);
    }
    team.heroes = Engine::Json::Object();
    team.heroes["heroes"] = std::move(shown);
    return team;
}

/// The heroes every player owns from the start, whose records need not say so: the client counts them as unlocked.
std::set<std::string> StartingHeroes(GameDatabase& database) {
    std::set<std::string> owned;
    if (const auto config = ServerTables(database).Get<HeroesConfig>("HeroesConfig"))
        for (const auto& row : config->rows)
            if (row && row->unlocked()) owned.insert(row->heroId());
    return owned;
}

AllianceTeam PlayerTeam(GameDatabase& database, const std::string& playerId, const std::set<std::string>& starting) {
    HeroesDataRaw heroes;
    if (auto stored = PlayerSections::Read(database, playerId, "heroes"))
        Engine::JsonSerializer::ReadInto(*stored, heroes);
    RecordedHeroPower(database).Reckon(heroes);
    std::vector<std::pair<std::string, Engine::Ref<HeroDataRaw>>> unlocked;
    AllianceTeam team;
    team.heroes = Engine::Json::Object();
    for (const auto& [id, hero] : heroes.heroes) {
        if (!hero || (!hero->isUnlocked() && !starting.contains(id))) continue;
        team.power += std::max<int64_t>(hero->power, 0);
        unlocked.emplace_back(id, hero);
    }
    // The strongest first, and a card holds only the first few.
    std::sort(unlocked.begin(), unlocked.end(), [](const auto& a, const auto& b) {
        return a.second->power != b.second->power ? a.second->power > b.second->power : a.first < b.first;
    });
    if (unlocked.size() > kShownHeroes) unlocked.resize(kShownHeroes);
    Engine::Json shown = Engine::Json::Object();
    for (const auto& [id, hero] : unlocked) shown[id] = RecordJson(*hero);
    team.heroes["heroes"] = std::move(shown);
    return team;
}

}  // namespace

AllianceTeam AllianceTeam::Of(GameDatabase& database, const AllianceMember& member) {
    return member.generated.empty() ? PlayerTeam(database, member.playerId, StartingHeroes(database))
                                    : GeneratedTeam(Engine::Json::Parse(member.generated));
}

int64_t AllianceTeam::PlayerPower(GameDatabase& database, const std::string& playerId) {
    return PlayerTeam(database, playerId, StartingHeroes(database)).power;
}

int64_t AllianceTeam::PowerOf(GameDatabase& database, const std::vector<AllianceMember>& members) {
    const std::set<std::string> starting = StartingHeroes(database);
    int64_t power = 0;
    for (const AllianceMember& member : members)
        power += member.generated.empty() ? PlayerTeam(database, member.playerId, starting).power
                                          : GeneratedTeam(Engine::Json::Parse(member.generated)).power;
    return power;
}

void AllianceTeam::GiveStartingHeroes(GameDatabase& database, const std::string& playerId, int32_t levelIndex) {
    HeroesDataRaw heroes;
    for (const std::string& id : StartingHeroes(database)) {
        auto hero = Engine::New<HeroDataRaw>();
        hero->levelIndex = levelIndex;
        heroes.heroes[id] = hero;
    }
    PlayerSections::Write(database, playerId, "heroes", RecordJson(heroes));
}

}  // namespace Kelvo::Local
