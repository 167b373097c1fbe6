/*
 * Keeps the highlighted heroes as ids in the order given, skipping null entries, so a lookup needs
 * no hero object, just a linear search.
 */
#include "game/menu/shell/ScreenCache.h"

#include <algorithm>

#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(ScreenCache);

void ScreenCache::SetHighlightHeroes(const std::vector<Engine::Ref<Hero>>* heroes) {
    m_HighlightHeroes.clear();
    if (!heroes) return;
    for (const auto& hero : *heroes)
        if (hero) m_HighlightHeroes.push_back(hero->heroId());
}

bool ScreenCache::IsHeroForHighlight(const std::string& heroId) const {
    return std::ranges::find(m_HighlightHeroes, heroId) != m_HighlightHeroes.end();
}

}  // namespace Kelvo
