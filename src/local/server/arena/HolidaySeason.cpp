#include "local/server/arena/HolidaySeason.h"

#include <array>

#include "local/server/arena/ArenaBoardKind.h"
#include "local/server/arena/ArenaDay.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

struct Theme {
    const char* name;
    int32_t startMonth, startDay, endMonth, endDay;
    std::vector<std::string> heroes;
};

// A season that ends in an earlier month than it starts runs over the new year.
const std::array<Theme, 2> kThemes = {{
    {"Winter", 12, 14, 1, 11, {"Gray", "Nolan", "Frost", "Sable", "Tess", "Ashe", "Ivo", "Luter", "Bram", "Quill"}},
    {"Spring", 3, 20, 4, 17, {"Gray", "Nolan", "Mira", "Lyra", "Kara", "Penelope", "Juno", "Wren", "Orrin", "Rook"}},
}};

/// Unix seconds of midnight at the start of a civil date (proleptic Gregorian, UTC).
int64_t SecondsOf(int64_t year, int32_t month, int32_t day) {
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return (era * 146097 + dayOfEra - 719468) * ArenaBoardKind::kSecondsPerDay;
}

int64_t YearOf(int64_t now) {
    int64_t year = 1970 + now / (365 * ArenaBoardKind::kSecondsPerDay + ArenaBoardKind::kSecondsPerDay / 4);
    while (SecondsOf(year, 1, 1) > now) --year;
    while (SecondsOf(year + 1, 1, 1) <= now) ++year;
    return year;
}

std::optional<HolidaySeason> SeasonStartingIn(const Theme& theme, int64_t year, int64_t now) {
    const bool wraps = theme.endMonth < theme.startMonth;
    HolidaySeason season;
    season.start = SecondsOf(year, theme.startMonth, theme.startDay);
    season.end = SecondsOf(wraps ? year + 1 : year, theme.endMonth, theme.endDay);
    if (now < season.start || now >= season.end) return {};
    season.theme = theme.name;
    season.id = "holidayarena-" + season.theme + "-" + std::to_string(year);
    season.allowedHeroes = theme.heroes;
    return season;
}

}  // namespace

std::optional<HolidaySeason> HolidaySeason::At(int64_t now) {
    const int64_t year = YearOf(now);
    for (const Theme& theme : kThemes)
        for (int64_t startYear : {year, year - 1})
            if (auto season = SeasonStartingIn(theme, startYear, now)) return season;
    return {};
}

HolidayArena::HolidayArenaDefinitionDataRaw HolidaySeason::Definition(EndpointCall& call) const {
    HolidayArena::HolidayArenaDefinitionDataRaw definition;
    definition.id = id;
    definition.startTimestamp = start;
    definition.endTimestamp = end;
    definition.theme = theme;
    definition.bracketLevels = ArenaBoardKind::Holiday().BracketLevels(call.database);
    definition.allowedHeroes = allowedHeroes;
    definition.brackets = Brackets(call);
    return definition;
}

std::vector<Engine::Ref<ArenaBracketDataRaw>> HolidaySeason::Brackets(EndpointCall& call) {
    const size_t count = ArenaBoardKind::Holiday().BracketLevels(call.database).size() + 1;
    std::vector<Engine::Ref<ArenaBracketDataRaw>> brackets;
    for (size_t i = 0; i < count; ++i)
        brackets.push_back(ArenaDay::Bracket(static_cast<int32_t>(i), ArenaBoardKind::Holiday()));
    return brackets;
}

bool HolidaySeason::StartNewSeason(EndpointCall& call, HolidayArena::HolidayArenaPlayerDataRaw& record) {
    const ArenaBoardKind& kind = ArenaBoardKind::Holiday();
    const auto run = PlayerSections::Read(call.database, call.playerId, kind.runSection);
    const Engine::Json* id = run ? run->Find("arenaId") : nullptr;
    if (!id || id->IsNull() || id->AsString().empty() || id->AsString() == kind.ArenaId(call.now)) return false;
    ArenaDay::PayRanks(call, kind, id->AsString(), Brackets(call));
    record.reachedWave = 0;
    record.timeToFinishLastWave = 0;
    record.bossDamage = 0;
    record.timeToReachMaxCheckPoint = 0;
    record.attempts = 0;
    // A new season starts with the free entries full.
    record.freeEntries = Engine::New<TimeRechargingCurrency>();
    record.freeEntries->amount = 1;
    PlayerSections::Write(call.database, call.playerId, kind.runSection, Engine::Json::Object());
    return true;
}

}  // namespace Kelvo::Local
