#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"
#include "game/liveops/events/rules/EventRuleFiltered.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {
class Card;
class CardInventory;
class CardsData;
class HeroManager;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// What the card rules share: they hear every change of the card inventory, a gain and a spending alike, and
/// score the cards of their kind by the size of the change.
class EventRuleCards : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleCards>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleCards").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<CardInventory>> cardInventory,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    void Dispose() override;
    const Engine::Ref<HeroManager>& heroManager() const { return m_HeroManager; }

protected:
    virtual bool Counts(const Card& card) const = 0;

private:
    void OnCardsChanged(const Engine::Ref<Card>& card, int32_t change);

    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<CardsData> m_Cards;
    Engine::Ref<HeroManager> m_HeroManager;
};

/// Points for each card of a hero gained or spent, the hero named or of the class, element or faction named.
class EventRuleHeroCardContainBase : public EventRuleFiltered<EventRuleCards> {
public:
    static void Describe(Engine::Type<EventRuleHeroCardContainBase>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleHeroCardContainBase").Base<EventRuleCards>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    /// Cards favour no hero in missions.
    std::vector<Engine::Ref<Hero>> ruleHeroes() const override { return {}; }
    /// A named hero's cards lead to the crates of the shop.
    bool hasShortcut() const override { return filterKind() == EventHeroFilter::Kind::Hero; }

protected:
    bool Counts(const Card& card) const override;
};

KELVO_EVENT_FILTERED_RULE(EventRuleHeroCard, EventRuleHeroCardContainBase, "heroCard", Hero, "ID_EventRuleHeroCard");
KELVO_EVENT_FILTERED_RULE(EventRuleHeroCardClass, EventRuleHeroCardContainBase, "heroCardClass", Class,
                          "ID_EventRuleHeroCardClass");
KELVO_EVENT_FILTERED_RULE(EventRuleHeroCardElement, EventRuleHeroCardContainBase, "heroCardElement", Element,
                          "ID_EventRuleHeroCardElement");
KELVO_EVENT_FILTERED_RULE(EventRuleHeroCardFaction, EventRuleHeroCardContainBase, "heroCardFaction", Faction,
                          "ID_EventRuleHeroCardFaction");

/// Points for each item card of grade `paramX` gained or spent.
class EventRuleItemCardGrade final : public EventRuleCards {
public:
    static void Describe(Engine::Type<EventRuleItemCardGrade>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleItemCardGrade").Base<EventRuleCards>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "itemCardGrade"; }

protected:
    bool Counts(const Card& card) const override;
    std::vector<std::string> textArguments() const override;

private:
    Grade m_Grade = Grade::Iron;
};

}  // namespace Kelvo::RegularEvents
