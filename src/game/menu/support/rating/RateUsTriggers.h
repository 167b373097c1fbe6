#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/DisposableBag.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class EventAggregator;
template <class T>
class CommandAdded;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AfterThankYouForPurchaseEvent;
class ClaimEventTierCommand;
class HeroManager;
class HeroUnlockedEvent;
class KelvoAnalyticsManager;
class PlayerDetailManager;

/// A moment of success at which the game may ask for a rating: it fires when its count reaches the threshold of
/// "PlayerConstants" exactly, and says whether the threshold is passed, so that the menu may offer the rating.
class RateUsTrigger : public Engine::Object {
public:
    static void Describe(Engine::Type<RateUsTrigger>& type) { type.Name("Kelvo::RateUsTrigger"); }

    virtual bool showWidget() const { return false; }
    virtual void Dispose() { disposables.Clear(); }

    Engine::Event<> TriggeredRateUs;

protected:
    /// The floor of a "PlayerConstants" row's value; 0 without the table.
    static int32_t Threshold(Tarnwick::Core::ConfigurationsModule* configurations, int row);
    void Triggered() { TriggeredRateUs.Raise(); }

    Engine::DisposableBag disposables;
};

/// Fires when the player owns the threshold's number of heroes.
class RateUsHeroCountTrigger : public RateUsTrigger {
public:
    static void Describe(Engine::Type<RateUsHeroCountTrigger>& type) {
        type.Name("Kelvo::RateUsHeroCountTrigger").Base<RateUsTrigger>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator, Engine::Ref<HeroManager> heroManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);
    bool showWidget() const override { return OwnedHeroes() >= m_Threshold; }

private:
    int32_t OwnedHeroes() const;
    void OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& event);

    Engine::Ref<HeroManager> m_HeroManager;
    int32_t m_Threshold = 0;
};

/// Fires when the player reaches the threshold's level.
class RateUsLevelTrigger : public RateUsTrigger {
public:
    static void Describe(Engine::Type<RateUsLevelTrigger>& type) {
        type.Name("Kelvo::RateUsLevelTrigger").Base<RateUsTrigger>();
    }
    void Construct(Engine::Ref<PlayerDetailManager> playerDetailManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);
    bool showWidget() const override;
    void Dispose() override;

private:
    void OnLevelUp(int32_t level);

    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    int32_t m_Threshold = 0;
};

/// Fires after the in-app purchase that makes the player's count of purchases the threshold.
class RateUsInappBoughtTrigger : public RateUsTrigger {
public:
    static void Describe(Engine::Type<RateUsInappBoughtTrigger>& type) {
        type.Name("Kelvo::RateUsInappBoughtTrigger").Base<RateUsTrigger>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics = {});
    bool showWidget() const override { return Purchases() >= m_Threshold; }

private:
    int32_t Purchases() const;
    void OnPurchase(const Engine::Ref<AfterThankYouForPurchaseEvent>& event);

    Engine::Ref<KelvoAnalyticsManager> m_Analytics;
    int32_t m_Threshold = 0;
};

/// Fires whenever the player claims the highest tier of a live event.
class RateUsClaimEventTierTrigger : public RateUsTrigger {
public:
    static void Describe(Engine::Type<RateUsClaimEventTierTrigger>& type) {
        type.Name("Kelvo::RateUsClaimEventTierTrigger").Base<RateUsTrigger>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

private:
    void OnTierClaimed(const Engine::Ref<Tarnwick::Core::CommandAdded<ClaimEventTierCommand>>& added);
};

}  // namespace Kelvo
