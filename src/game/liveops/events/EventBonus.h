#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"

namespace Kelvo {
class Hero;
}

namespace Kelvo::RegularEvents {

/// The heroes a live event favours and the game modes where their shots hit harder.
class EventBonus : public Engine::Object {
public:
    /// The flags of `gameModes`.
    enum HeroBonusGameMode : int32_t {
        None = 0,
        Campaign = 1,
        DarkZone = 2,
        DailyOps = 4,
        Arena = 8,
        Titan = 16,
        All = 31
    };

    /// An event without a bonus passes none: the bonus then favours nobody.
    explicit EventBonus(Engine::Ref<EventHeroBonusRaw> definition);

    int32_t gameMode() const { return m_DefinitionDataHeroBonus->gameModes; }
    /// The game modes of the flags, the campaign's hard mode after its normal one and the holiday arena after the
    /// arena.
    std::vector<GameModesGui::GameMode> GetAffectedModes() const;
    bool AffectsHero(const Hero& hero) const;
    /// The bonus of the hero's first entry; 0 without one.
    float GetHeroBonus(const Hero& hero) const;

private:
    const HeroBonusDataRaw* EntryOf(const Hero& hero) const;

    Engine::Ref<EventHeroBonusRaw> m_DefinitionDataHeroBonus;
};

}  // namespace Kelvo::RegularEvents
