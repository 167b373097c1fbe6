#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/liveops/events/cycles/EventCycle.h"
#include "game/liveops/events/cycles/EventCycleStore.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class Hero;
class HeroManager;

/// The running faction month: its faction, the heroes it brings and favours, its event crate, and its store of
/// slots bought with primary event tokens or gold.
class PrimaryEventCycle : public EventCycleOf<PrimaryCycleDefinition>, public EventCycleStore {
public:
    static void Describe(Engine::Type<PrimaryEventCycle>& type) { type.Name("Kelvo::PrimaryEventCycle"); }
    PrimaryEventCycle(Engine::Ref<PlayerManager> playerManager, EventCycleStoreItem::Services services,
                      Engine::Ref<GameModesUnlockManager> unlocks, Engine::Ref<HeroManager> heroManager,
                      Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);

    /// `None` for a faction name the game does not know.
    Faction faction() const;
    std::string eventCrateId() const override;
    /// The roster heroes of the cycle's new heroes, in the set's order; ids the roster lacks are left out.
    std::vector<Engine::Ref<Hero>> eventHeroes() const;
    /// Soft currency a leftover token turns into at the cycle's end.
    int32_t eventTokensToSoftCurrencyRatio() const;
    bool AffectsHero(const Hero& hero) const;
    /// The damage multiplier of the first bonus of the hero; 0 without one.
    float GetHeroBonus(const Hero& hero) const;
    bool IsHeroNew(const std::string& heroId) const;

    int32_t storeTimeRemaining() const override { return timeRemaining(); }
    bool isVisible() const override { return true; }
    bool hasEventCrateBanner() const override { return true; }
    std::string storeNameLocId() const override;
    StoreType guiStoreType() const override { return StoreType::EventStore; }
    int32_t sortingPriority() const override { return 2; }

protected:
    Engine::Ref<EventCycleStoreItem> MakeItem(Engine::Ref<EventCycleStoreItemRaw> slot) override;
    void OnSlotsMissing() override;

private:
    const RegularEvents::HeroBonusDataRaw* BonusOf(const Hero& hero) const;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
};

}  // namespace Kelvo
