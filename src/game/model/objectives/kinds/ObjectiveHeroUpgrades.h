#pragma once
#include <string>

#include "game/model/objectives/HeroTrait.h"
#include "game/model/objectives/Objective.h"

// The kinds that count a hero's upgrades as the hero publishes them.
namespace Kelvo {

class Hero;
class HeroEvolvedEvent;
class HeroUpgradeEvent;
class HeroUpgradeItemEvent;
class HeroUpgradeSkillEvent;

class ObjectiveEvolveHeroes : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveEvolveHeroes>& type) {
        type.Name("Kelvo::ObjectiveEvolveHeroes").Base<Objective>();
    }
    static constexpr const char* id = "evolveHeroes";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveEvolveHeroesXTimes"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

private:
    void OnEvolved(const Engine::Ref<HeroEvolvedEvent>& event);
};

class ObjectiveUpgradeHeroSkill : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveUpgradeHeroSkill>& type) {
        type.Name("Kelvo::ObjectiveUpgradeHeroSkill").Base<Objective>();
    }
    static constexpr const char* id = "upgradeHeroSkill";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveUpgradeHeroSkill"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

private:
    void OnSkill(const Engine::Ref<HeroUpgradeSkillEvent>& event);
};

class ObjectiveUpgradeItem : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveUpgradeItem>& type) {
        type.Name("Kelvo::ObjectiveUpgradeItem").Base<Objective>();
    }
    static constexpr const char* id = "upgradeItem";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveUpgradeItem"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

private:
    void OnItem(const Engine::Ref<HeroUpgradeItemEvent>& event);
};

/// Counts upgrades of any kind of the heroes it accepts, one each.
class ObjectiveAddHeroPowerBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveAddHeroPowerBase>& type) {
        type.Name("Kelvo::ObjectiveAddHeroPowerBase").Base<Objective>();
    }
    bool hasShortcut() const override { return true; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    virtual bool IsCorrectHero(const Hero& hero) const = 0;

private:
    void OnUpgrade(const Engine::Ref<HeroUpgradeEvent>& event);
};

/// Counts the power that upgrades add to the heroes it accepts.
class ObjectiveAddTotalHeroPowerBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveAddTotalHeroPowerBase>& type) {
        type.Name("Kelvo::ObjectiveAddTotalHeroPowerBase").Base<Objective>();
    }
    bool hasShortcut() const override { return true; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    virtual bool IsCorrectHero(const Hero& hero) const = 0;

private:
    void OnUpgrade(const Engine::Ref<HeroUpgradeEvent>& event);
};

/// A hero-power kind whose parameter names a trait of the heroes it accepts.
template <class Base, HeroTrait::Kind kTrait>
class TraitHeroPowerOf : public Base {
public:
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override {
        Base::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
        m_Trait = HeroTrait(kTrait, this->m_TargetY());
    }
    bool IsCorrectHero(const Hero& hero) const override { return m_Trait.Matches(hero); }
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
    bool IsCorrectHero(const Hero&) const override { return true; }
};

class ObjectiveAddClassHeroPower : public TraitHeroPowerOf<ObjectiveAddHeroPowerBase, HeroTrait::Kind::WeaponClass> {
public:
    static void Describe(Engine::Type<ObjectiveAddClassHeroPower>& type) {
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

// TODO(heroes): the kind also completes itself once every hero of its faction is unlocked and at its last
// tier's power, which needs the hero's next-tier power.
class ObjectiveAddFactionHeroPower : public TraitHeroPowerOf<ObjectiveAddHeroPowerBase, HeroTrait::Kind::Faction> {
public:
    static void Describe(Engine::Type<ObjectiveAddFactionHeroPower>& type) {
        type.Name("Kelvo::ObjectiveAddFactionHeroPower").Base<ObjectiveAddHeroPowerBase>();
    }
    static constexpr const char* id = "objectiveAddFactionHeroPower";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveAddFactionHeroPowerXTimes"; }
};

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
