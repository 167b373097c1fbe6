#pragma once
#include "engine/core/Ref.h"

namespace Kelvo {

class Hero;
class IWeaponItem;
class IArmorItem;
class IAbilityItem;
class AscensionItem;

/// A hero's four item slots as the item managers make them.
struct HeroItems {
    Engine::Ref<IWeaponItem> weapon;
    Engine::Ref<IArmorItem> armor;
    Engine::Ref<IAbilityItem> ability;
    Engine::Ref<AscensionItem> ascension;
};

/// Makes the weapon, armor, ability and ascension of a hero from its configuration row, each with its grades
/// cached. Throws when the row names an item that does not exist, so that the roster leaves the hero out.
class IHeroItemsFactory {
public:
    virtual ~IHeroItemsFactory() = default;
    virtual HeroItems CreateItems(Hero& hero) = 0;
};

}  // namespace Kelvo
