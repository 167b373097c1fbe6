/*
 * Runs a timed slideshow of hero pictures. `Start` loads the list and shows the first entry, then
 * `Update`, called once a frame, works out the alpha from the time since the current hero came up
 * and moves on once the fade-out is over. `m_Running` guards the shared list and index, so
 * `Update` and `shownHero` touch them only between a successful `Start` and `Stop`.
 */
#include "game/menu/heroes/textures/HeroCarousel.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

void HeroCarousel::Start(std::vector<Engine::Ref<Hero>> heroes, Engine::Ref<Engine::RawImage> image,
                         Engine::Ref<Engine::CanvasGroup> group, Engine::Ref<Engine::GameObject> loading, Shown shown) {
    // Comes before the members are replaced, so that the old picture is given back and the old
    // group, not the new one, goes to alpha 0.
    Stop();
    std::erase_if(heroes, [](const Engine::Ref<Hero>& hero) { return !hero; });
    if (heroes.empty()) return;
    m_Heroes = std::move(heroes);
    m_Image = std::move(image);
    m_Group = std::move(group);
    m_Loading = std::move(loading);
    m_Shown = std::move(shown);
    m_Running = true;
    m_Index = -1;
    ShowNext();
}

void HeroCarousel::ShowNext() {
    // From -1 the first call lands on 0; with three heroes index 2 gives 3 % 3 = 0. `Start` has
    // refused an empty list, so the divisor is at least 1.
    m_Index = (m_Index + 1) % static_cast<int32_t>(m_Heroes.size());
    const auto& hero = m_Heroes[static_cast<size_t>(m_Index)];
    if (m_Shown) m_Shown(hero);
    m_Picture.Show(hero, m_Image, m_Loading);
    m_ShownAt = Engine::Time::unscaledTime();
    if (m_Group) m_Group->SetAlpha(0);
}

void HeroCarousel::Stop() {
    if (!std::exchange(m_Running, false)) return;
    m_Picture.Clear();
    m_Heroes.clear();
    if (m_Group) m_Group->SetAlpha(0);
}

void HeroCarousel::Update() {
    if (!m_Running) return;
    const double shown = Engine::Time::unscaledTime() - m_ShownAt;
    const bool stays = m_Timing.keepsLoneHero && m_Heroes.size() == 1;
    // With the default 1.5 and a fade of 0.3 the alpha is 0.5 at 0.15 s, 1 from 0.3 s, 0.5 again
    // at 1.65 s, and the next hero comes at 1.8 s.
    if (!stays && shown >= m_Timing.fadeOutAt + kFade) return ShowNext();
    double alpha = shown < kFade ? shown / kFade : 1.0;
    if (!stays && shown >= m_Timing.fadeOutAt) alpha = 1.0 - (shown - m_Timing.fadeOutAt) / kFade;
    if (m_Group) m_Group->SetAlpha(static_cast<float>(alpha));
}

Engine::Ref<Hero> HeroCarousel::shownHero() const {
    return m_Running ? m_Heroes[static_cast<size_t>(m_Index)] : Engine::Ref<Hero>();
}

}  // namespace Kelvo
