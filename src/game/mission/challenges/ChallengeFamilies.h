/*
 * Declares the challenges about health, checkpoints, reloading, abilities and squad make-up,
 * grouped under one base for each source of information. Health kinds react to changes of the
 * mission target, reload kinds to two calls about the mini-game, ability kinds read counters on
 * demand, and squad kinds are settled in Init. They share the progress value and the success and
 * failed flags of Challenge, but each family gives the progress value its own meaning, from a
 * health ratio to a count. A kind that replaces Reset or Init therefore also sets the starting
 * point that its later tests rely on.
 */
#pragma once
#include <optional>
#include <vector>

#include "game/mission/challenges/Challenge.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class AbilityController;
class CheckPointBase;
class DestroyableObject;

/// The challenges that watch the health of what the enemies attack.
class ChallengeHealthBase : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeHealthBase>& type) {
        type.Name("Kelvo::ChallengeHealthBase").Base<Challenge>();
    }
    using Challenge::Challenge;
    void Init(const ChallengeReferences& references) override;
    void Reset() override;
    void Dispose() override;

protected:
    // Called only while a target is hooked, so implementations may use m_MissionTarget directly.
    // The hit is empty for a change that no hit caused.
    virtual void HealthChange(const std::optional<DamageInfo>& hit) = 0;
    /// The mission target type's text id for the kind, looked up once.
    const std::string& TargetTypeText(bool noDamage) const;

    Engine::Ref<DestroyableObject> m_MissionTarget;

private:
    // Mutable because the const text methods fill it on first use.
    mutable std::string m_LocalizationId;
};

/// Finish the mission without the target taking damage.
class ChallengeHealthNoDamageReceive : public ChallengeHealthBase {
public:
    static void Describe(Engine::Type<ChallengeHealthNoDamageReceive>& type) {
        type.Name("Kelvo::ChallengeHealthNoDamageReceive").Base<ChallengeHealthBase>();
    }
    using ChallengeHealthBase::ChallengeHealthBase;
    std::string text() const override { return Localized(TargetTypeText(true), false); }
    // There is no partial progress: the value stays 0 during play, even without damage, unless the
    // star was earned earlier.
    float progress() const override { return completed() ? 1 : 0; }
    // Staying unhurt is not a success until the mission is won, so the flag is set here and not
    // while playing.
    void MissionWon() override {
        if (!m_Failed) m_Success = true;
    }

protected:
    void HealthChange(const std::optional<DamageInfo>& hit) override;
};

/// Finish the mission with at least the target's share of health left.
class ChallengeHealthRemaining : public ChallengeHealthBase {
public:
    static void Describe(Engine::Type<ChallengeHealthRemaining>& type) {
        type.Name("Kelvo::ChallengeHealthRemaining").Base<ChallengeHealthBase>();
    }
    using ChallengeHealthBase::ChallengeHealthBase;
    std::string text() const override;

protected:
    void HealthChange(const std::optional<DamageInfo>& hit) override;
};

/// Clear the target's number of stretches between checkpoints without being hit.
class ChallengeCheckpointsNoDamage : public ChallengeHealthBase {
public:
    static void Describe(Engine::Type<ChallengeCheckpointsNoDamage>& type) {
        type.Name("Kelvo::ChallengeCheckpointsNoDamage").Base<ChallengeHealthBase>();
    }
    using ChallengeHealthBase::ChallengeHealthBase;
    std::string text() const override {
        return PluralText("ID_ChallengesClearXCheckpointsNoDamage", "ID_ChallengesClearOneCheckpointNoDamage");
    }
    void Init(const ChallengeReferences& references) override;
    void MissionWon() override;
    void Dispose() override;
    int32_t count() const { return m_Count; }

protected:
    // Any hit spoils the stretch, even one without damage; a change without a hit, such as
    // healing, is ignored.
    void HealthChange(const std::optional<DamageInfo>& hit) override {
        if (hit) m_GotHit = true;
    }

private:
    void OnCheckpoint();

    std::vector<Engine::Ref<CheckPointBase>> m_Checkpoints;
    // True when a hit has landed since the last hooked checkpoint.
    bool m_GotHit = false;
    // Stretches finished without a hit; it stops growing once the challenge has succeeded.
    int32_t m_Count = 0;
};

