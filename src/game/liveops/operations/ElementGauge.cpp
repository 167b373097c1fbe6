/*
 * Tracks how many unlocked heroes of one element the player has against the number required, and
 * tells its manager about unlocks that matter to an unfilled gauge. Start takes the first count
 * and subscribes; after that, created heroes and matching unlocks each lead to a full recount.
 * Dispose ends both subscriptions.
 */
#include "game/liveops/operations/ElementGauge.h"

#include <algorithm>

#include "framework/core/events/EventAggregator.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/menu/heroes/unlock/AfterHeroUnlocked.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

ElementGauge::ElementGauge(ElementType element, Engine::Ref<Definition> definition,
                           Engine::Ref<HeroManager> heroManager, Engine::Weak<HeroAssemblyOperationManager> manager)
    : m_ElementType(element),
      m_Data(std::move(definition)),
      m_HeroManager(std::move(heroManager)),
      m_Manager(std::move(manager)) {}

// The first count picks up heroes unlocked earlier, for which no event will arrive.
void ElementGauge::Start(Tarnwick::Core::EventAggregator& eventAggregator) {
    Count();
    if (m_HeroManager) m_HeroManager->HeroesCreated.Add(this, &ElementGauge::Count);
    m_Disposables.Add(eventAggregator.Subscribe<AfterHeroUnlocked>(this, &ElementGauge::OnHeroUnlocked));
}

void ElementGauge::Dispose() {
    if (m_HeroManager) m_HeroManager->HeroesCreated.RemoveAll(this);
    m_Disposables.Dispose();
}

Engine::Ref<Hero> ElementGauge::hero() const { return m_HeroManager ? m_HeroManager->GetHero(heroId()) : nullptr; }

// A requirement of zero or less reads as full, which also avoids dividing by zero. With 4
// required, 3 heroes give 0.75 and 6 are clamped to 1.
float ElementGauge::progress() const {
    if (heroesRequired() <= 0) return 1.0f;
    return std::clamp(static_cast<float>(m_HeroesDone) / static_cast<float>(heroesRequired()), 0.0f, 1.0f);
}

// Completion is tested before the claim, so a gauge that is not completed reads as InProgress even
// if it is marked claimed.
ElementGauge::State ElementGauge::currentState() const {
    if (!isGaugeCompleted()) return State::InProgress;
    return isGaugeClaimed() ? State::Claimed : State::Completed;
}

std::vector<std::string> ElementGauge::guiAssets() const {
    const auto featured = hero();
    if (!featured) return {};
    return {featured->textureAsset().key};
}

// Counts from scratch instead of adding one, so two events about the same hero cannot count it
// twice. Without a hero manager the last count stays.
void ElementGauge::Count() {
    if (!m_HeroManager) return;
    const auto heroes = m_HeroManager->visibleHeroes();
    m_HeroesDone = static_cast<int32_t>(std::ranges::count_if(heroes, [this](const Engine::Ref<Hero>& hero) {
        return hero && !hero->isLockedHero() && hero->damageType() == m_ElementType;
    }));
}

void ElementGauge::OnHeroUnlocked(const Engine::Ref<AfterHeroUnlocked>& event) {
    if (!event || !event->unlockedHero || event->unlockedHero->damageType() != m_ElementType) return;
    // Must be read before Count changes the number: the unlock that fills the gauge is still
    // reported, while those after it are not.
    const bool wasFull = isGaugeCompleted();
    Count();
    if (wasFull) return;
    // The manager is held weakly, so once it is gone the count is updated but nobody is told.
    if (const auto manager = m_Manager.Lock()) manager->UpdatedGauge(*this);
}

}  // namespace Kelvo
