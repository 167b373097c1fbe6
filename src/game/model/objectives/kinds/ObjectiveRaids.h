/*
 * Declares the objectives that advance when a raid is finished. The common base pairs a private,
 * non-virtual handler for the finished action with a pure virtual hook, so each concrete kind
 * brings its own counting rule without touching how the notice arrives. Kinds about a hero trait
 * share a second base that settles the hook once and leaves its subclasses to name a trait family.
 * Texts and targets come from the data passed to Init, so an objective has to be initialised
 * before its wording or its counting means anything.
 */
#pragma once
#include <string>

#include "game/model/objectives/HeroTrait.h"
#include "game/model/objectives/Objective.h"

// Kinds that count finished raids, once the server has answered the request that finishes one.
namespace Kelvo {

class FinishRaidAction;
class HeroManager;

class ObjectiveFinishRaidBase : public Objective {
public:
    // Hands the engine's type description a name as text and the direct parent. Both are written
    // by hand, so renaming the class or giving it another parent needs the same edit here.
    static void Describe(Engine::Type<ObjectiveFinishRaidBase>& type) {
        type.Name("Kelvo::ObjectiveFinishRaidBase").Base<Objective>();
    }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    /// Every raid kind leads to the raids screen.
    bool hasShortcut() const override { return true; }

protected:
    // The counting rule of a kind. The action comes as a const reference, so a rule can read the
    // finished raid but neither replace it nor be handed an empty handle.
    virtual void OnFinishRaidAction(const FinishRaidAction& finished) = 0;

private:
    // Kept private and non-virtual, so a kind varies its behaviour through OnFinishRaidAction and
    // not by replacing this handler.
    void OnFinished(const Engine::Ref<FinishRaidAction>& finished);
};

/// A raid kind that counts a raid when some hero of its team has the trait that the objective's parameter
/// (`targetY`) names, read once at `Init`; the text names that trait.
class ObjectiveFinishRaidWithHeroBase : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaidWithHeroBase>& type) {
        type.Name("Kelvo::ObjectiveFinishRaidWithHeroBase").Base<ObjectiveFinishRaidBase>();
    }
    // The hero manager arrives here and not through Init, whose parameter list is fixed by the
    // function it overrides.
    void Construct(Engine::Ref<HeroManager> heroManager) { m_HeroManager = std::move(heroManager); }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    std::string m_LocalizationId() const override {
        // The wording follows the number of raids: a target of 1 picks the "OneRaid" text, a
        // target of 3 the "XRaids" text.
        return targetX() == 1 ? "ID_ObjectiveFinishOneRaidYHero" : "ID_ObjectiveFinishXRaidsYHero";
    }
    std::string m_ParamY() const override { return AzureName(m_Trait.localizationId()); }

protected:
    // The trait family in which the parameter is looked up. The answer has to stay the same for
    // the life of the object, since the trait is read once and a later change would go unnoticed.
    virtual HeroTrait::Kind traitKind() const = 0;

private:
    // Settles the hook for the element, faction and weapon kinds together, so a change to this
    // rule changes all three.
    void OnFinishRaidAction(const FinishRaidAction& finished) override;

    Engine::Ref<HeroManager> m_HeroManager;
    // Holds a default trait until Init has run, so m_ParamY gives a useful name only after that.
    HeroTrait m_Trait;
};

class ObjectiveFinishRaid : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaid>& type) {
        type.Name("Kelvo::ObjectiveFinishRaid").Base<ObjectiveFinishRaidBase>();
    }
    // Static and constexpr, so the id can be read without an object. The analytics name returns
    // the same string, so changing one changes the other.
    static constexpr const char* id = "finishRaid";
    // The target for the interface is a constant here: a record whose targetX() is 8 still gives
    // 1, while the text id goes on speaking of hours.
    int32_t guiTarget() const override { return 1; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveFinishXHourRaid"; }

protected:
    void OnFinishRaidAction(const FinishRaidAction& finished) override;
};

// Keeps the inherited guiTarget, unlike ObjectiveFinishRaid, whose interface target is fixed.
class ObjectiveFinishRaids : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaids>& type) {
        type.Name("Kelvo::ObjectiveFinishRaids").Base<ObjectiveFinishRaidBase>();
    }
    static constexpr const char* id = "finishRaids";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveFinishXHoursOfRaids"; }

protected:
    void OnFinishRaidAction(const FinishRaidAction& finished) override;
};

// Adds no fields of its own, so its rule can rest just on the action it receives and on what
// Objective keeps.
class ObjectiveRushRaid : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveRushRaid>& type) {
        type.Name("Kelvo::ObjectiveRushRaid").Base<ObjectiveFinishRaidBase>();
    }
    static constexpr const char* id = "rushRaids";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveRushXRaids"; }

protected:
    void OnFinishRaidAction(const FinishRaidAction& finished) override;
};

class ObjectiveFinishRaidExactTeamSize : public ObjectiveFinishRaidBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaidExactTeamSize>& type) {
        type.Name("Kelvo::ObjectiveFinishRaidExactTeamSize").Base<ObjectiveFinishRaidBase>();
    }
    static constexpr const char* id = "finishRaidExactTeamSize";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        // Singular or plural depends on the number of raids and not on the team size: one raid
        // with a team of 3 still takes the "OneRaid" text.
        return targetX() == 1 ? "ID_ObjectiveFinishOneRaidYHeroes" : "ID_ObjectiveFinishXRaidsYHeroes";
    }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

protected:
    void OnFinishRaidAction(const FinishRaidAction& finished) override;

private:
    /// The fewest heroes a raid's team needs to count, from the parameter; a size outside 1 to 3 is logged once.
    int32_t m_TargetTeamSize = 0;
};

class ObjectiveFinishRaidExactTeamElement : public ObjectiveFinishRaidWithHeroBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaidExactTeamElement>& type) {
        type.Name("Kelvo::ObjectiveFinishRaidExactTeamElement").Base<ObjectiveFinishRaidWithHeroBase>();
    }
    static constexpr const char* id = "finishRaidExactTeamElement";
    std::string objectiveAnalyticName() const override { return id; }

protected:
    HeroTrait::Kind traitKind() const override { return HeroTrait::Kind::Element; }
};

class ObjectiveFinishRaidExactTeamFaction : public ObjectiveFinishRaidWithHeroBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaidExactTeamFaction>& type) {
        type.Name("Kelvo::ObjectiveFinishRaidExactTeamFaction").Base<ObjectiveFinishRaidWithHeroBase>();
    }
    static constexpr const char* id = "finishRaidExactTeamFaction";
    std::string objectiveAnalyticName() const override { return id; }

protected:
    HeroTrait::Kind traitKind() const override { return HeroTrait::Kind::Faction; }
};

class ObjectiveFinishRaidExactTeamWeapon : public ObjectiveFinishRaidWithHeroBase {
public:
    static void Describe(Engine::Type<ObjectiveFinishRaidExactTeamWeapon>& type) {
        type.Name("Kelvo::ObjectiveFinishRaidExactTeamWeapon").Base<ObjectiveFinishRaidWithHeroBase>();
    }
    static constexpr const char* id = "finishRaidExactTeamWeapon";
    std::string objectiveAnalyticName() const override { return id; }

protected:
    // The id says "Weapon", but the trait compared is the weapon class, so the parameter names a
    // class of weapon and not a single weapon.
    HeroTrait::Kind traitKind() const override { return HeroTrait::Kind::WeaponClass; }
};

}  // namespace Kelvo
