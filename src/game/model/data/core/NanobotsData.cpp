/*
 * Tracks the held nanobots and spends them on heroes. Counts come from the player's record and
 * experience values from the table, which is fetched at construction and again on each load;
 * planning joins the two and leaves the arithmetic to `NanobotPlan`. Using a plan runs through the
 * single-use method, which changes the record and the hero first and then buffers a command for
 * the server.
 */
#include "game/model/data/core/NanobotsData.h"

#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/heroes/Hero.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/tables/heroes/Nanobots.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo {

void NanobotsData::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule) {
    m_ConfigurationsModule = std::move(configurationsModule);
    m_ServerModule = std::move(serverModule.value);
    FetchTable();
}

void NanobotsData::OnLoaded() {
    DataAccessObject::OnLoaded();
    // The same reply may have brought a new table.
    FetchTable();
}

void NanobotsData::FetchTable() {
    if (m_ConfigurationsModule) m_NanobotsConfig = m_ConfigurationsModule->GetConfig<Nanobots>("Nanobots");
}

bool NanobotsData::hasAnyNanobots() const {
    // Using the last nanobot of an id leaves its entry at 0, so a map with entries does not prove
    // that any are held.
    for (const auto& [id, count] : raw().nanoBots)
        if (count != 0) return true;
    return false;
}

void NanobotsData::Add(const std::string& id, int32_t count) {
    rawData().nanoBots[id] += count;
    NanobotAdd.Raise(id, count);
}

int32_t NanobotsData::GetNanobotCount(Nanobot kind) const {
    for (const auto& [id, count] : raw().nanoBots)
        if (ConfigParsing::GetNanobot(id) == kind) return count;
    return 0;
}

int32_t NanobotsData::GetXpReward(Nanobot kind) const {
    if (!m_NanobotsConfig) return 0;
    for (const Engine::Ref<NanobotsRow>& row : m_NanobotsConfig->rows)
        if (ConfigParsing::GetNanobot(row->id()) == kind) return row->amount();
    return 0;
}

NanobotPlan::Plan NanobotsData::GetListOfNanobotsToLevelHero(const Hero& hero, bool byOneLevel) const {
    NanobotPlan::Plan owned;
    for (Nanobot kind : {Nanobot::Id1, Nanobot::Id2, Nanobot::Id3, Nanobot::Id4})
        if (const int32_t count = GetNanobotCount(kind); count >= 1) owned.emplace_back(GetXpReward(kind), count, kind);
    return NanobotPlan::ToLevelHero(NanobotHeroLevels::Of(hero), std::move(owned), byOneLevel);
}

bool NanobotsData::CanUsePartOfNanobot(const NanobotHeroLevels& hero) {
    // A hero below the player's level always qualifies. At that level, the experience must be more
    // than 2 short of the level's size: with a size of 100, 97 passes and 98 does not.
    return hero.level < hero.playerLevel || hero.experience < hero.levelSize(hero.level) - 2;
}

bool NanobotsData::CanUseNanobot(Nanobot kind, const Hero& hero) const { return hero.CanAddXp(GetXpReward(kind)); }

int32_t NanobotsData::GetNanobotsWaste(const NanobotPlan::Plan& plan, const Hero& hero) {
    return NanobotPlan::Waste(plan, NanobotHeroLevels::Of(hero));
}

bool NanobotsData::WillAnyNanobotBeWasted(const NanobotPlan::Plan& plan, const Hero& hero) {
    return NanobotPlan::WillAnyBeWasted(plan, NanobotHeroLevels::Of(hero));
}

void NanobotsData::UseNanobot(Nanobot kind, Hero& hero, bool usingMoreNanobots) {
    const std::string id = ConfigParsing::GetNanobot(kind);
    auto held = rawData().nanoBots.find(id);
    if (held != rawData().nanoBots.end() && held->second > 0) {
        --held->second;
        const int32_t experience = GetXpReward(kind);
        // Read before the experience is added, because the command reports the power the hero had
        // before this use.
        const int32_t previousPower = hero.totalPower();
        const bool levelledUp = hero.AddXp(experience);
        if (m_ServerModule)
            m_ServerModule->BufferAction(Engine::New<UseNanoBotCommand>(id, hero.heroId(), levelledUp, previousPower));
    }
    if (!usingMoreNanobots) NanobotUsed.Raise(1);
}

void NanobotsData::UseNanobots(const NanobotPlan::Plan& plan, Hero& hero) {
    // Decides who raises `NanobotUsed`. One entry with 3 uses raises it three times with 1, from
    // `UseNanobot`; two entries silence those calls and raise it once below with 2. An empty plan
    // raises nothing.
    const bool several = plan.size() > 1;
    for (const NanobotHelp& entry : plan)
        for (int32_t use = 0; use < entry.used; ++use) UseNanobot(entry.id(), hero, several);
    if (several) NanobotUsed.Raise(static_cast<int32_t>(plan.size()));
}

}  // namespace Kelvo
