#include "game/menu/shortcuts/FindItemCardHeroUserGUI.h"

#include "engine/scene/GameObject.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(FindItemCardHeroUserGUI);

void FindItemCardHeroUserGUI::Initialize(Engine::Ref<Hero> hero) {
    m_Hero = std::move(hero);
    gameObject().SetActive(static_cast<bool>(m_Hero));
    if (m_Hero && m_CardHeroSmallCard) m_CardHeroSmallCard->Initialize(m_Hero.get());
}

}  // namespace Kelvo