/// The challenges that watch the reloading mini-game.
// TODO(weapons): hook the mini-game's successes and failures once it is part of the game scene.
class ChallengeReloadBase : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeReloadBase>& type) {
        type.Name("Kelvo::ChallengeReloadBase").Base<Challenge>();
    }
    using Challenge::Challenge;
    virtual void ReloadingSuccess(bool perfectReload) = 0;
    virtual void ReloadingFailed(int index, bool pressed) = 0;
};

/// Speed up the target's number of reloads.
class ChallengeSuccessfulReload : public ChallengeReloadBase {
public:
    static void Describe(Engine::Type<ChallengeSuccessfulReload>& type) {
        type.Name("Kelvo::ChallengeSuccessfulReload").Base<ChallengeReloadBase>();
    }
    using ChallengeReloadBase::ChallengeReloadBase;
    std::string text() const override {
        return PluralText("ID_ChallengesBoostXReloadings", "ID_ChallengesBoostOneReloading");
    }
    void ReloadingSuccess(bool) override { CountUp(); }
    void ReloadingFailed(int, bool) override {}
};

/// Speed up the target's number of reloads perfectly.
class ChallengePerfectReload : public ChallengeReloadBase {
public:
    static void Describe(Engine::Type<ChallengePerfectReload>& type) {
        type.Name("Kelvo::ChallengePerfectReload").Base<ChallengeReloadBase>();
    }
    using ChallengeReloadBase::ChallengeReloadBase;
    std::string text() const override {
        return PluralText("ID_ChallengesPerfectlyBoostXReloadings", "ID_ChallengesPerfectlyBoostOneReloading");
    }
    // A reload that succeeds without being perfect is passed over and does not fail the challenge.
    void ReloadingSuccess(bool perfect) override {
        if (perfect) CountUp();
    }
    void ReloadingFailed(int, bool) override {}
};

/// Never fail a reload's speed-up.
class ChallengeNeverFailReload : public ChallengeReloadBase {
public:
    static void Describe(Engine::Type<ChallengeNeverFailReload>& type) {
        type.Name("Kelvo::ChallengeNeverFailReload").Base<ChallengeReloadBase>();
    }
    using ChallengeReloadBase::ChallengeReloadBase;
    std::string text() const override { return Localized("ID_ChallengesDontFailAnyReloading", false); }
    // Progress starts at the target, so the first successful reload already succeeds as long as
    // none has failed: with a target of 3, the count goes from 3 to 4.
    void Reset() override {
        Challenge::Reset();
        m_CurrentProgress = targetValue1();
    }
    void ReloadingSuccess(bool) override { CountUp(); }
    // One failure is enough, because CountUp can no longer succeed once this flag is set.
    void ReloadingFailed(int, bool) override { m_Failed = true; }
};

/// The challenges that count the heroes' ability uses.
class ChallengeAbilityUseBase : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeAbilityUseBase>& type) {
        type.Name("Kelvo::ChallengeAbilityUseBase").Base<Challenge>();
    }
    using Challenge::Challenge;
    // Collects the controllers before the reset; squad members that are missing or have no
    // controller are left out.
    void Init(const ChallengeReferences& references) override;

protected:
    // A method in spite of its prefix: the total is added up at each call and not stored.
    int32_t m_AbilitiesUsed() const;

    // Filled for the leader and up to two wingmen. The counters are read from here, so there are
    // no hooks to remove.
    std::vector<Engine::Ref<AbilityController>> abilityControllers;
};

/// Finish the mission without using an ability.
class ChallengeAbilityDontUse : public ChallengeAbilityUseBase {
public:
    static void Describe(Engine::Type<ChallengeAbilityDontUse>& type) {
        type.Name("Kelvo::ChallengeAbilityDontUse").Base<ChallengeAbilityUseBase>();
    }
    using ChallengeAbilityUseBase::ChallengeAbilityUseBase;
    std::string text() const override { return Localized("ID_ChallengesFinishMissionNoAbility", false); }
    // The target is used as the starting total, which makes any later use exceed it. Setting it
    // after the base Reset keeps that call from overwriting it.
    void Reset() override {
        Challenge::Reset();
        m_CurrentProgress = targetValue1();
    }
    // Works the answer out from the controllers at each call and stores it in the mutable success
    // flag; an earlier star counts as success regardless of use.
    bool isSuccess() const override;
    float progress() const override;
};

