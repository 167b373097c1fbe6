/*
 * Declares objectives whose progress is a value read from the player's whole roster, so heroes
 * gained or upgraded before the objective began count as well. The base owns the hero manager and
 * the event handlers, while a concrete kind supplies a count, an id and its texts. In the text ids
 * X and Y stand for the target and the parameter, but which of them is the number of heroes
 * differs between kinds. Construct has to run before completion is initialised, since the counts
 * dereference the manager.
 */
#pragma once
#include <string>

#include "game/model/objectives/GlobalObjective.h"

// State kinds that count heroes of the roster: unlocked, levelled, powered, upgraded.
namespace Kelvo {

// Declared and not included, since this header uses these types only through references and Ref
// handles; the source file includes what it needs to call their methods.
class Hero;
class HeroManager;
class HeroUnlockedEvent;
class HeroUpgradeEvent;

/// Counts a state of the roster one frame after it starts and again after every unlock and upgrade, until
/// complete; the count never goes down.
class ObjectiveRosterStateBase : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveRosterStateBase>& type) {
        type.Name("Kelvo::ObjectiveRosterStateBase").Base<GlobalObjective>();
    }
    void Construct(Engine::Ref<HeroManager> heroManager) { m_HeroManager = std::move(heroManager); }
    // Holds for all the kinds below, as none of them overrides it.
    bool hasShortcut() const override { return true; }
    void InitializeCompletion() override;

protected:
    /// The value the state gives the count.
    virtual int32_t CountFromRoster() const = 0;
    /// The visible heroes that are unlocked.
    std::vector<Engine::Ref<Hero>> unlockedHeroes() const;
    /// The visible heroes.
    std::vector<Engine::Ref<Hero>> visibleHeroes() const;
    // Dereferences without a test, so Construct must have stored a manager first. The const
    // reference lets a count read the manager through its const methods only.
    const HeroManager& heroManager() const { return *m_HeroManager; }

private:
    // The single path for the first count and for both events, so they can't come to differ in how
    // progress is worked out.
    void Check();
    // The handlers take the event because the subscription passes it, but they don't read it: the
    // recount covers the whole roster, whichever hero changed.
    void OnUnlocked(const Engine::Ref<HeroUnlockedEvent>& event);
    void OnUpgraded(const Engine::Ref<HeroUpgradeEvent>& event);

    // Set once by Construct and used by each count, by way of the hero lists or heroManager().
    Engine::Ref<HeroManager> m_HeroManager;
};

// X is the number of heroes and Y the least level: X 5 with Y 10 asks for five unlocked heroes at
// level 10 or above.
class ObjectiveHeroesLevel : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveHeroesLevel>& type) {
        type.Name("Kelvo::ObjectiveHeroesLevel").Base<ObjectiveRosterStateBase>();
    }
    // The id doesn't repeat the class name, so a search for one won't find the other.
    static constexpr const char* id = "heroLevel";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveReachHeroLevelYWithXHeroes"; }

protected:
    int32_t CountFromRoster() const override;
};

// Each hero has to reach the power Y alone. Powers are not added together: three heroes of 400
// give nothing towards a Y of 1000.
class ObjectiveReachSomeHeroesPower : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveReachSomeHeroesPower>& type) {
        type.Name("Kelvo::ObjectiveReachSomeHeroesPower").Base<ObjectiveRosterStateBase>();
    }
    static constexpr const char* id = "reachSomeHeroPower";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return targetX() == 1 ? "ID_ObjectiveReachYPowerForOneHero" : "ID_ObjectiveReachYPowerForXHeroes";
    }

protected:
    int32_t CountFromRoster() const override;
};

// The target X is itself an amount of power and the count takes no parameter, so progress moves in
// steps as large as the gain in power.
class ObjectiveReachTotalHeroPower : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveReachTotalHeroPower>& type) {
        type.Name("Kelvo::ObjectiveReachTotalHeroPower").Base<ObjectiveRosterStateBase>();
    }
    static constexpr const char* id = "reachTotalHeroPower";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveReachXTotalPower"; }

protected:
    int32_t CountFromRoster() const override;
};

// Progress is that of the weakest class, so unlocking a second hero in a strong class changes
// nothing while another class has fewer.
class ObjectiveUnlockHeroesEachClass : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveUnlockHeroesEachClass>& type) {
        type.Name("Kelvo::ObjectiveUnlockHeroesEachClass").Base<ObjectiveRosterStateBase>();
    }
    static constexpr const char* id = "unlockHeroesEachClass";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        // A target of 1 means one hero in each class, not one hero in all.
        return targetX() == 1 ? "ID_ObjectiveUnlockOneHeroEachClass" : "ID_ObjectiveUnlockXHeroesEachClass";
    }

protected:
    int32_t CountFromRoster() const override;
};

