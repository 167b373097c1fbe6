/*
 * Works out which holiday season applies at a moment and closes a player's earlier one. Seasons
 * are not stored whole: each is rebuilt from a theme and a start time, taken from the yearly
 * calendar in kThemes or from the row that Open writes to holiday_arena_opened. Running tries that
 * row before the calendar, Announced adds a look back over the past week, and StartNewSeason uses
 * both the player's last run and the announced season to decide whether old ranks are paid now.
 */
#include "local/server/arena/HolidaySeason.h"

#include <algorithm>
#include <array>

#include "local/server/arena/ArenaBoardKind.h"
#include "local/server/arena/ArenaDay.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

// The end date is exclusive: Spring stops at midnight as 17 April begins, so 16 April is its last
// day.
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
    // January and February count as the last months of the year before, which puts the leap day at
    // the end of the counted year.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1 January 1970 the era is 4 and the day within it 135080, so 584388 + 135080 - 719468
    // gives 0.
    return (era * 146097 + dayOfEra - 719468) * ArenaBoardKind::kSecondsPerDay;
}

int64_t YearOf(int64_t now) {
    // An average year of 365.25 days gives only an estimate, which the loops correct: exactly 365
    // days after the epoch it still says 1970, and the second loop moves on to 1971.
    int64_t year = 1970 + now / (365 * ArenaBoardKind::kSecondsPerDay + ArenaBoardKind::kSecondsPerDay / 4);
    while (SecondsOf(year, 1, 1) > now) --year;
    while (SecondsOf(year + 1, 1, 1) <= now) ++year;
    return year;
}

/// The theme's season that starts at `start`, lasting as long as its dates do.
HolidaySeason SeasonOf(const Theme& theme, int64_t start) {
    const int64_t year = YearOf(start);
    const bool wraps = theme.endMonth < theme.startMonth;
    // The length comes from the theme's own dates, whatever day the season really starts on;
    // Winter, from 14 December to 11 January, lasts 28 days.
    const int64_t length = SecondsOf(wraps ? year + 1 : year, theme.endMonth, theme.endDay) -
                           SecondsOf(year, theme.startMonth, theme.startDay);
    HolidaySeason season;
    season.start = start;
    season.end = start + length;
    season.theme = theme.name;
    // The year is the one the season starts in, so Winter keeps its id over the new year;
    // StartNewSeason tells seasons apart by this id.
    season.id = "holidayarena-" + season.theme + "-" + std::to_string(year);
    season.allowedHeroes = theme.heroes;
    return season;
}

std::optional<HolidaySeason> SeasonStartingIn(const Theme& theme, int64_t year, int64_t now) {
    HolidaySeason season = SeasonOf(theme, SecondsOf(year, theme.startMonth, theme.startDay));
    if (now < season.start || now >= season.end) return {};
    return season;
}

void CreateTable(GameDatabase& database) {
    database.Execute("CREATE TABLE IF NOT EXISTS holiday_arena_opened (theme TEXT NOT NULL, start INTEGER NOT NULL)",
                     {});
}

}  // namespace

std::optional<HolidaySeason> HolidaySeason::At(int64_t now) {
    // The year before is tried too, because a Winter running on 5 January began in the previous
    // December.
    const int64_t year = YearOf(now);
    for (const Theme& theme : kThemes)
        for (int64_t startYear : {year, year - 1})
            if (auto season = SeasonStartingIn(theme, startYear, now)) return season;
    return {};
}

std::optional<HolidaySeason> HolidaySeason::Running(EndpointCall& call) {
    CreateTable(call.database);
    const auto rows = call.database.Query("SELECT theme, start FROM holiday_arena_opened", {});
    for (const auto& cells : rows)
        for (const Theme& theme : kThemes)
            if (cells[0] && *cells[0] == theme.name && cells[1]) {
                HolidaySeason season = SeasonOf(theme, std::stoll(*cells[1]));
                if (call.now >= season.start && call.now < season.end) return season;
            }
    return At(call.now);
}

std::optional<HolidaySeason> HolidaySeason::Announced(EndpointCall& call) {
    if (auto running = Running(call)) return running;
    // Going back a day at a time finds a season that ended less than seven days ago: at noon on 13
    // January the third step lands on 10 January, inside Winter.
    for (int64_t back = ArenaBoardKind::kSecondsPerDay; back <= 7 * ArenaBoardKind::kSecondsPerDay;
         back += ArenaBoardKind::kSecondsPerDay)
        if (auto ended = At(call.now - back)) return ended;
    return {};
}

bool HolidaySeason::Open(GameDatabase& database, const std::string& theme, int64_t now) {
    CreateTable(database);
    // Clearing the table first keeps at most one opened season; "off" and an unknown theme both
    // leave it empty, so the calendar decides.
    database.Execute("DELETE FROM holiday_arena_opened", {});
    if (theme == "off") return true;
    const bool known = std::any_of(kThemes.begin(), kThemes.end(), [&](const Theme& t) { return theme == t.name; });
    if (known)
        database.Execute("INSERT INTO holiday_arena_opened (theme, start) VALUES (?, ?)",
                         {theme, std::to_string(now - ArenaBoardKind::kSecondsPerDay)});
    return known;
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
    // The levels are borders between brackets, so three levels make four brackets.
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
    if (!id || id->IsNull() || id->AsString().empty() || id->AsString() == kind.ArenaId(call)) return false;
    // A run started in the season may still end after it, as long as no other season has begun: its results and
    // the season's ranks wait for that end.
    const auto open = ArenaDay::FindOpenRun(call, kind);
    const auto announced = Announced(call);
    if (open && open->first == id->AsString() && announced && announced->id == open->first) return false;
    ArenaDay::PayRanks(call, kind, id->AsString(), Brackets(call));
    record.reachedWave = 0;
    record.timeToFinishLastWave = 0;
    record.bossDamage = 0;
    record.timeToReachMaxCheckPoint = 0;
    record.attempts = 0;
    // A new season starts with the free entries full.
    record.freeEntries = Engine::New<TimeRechargingCurrency>();
    record.freeEntries->amount = 1;
    // With the section emptied, the next call finds no arenaId and returns early, so the same
    // season is not paid again. The record itself is changed only in memory, and saving it is left
    // to the caller.
    PlayerSections::Write(call.database, call.playerId, kind.runSection, Engine::Json::Object());
    return true;
}

}  // namespace Kelvo::Local
