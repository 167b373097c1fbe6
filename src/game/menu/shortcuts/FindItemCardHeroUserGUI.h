#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

class Hero;
class HeroSmallCardSimplified;

/// Another hero that needs the same card, shown by its small card.
// TODO(heroes): a press opens the hero's full details once that dialog exists.
class FindItemCardHeroUserGUI : public Engine::Component {
public:
    static void Describe(Engine::Type<FindItemCardHeroUserGUI>& type) {
        type.Name("Kelvo::FindItemCardHeroUserGUI")
            .Base<Engine::Component>()
            .Field("m_CardHeroSmallCard", &FindItemCardHeroUserGUI::m_CardHeroSmallCard);
    }
    /// Active only with a hero.
    void Initialize(Engine::Ref<Hero> hero);
    const Engine::Ref<Hero>& hero() const { return m_Hero; }

private:
    Engine::Ref<HeroSmallCardSimplified> m_CardHeroSmallCard;
    Engine::Ref<Hero> m_Hero;
};

}  // namespace Kelvo