// Works as the class kind does, but groups heroes by damage type; a visible element without an
// unlocked hero keeps progress at 0.
class ObjectiveUnlockHeroesEachElement : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveUnlockHeroesEachElement>& type) {
        type.Name("Kelvo::ObjectiveUnlockHeroesEachElement").Base<ObjectiveRosterStateBase>();
    }
    static constexpr const char* id = "unlockHeroesEachElement";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return targetX() == 1 ? "ID_ObjectiveUnlockOneHeroEachElement" : "ID_ObjectiveUnlockXHeroesEachElement";
    }

protected:
    int32_t CountFromRoster() const override;
};

// Y names the element as text, and the count is of unlocked heroes that match it.
class ObjectiveUnlockHeroesExactElement : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveUnlockHeroesExactElement>& type) {
        type.Name("Kelvo::ObjectiveUnlockHeroesExactElement").Base<ObjectiveRosterStateBase>();
    }
    static constexpr const char* id = "unlockHeroesExactElement";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveUnlockXHeroesYElement"; }
    // Shows the element by its localised name and not by the raw parameter.
    std::string m_ParamY() const override;

protected:
    int32_t CountFromRoster() const override;
};

// Y is a lowest grade despite the "Exact" in the name: a hero of a higher grade counts as well.
class ObjectiveUnlockHeroesExactGrade : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveUnlockHeroesExactGrade>& type) {
        type.Name("Kelvo::ObjectiveUnlockHeroesExactGrade").Base<ObjectiveRosterStateBase>();
    }
    static constexpr const char* id = "unlockHeroesExactGrade";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveUnlockXHeroesYGrade"; }
    // Gives an empty string when the parameter yields no grade, so the text can be asked for even
    // then.
    std::string m_ParamY() const override;

protected:
    int32_t CountFromRoster() const override;
};

// X is a number of factions and Y the heroes needed in each. With 4, 3 and 1 unlocked heroes per
// faction and a Y of 3, progress is 2 factions.
class ObjectiveUnlockHeroesFromFactions : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveUnlockHeroesFromFactions>& type) {
        type.Name("Kelvo::ObjectiveUnlockHeroesFromFactions").Base<ObjectiveRosterStateBase>();
    }
    static constexpr const char* id = "unlockHeroesFromFactions";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        // The singular text hangs on the parameter here, unlike the sibling kinds that test
        // targetX(), because in this kind Y is the number of heroes.
        return m_TargetYInt() == 1 ? "ID_ObjectiveUnlockOneHeroXFactions" : "ID_ObjectiveUnlockYHeroesXFactions";
    }

protected:
    int32_t CountFromRoster() const override;
};

// Mirrors the kind above with the roles exchanged: Y is the number of factions and X the heroes in
// each. The same 4, 3 and 1 heroes with a Y of 3 give a progress of 1, since the third-best
// faction has one hero.
class ObjectiveUnlockHeroesSomeFactions : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveUnlockHeroesSomeFactions>& type) {
        type.Name("Kelvo::ObjectiveUnlockHeroesSomeFactions").Base<ObjectiveRosterStateBase>();
    }
    static constexpr const char* id = "unlockHeroesSomeFactions";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return targetX() == 1 ? "ID_ObjectiveUnlockOneHeroYFactions" : "ID_ObjectiveUnlockXHeroesYFactions";
    }

protected:
    int32_t CountFromRoster() const override;
};

// Counts items and not heroes: one unlocked hero can add up to 3, for the weapon, armour and
// ability. Two heroes with all their items at level Y give 6.
class ObjectiveUpgradedItemLevels : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveUpgradedItemLevels>& type) {
        type.Name("Kelvo::ObjectiveUpgradedItemLevels").Base<ObjectiveRosterStateBase>();
    }
    static constexpr const char* id = "upgradeItemsLevel";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveUpgradeXItemsToLevelY"; }

protected:
    int32_t CountFromRoster() const override;
};

// Counts the same three item slots as the level kind, but compares grades, with Y as the lowest
// grade that counts.
class ObjectiveUpgradedItems : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveUpgradedItems>& type) {
        type.Name("Kelvo::ObjectiveUpgradedItems").Base<ObjectiveRosterStateBase>();
    }
    static constexpr const char* id = "upgradeItems";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveUpgradeXItemsToGradeY"; }
    // Y is stored as the text of a grade, so it is turned into the grade's localised name for
    // display.
    std::string m_ParamY() const override;

protected:
    int32_t CountFromRoster() const override;
};

// A hero without a passive skill, or with a locked one, adds nothing; otherwise the skill counts
// once its level is at least Y.
class ObjectiveUpgradedSkills : public ObjectiveRosterStateBase {
public:
    static void Describe(Engine::Type<ObjectiveUpgradedSkills>& type) {
        type.Name("Kelvo::ObjectiveUpgradedSkills").Base<ObjectiveRosterStateBase>();
    }
    static constexpr const char* id = "upgradeSkills";
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveUpgradeXSkillsToLevelY"; }

protected:
    int32_t CountFromRoster() const override;
};

}  // namespace Kelvo
