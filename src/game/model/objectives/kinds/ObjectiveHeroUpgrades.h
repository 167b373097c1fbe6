/*
 * Declares the hero upgrade objectives, built from two bases and a mixin. HeroUpgradeCountOf
 * serves kinds that count one specific event through static members of the derived class.
 * HeroPowerObjective serves kinds that accept some heroes and measure each upgrade, and its two
 * abstract children fix the measure: one per upgrade, or the power gained. TraitHeroPowerOf sits
 * on top of either child and adds the hero filter, so a kind is mostly a choice of measure and
 * trait.
 */
#pragma once
#include <string>
#include "game/model/heroes/HeroManager.h"

#include "game/model/objectives/HeroTrait.h"
#include "game/model/objectives/Objective.h"

// The kinds that count a hero's upgrades as the hero publishes them.
namespace Kelvo {

class Hero;
class HeroEvolvedEvent;
class HeroUpgradeEvent;
class HeroUpgradeItemEvent;
class HeroUpgradeSkillEvent;

/// A kind that counts, for each event of one kind that a hero's upgrade publishes, what `Self::Counted` reads
/// from it; its id and text are `Self::id` and `Self::kText`.
template <class Self, class TEvent>
class HeroUpgradeCountOf : public Objective {
public:
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return Self::id; }
    std::string m_LocalizationId() const override { return Self::kText; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

private:
    void OnUpgrade(const Engine::Ref<TEvent>& event);
};

class ObjectiveEvolveHeroes : public HeroUpgradeCountOf<ObjectiveEvolveHeroes, HeroEvolvedEvent> {
public:
    static void Describe(Engine::Type<ObjectiveEvolveHeroes>& type) {
        // Names Objective as the base, since the template in between has no Describe of its own;
        // the other kinds built on the template do the same.
        type.Name("Kelvo::ObjectiveEvolveHeroes").Base<Objective>();
    }
    static constexpr const char* id = "evolveHeroes";
    static constexpr const char* kText = "ID_ObjectiveEvolveHeroesXTimes";
    // Needs nothing from the event, so it can be defined here, where the event type is only
    // declared. The kinds that read their event define Counted in the .cpp.
    static int32_t Counted(const HeroEvolvedEvent&) { return 1; }
};

// Progress is in skill points, not in upgrades: an event that reports 3 points adds 3.
class ObjectiveUpgradeHeroSkill : public HeroUpgradeCountOf<ObjectiveUpgradeHeroSkill, HeroUpgradeSkillEvent> {
public:
    static void Describe(Engine::Type<ObjectiveUpgradeHeroSkill>& type) {
        type.Name("Kelvo::ObjectiveUpgradeHeroSkill").Base<Objective>();
    }
    static constexpr const char* id = "upgradeHeroSkill";
    static constexpr const char* kText = "ID_ObjectiveUpgradeHeroSkill";
    static int32_t Counted(const HeroUpgradeSkillEvent& event);
};

// Progress is in levels, so one event that raises an item by 5 levels adds 5.
class ObjectiveUpgradeItem : public HeroUpgradeCountOf<ObjectiveUpgradeItem, HeroUpgradeItemEvent> {
public:
    static void Describe(Engine::Type<ObjectiveUpgradeItem>& type) {
        type.Name("Kelvo::ObjectiveUpgradeItem").Base<Objective>();
    }
    static constexpr const char* id = "upgradeItem";
    static constexpr const char* kText = "ID_ObjectiveUpgradeItem";
    static int32_t Counted(const HeroUpgradeItemEvent& event);
};

/// Counts the upgrades of the heroes it accepts, by what `Added` reads of each: one, or the power it added.
class HeroPowerObjective : public Objective {
public:
    bool hasShortcut() const override { return true; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    // Asked for each upgrade event before it is measured. ObjectiveAddFactionHeroPower also uses
    // it on the whole hero list, so it should depend on the hero alone and change nothing.
    virtual bool IsCorrectHero(const Hero& hero) const = 0;

protected:
    // The amount for one accepted upgrade, in the unit of the objective's target: upgrades for one
    // child, power for the other.
    virtual int32_t Added(const HeroUpgradeEvent& event) const = 0;

private:
    void OnUpgrade(const Engine::Ref<HeroUpgradeEvent>& event);
};

/// Counts upgrades of any kind of the heroes it accepts, one each.
class ObjectiveAddHeroPowerBase : public HeroPowerObjective {
public:
    static void Describe(Engine::Type<ObjectiveAddHeroPowerBase>& type) {
        // HeroPowerObjective has no Describe, so the described base is Objective.
        type.Name("Kelvo::ObjectiveAddHeroPowerBase").Base<Objective>();
    }

protected:
    int32_t Added(const HeroUpgradeEvent&) const override { return 1; }
};

/// Counts the power that upgrades add to the heroes it accepts.
class ObjectiveAddTotalHeroPowerBase : public HeroPowerObjective {
public:
    static void Describe(Engine::Type<ObjectiveAddTotalHeroPowerBase>& type) {
        type.Name("Kelvo::ObjectiveAddTotalHeroPowerBase").Base<Objective>();
    }

protected:
    int32_t Added(const HeroUpgradeEvent& event) const override;
};

/// A hero-power kind whose parameter names a trait of the heroes it accepts.
template <class Base, HeroTrait::Kind kTrait>
class TraitHeroPowerOf : public Base {
public:
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override {
        // Runs before the trait is built because it takes the record; the three arguments are
        // moved from here and must not be used afterwards.
        Base::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
        m_Trait = HeroTrait(kTrait, this->m_TargetY());
    }
    // Until Init has run, this compares against a default trait, so hero checks belong after it.
    bool IsCorrectHero(const Hero& hero) const override { return m_Trait.Matches(hero); }
    // Shows the trait by its localized name, so the text and the filter draw on the same m_Trait.
    std::string m_ParamY() const override { return this->AzureName(m_Trait.localizationId()); }

private:
    HeroTrait m_Trait;
};

class ObjectiveAddHeroPower : public ObjectiveAddHeroPowerBase {
public:
    static void Describe(Engine::Type<ObjectiveAddHeroPower>& type) {
        type.Name("Kelvo::ObjectiveAddHeroPower").Base<ObjectiveAddHeroPowerBase>();
    }
    static constexpr const char* id = "objectiveAddHeroPower";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveAddHeroPowerXTimes"; }
    // Accepts every hero, so it needs no trait and derives from the measure directly.
    bool IsCorrectHero(const Hero&) const override { return true; }
};

class ObjectiveAddClassHeroPower : public TraitHeroPowerOf<ObjectiveAddHeroPowerBase, HeroTrait::Kind::WeaponClass> {
public:
    static void Describe(Engine::Type<ObjectiveAddClassHeroPower>& type) {
        // Skips the trait layer, which has no Describe, and names the described base beneath it.
        // The element and faction kinds do likewise.
        type.Name("Kelvo::ObjectiveAddClassHeroPower").Base<ObjectiveAddHeroPowerBase>();
    }
    static constexpr const char* id = "addClassHeroPower";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveAddClassHeroPowerXTimes"; }
};

class ObjectiveAddElementHeroPower : public TraitHeroPowerOf<ObjectiveAddHeroPowerBase, HeroTrait::Kind::Element> {
public:
    static void Describe(Engine::Type<ObjectiveAddElementHeroPower>& type) {
        type.Name("Kelvo::ObjectiveAddElementHeroPower").Base<ObjectiveAddHeroPowerBase>();
    }
    static constexpr const char* id = "addElementHeroPower";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveAddElementHeroPowerXTimes"; }
};

/// Also done once no hero of its faction can be upgraded any more: all of them unlocked and at their last tier.
class ObjectiveAddFactionHeroPower : public TraitHeroPowerOf<ObjectiveAddHeroPowerBase, HeroTrait::Kind::Faction> {
public:
    static void Describe(Engine::Type<ObjectiveAddFactionHeroPower>& type) {
        type.Name("Kelvo::ObjectiveAddFactionHeroPower").Base<ObjectiveAddHeroPowerBase>();
    }
    // Has to run before Init, which registers with the manager. The manager is optional: without
    // it upgrades still count, but the maxed-out check does nothing.
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager);
    static constexpr const char* id = "objectiveAddFactionHeroPower";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveAddFactionHeroPowerXTimes"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    // Needed on top of the base's Dispose because the manager's HeroesCreated signal holds a
    // handler for this object.
    void Dispose() override;

private:
    // Runs from Init when heroes exist and again at each HeroesCreated. It returns at once for a
    // completed objective, so Complete is not called a second time from here.
    void CheckFactionHeroesAreMaxedOut();

