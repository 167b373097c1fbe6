#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/DisposableBag.h"
#include "game/model/records/core/Enums.h"
#include "game/model/records/progression/HeroAssemblyOperationDataRaw.h"

namespace Tarnwick::Core {
class EventAggregator;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AfterHeroUnlocked;
class Hero;
class HeroAssemblyOperationManager;
class HeroManager;

/// One element's gauge of the hero-assembly operation: it fills with the player's unlocked heroes of its element,
/// those unlocked before the operation too, and pays its reward once claimed full.
class ElementGauge : public Engine::Object {
public:
    enum class State : int32_t { InProgress = 0, Completed = 1, Claimed = 2 };
    using Definition = HeroAssemblyOperationDataRaw::ElementDefinition;

    ElementGauge(ElementType element, Engine::Ref<Definition> definition, Engine::Ref<HeroManager> heroManager,
                 Engine::Weak<HeroAssemblyOperationManager> manager);
    /// Counts the roster and follows its changes; called once, right after construction.
    void Start(Tarnwick::Core::EventAggregator& eventAggregator);
    void Dispose();

    ElementType element() const { return m_ElementType; }
    const std::string& heroId() const { return m_Data->heroId; }
    Engine::Ref<Hero> hero() const;
    int32_t heroesDone() const { return m_HeroesDone; }
    int32_t heroesRequired() const { return m_Data->heroesRequired; }
    bool isGaugeClaimed() const { return m_Data->claimed; }
    bool isGaugeCompleted() const { return m_HeroesDone >= heroesRequired(); }
    float progress() const;
    State currentState() const;
    std::vector<std::string> guiAssets() const;
    void SetAsClaimed() { m_Data->claimed = true; }

private:
    void Count();
    void OnHeroUnlocked(const Engine::Ref<AfterHeroUnlocked>& event);

    ElementType m_ElementType;
    Engine::Ref<Definition> m_Data;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Weak<HeroAssemblyOperationManager> m_Manager;
    int32_t m_HeroesDone = 0;
    Engine::DisposableBag m_Disposables;
};

}  // namespace Kelvo
