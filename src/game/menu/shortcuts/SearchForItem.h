#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class Hero;
class IItem;

/// The card a running search looks for, and on whose behalf. Set once, when the search starts.
class SearchForItem : public Engine::Object {
public:
    static void Describe(Engine::Type<SearchForItem>& type) { type.Name("Kelvo::SearchForItem"); }
    explicit SearchForItem(std::string id) : m_Id(std::move(id)) {}
    const std::string& id() const { return m_Id; }

private:
    std::string m_Id;
};

/// A hero's own cards, to unlock or evolve it.
class SearchForHeroCard : public SearchForItem {
public:
    static void Describe(Engine::Type<SearchForHeroCard>& type) {
        type.Name("Kelvo::SearchForHeroCard").Base<SearchForItem>();
    }
    SearchForHeroCard(std::string id, Engine::Ref<Hero> hero) : SearchForItem(std::move(id)), m_Hero(std::move(hero)) {}
    const Engine::Ref<Hero>& hero() const { return m_Hero; }

private:
    Engine::Ref<Hero> m_Hero;
};

/// The upgrade card of one of a hero's items.
class SearchForItemCard : public SearchForItem {
public:
    static void Describe(Engine::Type<SearchForItemCard>& type) {
        type.Name("Kelvo::SearchForItemCard").Base<SearchForItem>();
    }
    SearchForItemCard(std::string id, Engine::Ref<Hero> hero, Engine::Ref<IItem> heroItem)
        : SearchForItem(std::move(id)), m_Hero(std::move(hero)), m_HeroItem(std::move(heroItem)) {}
    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    const Engine::Ref<IItem>& heroItem() const { return m_HeroItem; }

private:
    Engine::Ref<Hero> m_Hero;
    Engine::Ref<IItem> m_HeroItem;
};

/// The catalyst card of a hero's next ascension.
class SearchForCatalystCard : public SearchForItem {
public:
    static void Describe(Engine::Type<SearchForCatalystCard>& type) {
        type.Name("Kelvo::SearchForCatalystCard").Base<SearchForItem>();
    }
    SearchForCatalystCard(std::string id, Engine::Ref<Hero> hero)
        : SearchForItem(std::move(id)), m_Hero(std::move(hero)) {}
    const Engine::Ref<Hero>& hero() const { return m_Hero; }

private:
    Engine::Ref<Hero> m_Hero;
};

}  // namespace Kelvo