    Engine::Ref<HeroManager> m_HeroManager;
};

// Measures power, not upgrades: two upgrades worth 300 and 200 add 500 here but only 2 in
// ObjectiveAddHeroPower.
class ObjectiveAddTotalHeroPower : public ObjectiveAddTotalHeroPowerBase {
public:
    static void Describe(Engine::Type<ObjectiveAddTotalHeroPower>& type) {
        type.Name("Kelvo::ObjectiveAddTotalHeroPower").Base<ObjectiveAddTotalHeroPowerBase>();
    }
    static constexpr const char* id = "objectiveAddTotalHeroPower";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveAddXHeroPower"; }
    bool IsCorrectHero(const Hero&) const override { return true; }
};

// Joins the power measure to the faction filter. It has no maxed-out check; that belongs to
// ObjectiveAddFactionHeroPower alone.
class ObjectiveAddTotalFactionHeroPower
    : public TraitHeroPowerOf<ObjectiveAddTotalHeroPowerBase, HeroTrait::Kind::Faction> {
public:
    static void Describe(Engine::Type<ObjectiveAddTotalFactionHeroPower>& type) {
        type.Name("Kelvo::ObjectiveAddTotalFactionHeroPower").Base<ObjectiveAddTotalHeroPowerBase>();
    }
    static constexpr const char* id = "objectiveAddTotalFactionHeroPower";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveAddXHeroPowerForFaction"; }
};

}  // namespace Kelvo
