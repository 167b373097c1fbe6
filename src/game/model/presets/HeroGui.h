#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class Hero;
class IItem;
class WalletData;

/// What the hero screens show of a hero's evolution, and the orders of heroes by what their items still need.
class HeroGui {
public:
    enum class HeroState : int32_t { Locked = 0, NotEnoughCards = 1, NotEnoughSoft = 2, Evolve = 3, Max = 4 };

    /// Max at the max tier even for a locked hero; without a wallet, enough cards is enough to evolve.
    static HeroState GetHeroState(const Hero& hero, const WalletData* wallet);
    /// Sorts heroes closest to upgrading the item's kind first: weapon, armor, ability or ascension; any other item,
    /// or none, leaves the list as it is.
    static void SortListByCardNeed(std::vector<Engine::Ref<Hero>>& heroes, const IItem* item);

    static bool WeaponSort(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b);
    static bool ArmorSort(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b);
    static bool AbilitySort(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b);
    static bool AscensionSort(const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b);
};

inline void Describe(Engine::EnumType<HeroGui::HeroState>& type) {
    KELVO_ENUM_VALUES(type, HeroGui::HeroState, Locked, NotEnoughCards, NotEnoughSoft, Evolve, Max);
}

}  // namespace Kelvo
