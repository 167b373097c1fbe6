/*
 * Checks where EventRuleTrip sends the player for a given event rule: to a shop tab, to the
 * campaign with a difficulty and a way of choosing the mission, to the locked dialog of a mode, or
 * nowhere. The Rule helper builds each rule with its lock manager and parameters, and
 * EventRuleTrip::Of then turns the finished rule into a trip. One test runs with no mode locked,
 * the other with every mode locked.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "framework/core/events/EventAggregator.h"
#include "game/liveops/events/rules/CampaignRules.h"
#include "game/liveops/events/rules/CurrencyRules.h"
#include "game/liveops/events/rules/ZombieHuntRules.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/events/rules/EventRuleTrip.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"

namespace Kelvo {
namespace {

using RegularEvents::EventRule;
using GameMode = GameModesGui::GameMode;
using Place = EventRuleTrip::Place;
using Select = EventRuleTrip::Select;
using Difficulty = EventRuleTrip::Difficulty;

/// A rule of a kind, made as the factory would and told of the mode locks; a lock manager without its table keeps
/// every mode locked, no manager none.
template <class TRule>
Engine::Ref<EventRule> Rule(const Engine::Ref<GameModesUnlockManager>& unlocks, const char* x = nullptr,
                            const char* y = nullptr) {
    // Static in a template, so each rule type gets one bus of its own, which lives on after the
    // rule is returned.
    static const auto bus = Engine::New<Tarnwick::Core::EventAggregator>();
    auto rule = Engine::New<TRule>();
    // The common base must be constructed first; the call is qualified because the families below
    // declare Construct with other parameters.
    rule->EventRule::Construct(bus, {});
    using Unlocks = Engine::Optional<Engine::Ref<GameModesUnlockManager>>;
    // Chooses the family at compile time, since a call to a base the rule does not have would not
    // compile. A rule of none of these families is given no lock manager here.
    if constexpr (std::is_base_of_v<RegularEvents::EventRuleCampaignEnergy, TRule>)
        rule->EventRuleCampaignEnergy::Construct({}, Unlocks{unlocks});
    else if constexpr (std::is_base_of_v<RegularEvents::EventRuleHardCampaign3Stars, TRule>)
        rule->EventRuleHardCampaign3Stars::Construct(Unlocks{unlocks});
    else if constexpr (std::is_base_of_v<RegularEvents::EventRuleCurrency, TRule>)
        rule->EventRuleCurrency::Construct({}, Unlocks{unlocks});
    auto raw = Engine::New<RegularEvents::EventRuleRaw>();
    // A parameter that is not passed keeps the record's default; the energy rules are the ones
    // here that pass both.
    if (x) raw->paramX = x;
    if (y) raw->paramY = y;
    // Comes last, when the bus and the lock manager are already in place.
    rule->Initialize(raw, nullptr);
    return rule;
}

TEST(EventRuleTripTest, EachRuleLeadsToTheShopTabOrTheCampaignSelectionOfItsDeed) {
    struct Case {
        Engine::Ref<EventRule> rule;
        Place place;
        Difficulty difficulty;
        Select select;
    };
    // An empty reference means no lock manager, which leaves every mode open.
    const Engine::Ref<GameModesUnlockManager> open;
    // Difficulty and Select are checked for trips outside the campaign too, where they must keep
    // their plain values, Normal and Kept.
    const Case cases[] = {
        {Rule<RegularEvents::EventRuleGold>(open), Place::GoldShop, Difficulty::Normal, Select::Kept},
        {Rule<RegularEvents::EventRuleBucks>(open), Place::ExchangeShop, Difficulty::Normal, Select::Kept},
        {Rule<RegularEvents::EventRuleCampaignStars>(open), Place::Campaign, Difficulty::Normal, Select::Frontier},
        // Three stars lead to the first mission still short of them, not to the frontier.
        {Rule<RegularEvents::EventRuleCampaign3Stars>(open), Place::Campaign, Difficulty::Normal,
         Select::FirstBelowThreeStars},
        {Rule<RegularEvents::EventRuleHardCampaign3Stars>(open), Place::Campaign, Difficulty::Hard,
         Select::FirstBelowThreeStars},
        {Rule<RegularEvents::EventRuleEnergyPerAny>(open, "1", "100"), Place::Campaign, Difficulty::Normal,
         Select::Kept},
        {Rule<RegularEvents::EventRuleEnergyPerHard>(open, "1", "100"), Place::Campaign, Difficulty::Hard,
         Select::Kept},
        {Rule<RegularEvents::EventRuleArenaToken>(open), Place::Arena, Difficulty::Normal, Select::Kept},
        {Rule<RegularEvents::EventRuleDarkZoneToken>(open), Place::DarkZone, Difficulty::Normal, Select::Kept},
        {Rule<RegularEvents::EventRuleTitanIntel>(open), Place::BlackMarket, Difficulty::Normal, Select::Kept},
        {Rule<RegularEvents::EventRuleQuickWinTickets>(open), Place::None, Difficulty::Normal, Select::Kept},
        {Rule<RegularEvents::EventZombieHunt>(open), Place::None, Difficulty::Normal, Select::Kept},
    };
    for (const Case& c : cases) {
        // The lock manager is null here as well, to match the rules, which were built without one.
        const EventRuleTrip trip = EventRuleTrip::Of(*c.rule, nullptr);
        EXPECT_EQ(trip.place, c.place) << c.rule->GetId();
        EXPECT_EQ(trip.difficulty, c.difficulty) << c.rule->GetId();
        EXPECT_EQ(trip.select, c.select) << c.rule->GetId();
    }
}

TEST(EventRuleTripTest, ALockedPlaceShowsTheLockedDialogOfItsMode) {
    auto locked = Engine::New<GameModesUnlockManager>();
    // Makes sure that a manager without its table really locks these three modes; otherwise the
    // cases below would prove nothing about locks.
    ASSERT_TRUE(locked->isHardModeLocked() && locked->isArenaModeLocked() && locked->isDarkZoneLocked());
    // The two hard campaign rules led to Place::Campaign when nothing was locked; here the lock
    // wins over the place and the trip names the mode instead.
    const std::pair<Engine::Ref<EventRule>, GameMode> cases[] = {
        {Rule<RegularEvents::EventRuleHardCampaign3Stars>(locked), GameMode::HardMode},
        {Rule<RegularEvents::EventRuleEnergyPerHard>(locked, "1", "100"), GameMode::HardMode},
        {Rule<RegularEvents::EventRuleArenaTickets>(locked), GameMode::Arena},
        {Rule<RegularEvents::EventRuleDarkZoneToken>(locked), GameMode::DarkZone},
    };
    for (const auto& [rule, mode] : cases) {
        // The rule and the trip get the same manager, so both see the same locks.
        const EventRuleTrip trip = EventRuleTrip::Of(*rule, locked.get());
        EXPECT_EQ(trip.place, Place::ModeLocked) << rule->GetId();
        EXPECT_EQ(trip.lockedMode, mode) << rule->GetId();
    }
    // Rules of open places are never locked.
    EXPECT_EQ(EventRuleTrip::Of(*Rule<RegularEvents::EventRuleCampaign3Stars>(locked), locked.get()).place,
              Place::Campaign);
    // The gold shop and the normal campaign belong to none of the locked modes, so the same
    // manager must leave their trips as they were.
    EXPECT_EQ(EventRuleTrip::Of(*Rule<RegularEvents::EventRuleGold>(locked), locked.get()).place, Place::GoldShop);
}

}  // namespace
}  // namespace Kelvo
