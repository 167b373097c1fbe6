#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

/// The rules of a team of a leader and wingmen that the mode screens fill slot by slot.
class HeroTeam {
public:
    /// Whether the hero's class has no weapon type outside those the slot allows.
    static bool FitsSlot(const Hero& hero, WeaponType allowed) {
        return (static_cast<int32_t>(hero.classType()) & ~static_cast<int32_t>(allowed)) == 0;
    }
    /// Puts the hero (none empties the slot) into the slot; a hero already in another slot leaves it.
    static void Place(std::vector<Engine::Ref<Hero>>& team, size_t slot, const Engine::Ref<Hero>& hero) {
        for (auto& other : team)
            if (hero && other == hero) other = nullptr;
        if (slot < team.size()) team[slot] = hero;
    }
};

}  // namespace Kelvo
