/*
 * Answers which heroes an event favours, by how much and in which game modes, from a single bonus
 * record that is never null.
 */
#include "game/liveops/events/EventBonus.h"

#include "game/model/heroes/Hero.h"

namespace Kelvo::RegularEvents {

namespace {

using GameModesGui::GameMode;

// One flag stands for one or two modes; `extra` is Undefined when there is no second.
struct Conversion {
    EventBonus::HeroBonusGameMode flag;
    GameMode mode;
    GameMode extra;
};

constexpr Conversion kConvertGameModes[] = {
    {EventBonus::Campaign, GameMode::NormalMode, GameMode::HardMode},
    {EventBonus::DarkZone, GameMode::DarkZone, GameMode::Undefined},
    {EventBonus::DailyOps, GameMode::DailyOp, GameMode::Undefined},
    {EventBonus::Arena, GameMode::Arena, GameMode::HolidayArena},
    {EventBonus::Titan, GameMode::Titan, GameMode::Undefined},
};

}  // namespace

// An empty record replaces a null one, so the other methods read it without a check.
EventBonus::EventBonus(Engine::Ref<EventHeroBonusRaw> definition)
    : m_DefinitionDataHeroBonus(definition ? std::move(definition) : Engine::New<EventHeroBonusRaw>()) {}

// Modes come in table order: flags 9 (Campaign 1 + Arena 8) give NormalMode, HardMode, Arena,
// HolidayArena.
std::vector<GameMode> EventBonus::GetAffectedModes() const {
    std::vector<GameMode> modes;
    for (const Conversion& conversion : kConvertGameModes) {
        if ((gameMode() & conversion.flag) == 0) continue;
        modes.push_back(conversion.mode);
        if (conversion.extra != GameMode::Undefined) modes.push_back(conversion.extra);
    }
    return modes;
}

// Null entries are skipped, and the first entry wins when a hero is listed twice.
const HeroBonusDataRaw* EventBonus::EntryOf(const Hero& hero) const {
    for (const auto& entry : m_DefinitionDataHeroBonus->heroBonuses)
        if (entry && entry->heroId == hero.heroId()) return entry.get();
    return nullptr;
}

bool EventBonus::AffectsHero(const Hero& hero) const { return EntryOf(hero) != nullptr; }

float EventBonus::GetHeroBonus(const Hero& hero) const {
    const HeroBonusDataRaw* entry = EntryOf(hero);
    return entry ? entry->value : 0.0f;
}

}  // namespace Kelvo::RegularEvents