/// Use abilities the target's number of times.
class ChallengeAbilityUse : public ChallengeAbilityUseBase {
public:
    static void Describe(Engine::Type<ChallengeAbilityUse>& type) {
        type.Name("Kelvo::ChallengeAbilityUse").Base<ChallengeAbilityUseBase>();
    }
    using ChallengeAbilityUseBase::ChallengeAbilityUseBase;
    std::string text() const override { return PluralText("ID_ChallengesUseXAbilities", "ID_ChallengesUseOneAbility"); }
    bool isSuccess() const override;
    float progress() const override;
};

/// The challenges decided by the squad's make-up at the start.
class ChallengeHeroSpecificBase : public Challenge {
public:
    // Selects both the hero's property that is compared and the enum in which the target value is
    // read.
    enum class Trait { Class, Element, Faction };

    static void Describe(Engine::Type<ChallengeHeroSpecificBase>& type) {
        type.Name("Kelvo::ChallengeHeroSpecificBase").Base<Challenge>();
    }
    ChallengeHeroSpecificBase(Engine::Ref<MissionChallengeConfigRow> row, IMission* mission, int32_t index, bool isHard,
                              Trait trait, bool everyHero, const char* localizationId);
    std::string text() const override;
    // Shows 1 only for a star earned earlier; a squad that matches now still reads 0 during the
    // mission.
    float progress() const override { return completed() ? 1 : 0; }
    void Init(const ChallengeReferences& references) override;

private:
    Trait m_Trait;
    // True when the leader and each wingman present must match; false when one matching hero is
    // enough.
    bool m_EveryHero;
    std::string m_LocalizationId;
    // Names the wanted class, element or faction, and fills the gap in the sentence of
    // m_LocalizationId.
    std::string m_SpecificLocalizationId;
};

/// One kind of the squad challenges: a trait and whether every hero must have it.
template <ChallengeHeroSpecificBase::Trait kTrait, bool kEveryHero>
class ChallengeHeroSpecific : public ChallengeHeroSpecificBase {
public:
    // Takes the same four arguments as the other kinds and supplies the rest from the template
    // parameters, so each variant is built in the same way.
    ChallengeHeroSpecific(Engine::Ref<MissionChallengeConfigRow> row, IMission* mission, int32_t index, bool isHard)
        : ChallengeHeroSpecificBase(std::move(row), mission, index, isHard, kTrait, kEveryHero, Id()) {}

private:
    // Static because it runs as an argument of the base constructor, before the base part of the
    // object exists.
    static const char* Id() {
        // The last branch takes whatever is neither class nor element, so a trait added to the
        // enum would get the faction text until it has a branch of its own.
        if constexpr (kTrait == Trait::Class)
            return kEveryHero ? "ID_ChallengesFinishMissionHeroesSpecificClassOnly"
                              : "ID_ChallengesFinishMissionHeroSpecificClass";
        else if constexpr (kTrait == Trait::Element)
            return kEveryHero ? "ID_ChallengesFinishMissionHeroesSpecificElementOnly"
                              : "ID_ChallengesFinishMissionHeroSpecificElement";
        else
            return kEveryHero ? "ID_ChallengesFinishMissionHeroesSpecificFactionOnly"
                              : "ID_ChallengesFinishMissionHeroSpecificFaction";
    }
};

using ChallengeHeroSpecificClass = ChallengeHeroSpecific<ChallengeHeroSpecificBase::Trait::Class, false>;
using ChallengeHeroSpecificClassOnly = ChallengeHeroSpecific<ChallengeHeroSpecificBase::Trait::Class, true>;
using ChallengeHeroSpecificElement = ChallengeHeroSpecific<ChallengeHeroSpecificBase::Trait::Element, false>;
using ChallengeHeroSpecificElementOnly = ChallengeHeroSpecific<ChallengeHeroSpecificBase::Trait::Element, true>;
using ChallengeHeroSpecificFaction = ChallengeHeroSpecific<ChallengeHeroSpecificBase::Trait::Faction, false>;
using ChallengeHeroSpecificFactionOnly = ChallengeHeroSpecific<ChallengeHeroSpecificBase::Trait::Faction, true>;

}  // namespace Kelvo
