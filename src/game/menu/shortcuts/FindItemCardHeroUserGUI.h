#pragma once
#include "game/menu/heroes/detail/HeroUserButtonGUI.h"

namespace Kelvo {

/// Another hero that needs the card the find dialog looks for; a press shows that hero's full details.
class FindItemCardHeroUserGUI : public HeroUserButtonGUI {
public:
    static void Describe(Engine::Type<FindItemCardHeroUserGUI>& type) {
        type.Name("Kelvo::FindItemCardHeroUserGUI").Base<HeroUserButtonGUI>();
    }
    /// Active only with a hero.
    void Initialize(Engine::Ref<Hero> hero) { ShowHero(std::move(hero)); }
};

}  // namespace Kelvo
