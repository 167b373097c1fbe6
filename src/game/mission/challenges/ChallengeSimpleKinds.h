/*
 * Declares challenges that are decided by the mission's result, the squad, the clock or a single
 * event source. Each derives from Challenge and takes over its constructors, which lets the
 * factory build them all with the same arguments. They share the base's m_Success and m_Failed
 * flags: Init prepares them, event handlers or MissionWon change them, and Dispose lets go of the
 * sources. The references kept as members are there mainly so that Dispose can find the event it
 * hooked.
 */
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/mission/challenges/Challenge.h"

namespace Kelvo {

// Forward declarations are enough here, as these types appear only behind references, pointers and
// Ref; the source file includes what it needs to use them.
class DestroyableObject;
class WeaponBase;
class WeaponControllerSniper;
struct DamageInfo;

/// Finish the mission.
class ChallengeFinishMission : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeFinishMission>& type) {
        type.Name("Kelvo::ChallengeFinishMission").Base<Challenge>();
    }
    using Challenge::Challenge;
    std::string text() const override { return Localized("ID_ChallengesFinishMission", false); }
    float progress() const override { return completed() ? 1 : 0; }
    // The win is the only thing that sets success here, and a challenge already marked as failed
    // stays without it.
    void MissionWon() override {
        if (!m_Failed) m_Success = true;
    }
};

/// Finish the mission without wingmen: decided by the squad at the start.
class ChallengeNoWingmen : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeNoWingmen>& type) {
        type.Name("Kelvo::ChallengeNoWingmen").Base<Challenge>();
    }
    using Challenge::Challenge;
    std::string text() const override { return Localized("ID_ChallengesFinishMissionWithoutWingmen", false); }
    void Init(const ChallengeReferences& references) override;
    // Does not touch m_Success; Init calls this first and then writes both flags from the squad.
    void Reset() override {
        m_Failed = false;
        m_CurrentProgress = 0;
    }
};

/// Finish the mission within the target's seconds of game time.
class ChallengeQuickGame : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeQuickGame>& type) {
        type.Name("Kelvo::ChallengeQuickGame").Base<Challenge>();
    }
    using Challenge::Challenge;
    std::string text() const override { return Localized("ID_ChallengesFinishMissionUnderXSeconds", true); }
    void Init(const ChallengeReferences& references) override;
    bool isSuccess() const override;
    float progress() const override;
    // Takes the clock's verdict at the moment of the win, so a win after the limit leaves
    // m_Success false.
    void MissionWon() override { m_Success = InTime(); }

private:
    // True while the time since Init is within the target and no failure has been noted.
    bool InTime() const;

    // Game time in seconds, taken at Init; elapsed time is the current game time minus this.
    float m_MissionStartTime = 0;
};

/// Reach a chain of the target's headshot kills.
class ChallengeHeadshotStreak : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeHeadshotStreak>& type) {
        type.Name("Kelvo::ChallengeHeadshotStreak").Base<Challenge>();
    }
    using Challenge::Challenge;
    std::string text() const override { return Localized("ID_ChallengesReachXHeadshotStreak", true); }
    void Init(const ChallengeReferences& references) override;
    void Dispose() override;

private:
    // Receives the chain's new length, not a step, so it is compared with the target directly and
    // nothing is summed here.
    void OnChainKillIncrease(int chainNumber);

    // Empty before Init and after Dispose, and also when the references had no counter, in which
    // case no chain is ever seen.
    Engine::Ref<ChainKillCounter> m_ChainKillCounter;
};

/// Destroy the target's number of the map's barrels, by any cause.
class ChallengeDestroyBarrels : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeDestroyBarrels>& type) {
        type.Name("Kelvo::ChallengeDestroyBarrels").Base<Challenge>();
    }
    using Challenge::Challenge;
    // Picks between a plural and a singular text, so a target of one barrel can read properly.
    std::string text() const override {
        return PluralText("ID_ChallengesDestroyXBarrels", "ID_ChallengesDestroyOneBarrel");
    }
    void Init(const ChallengeReferences& references) override;
    void Dispose() override;

private:
    void OnBarrelDestroyed(const Engine::Ref<DestroyableObject>& barrel, const DamageInfo& hit);

    // Barrels that still carry this challenge's handler. One is dropped as it is counted, so the
    // list shrinks while m_Count grows.
    std::vector<Engine::Ref<DestroyableObject>> m_Barrels;
    int32_t m_Count = 0;
};

/// Hit the target's number of enemies with one sniper shot.
class ChallengeHitWithSingleShot : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeHitWithSingleShot>& type) {
        type.Name("Kelvo::ChallengeHitWithSingleShot").Base<Challenge>();
    }
    using Challenge::Challenge;
    std::string text() const override { return Localized("ID_ChallengesHitXEnemiesWithSingleShot", true); }
    void Init(const ChallengeReferences& references) override;
    void Dispose() override;

private:
    // Set only when the weapon's hits were hooked, so empty means there is nothing to unhook.
    Engine::Ref<PlayerController> m_PlayerController;
    // Decided anew by each Init from the leader's class and the player's weapon; while false, hits
    // are neither hooked nor counted.
    bool m_IsSniper = false;
};

/// Fire the target's number of fully charged sniper shots. Only a sniper leader's rifle is watched.
class ChallengeChargeSniperRifle : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeChargeSniperRifle>& type) {
        type.Name("Kelvo::ChallengeChargeSniperRifle").Base<Challenge>();
    }
    using Challenge::Challenge;
    std::string text() const override { return Localized("ID_ChallengesFullyChargeSniperRifleXTimes", true); }
    void Init(const ChallengeReferences& references) override;
    void Dispose() override;

private:
    void OnFire(WeaponBase* weapon, Engine::Vector3 aim);

    Engine::Ref<WeaponControllerSniper> m_SniperWeaponController;
    // Fully charged shots since Init; others leave it unchanged, so the charged shots need not
    // follow one another.
    int32_t m_ShotsCount = 0;
};

}  // namespace Kelvo
