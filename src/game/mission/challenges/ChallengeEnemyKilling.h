/*
 * Declares the challenges that are decided by what happens to spawned enemies. The base class owns
 * the subscriptions and turns them into two calls, one for a health change and one for a death,
 * which the kinds implement. One branch applies a yes-or-no test to each event and adds to the
 * shared count through CountUp, so the same enemy can count many times. The other branch keeps its
 * own set and counter, so an enemy counts once however often it is hit. Init must run before any
 * event can arrive, and Dispose ends the watch.
 */
#pragma once
#include <optional>
#include <set>
#include <vector>

#include "game/mission/challenges/Challenge.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

class Zombie;

/// The challenges that count hits and kills on the enemies placed after the mission starts.
class ChallengeEnemyKillingBase : public Challenge {
public:
    static void Describe(Engine::Type<ChallengeEnemyKillingBase>& type) {
        type.Name("Kelvo::ChallengeEnemyKillingBase").Base<Challenge>();
    }
    using Challenge::Challenge;
    void Init(const ChallengeReferences& references) override;
    void Dispose() override;

protected:
    // Called at each health change of a watched enemy. The hit is empty when the change carries
    // none, so a kind has to test it before reading it.
    virtual void OnEnemyHealthChange(const std::optional<DamageInfo>& hit) = 0;
    // Receives the killing hit; the enemy is null when the dead body has no owner.
    virtual void OnEnemyDeath(const DamageInfo& hit, const Engine::Ref<IGameEntity>& enemy) = 0;
    /// The leader's headshot.
    static bool IsPlayerHeadshot(const std::optional<DamageInfo>& hit);
    /// The leader's critical hit.
    static bool IsPlayerCritical(const std::optional<DamageInfo>& hit);

private:
    /// Watches one enemy's health and death until it dies.
    struct EnemyHolder {
        // Held weakly, so that watching an enemy does not keep it alive.
        Engine::Weak<Engine::Object> enemy;
        // The object that carries both hooks, and the key by which Unhook finds the holder.
        Engine::Ref<DestroyableObject> health;
    };
    void ZombieSpawned(const Engine::Ref<Zombie>& zombie);
    void Unhook(const Engine::Ref<DestroyableObject>& health);

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    // The spawned enemies that are still hooked; Dispose works through what is left.
    std::vector<EnemyHolder> m_Enemies;
};

/// Counts up on each leader's hit or kill that passes a test.
class ChallengeCountingHits : public ChallengeEnemyKillingBase {
public:
    static void Describe(Engine::Type<ChallengeCountingHits>& type) {
        type.Name("Kelvo::ChallengeCountingHits").Base<ChallengeEnemyKillingBase>();
    }
    using ChallengeEnemyKillingBase::ChallengeEnemyKillingBase;

protected:
    void OnEnemyHealthChange(const std::optional<DamageInfo>& hit) override {
        if (CountsHit(hit)) CountUp();
    }
    void OnEnemyDeath(const DamageInfo& hit, const Engine::Ref<IGameEntity>&) override {
        if (CountsKill(hit)) CountUp();
    }
    // Both tests refuse by default, so a kind overrides just the one it counts. A kind that
    // overrode both could count a killing blow twice, once as a hit and once as a death.
    virtual bool CountsHit(const std::optional<DamageInfo>&) const { return false; }
    virtual bool CountsKill(const DamageInfo&) const { return false; }
};

/// Kill the target's number of enemies with headshots.
class ChallengeHeadshotKills : public ChallengeCountingHits {
public:
    static void Describe(Engine::Type<ChallengeHeadshotKills>& type) {
        type.Name("Kelvo::ChallengeHeadshotKills").Base<ChallengeCountingHits>();
    }
    using ChallengeCountingHits::ChallengeCountingHits;
    std::string text() const override {
        return PluralText("ID_ChallengesKillWithXHeadshots", "ID_ChallengesKillOneWithHeadshot");
    }

protected:
    // Looks at the killing hit alone: three headshots on an enemy that then dies from a body shot
    // add nothing.
    bool CountsKill(const DamageInfo& hit) const override { return IsPlayerHeadshot(hit); }
};

/// Deal the target's number of headshots.
class ChallengeHeadshots : public ChallengeCountingHits {
public:
    static void Describe(Engine::Type<ChallengeHeadshots>& type) {
        type.Name("Kelvo::ChallengeHeadshots").Base<ChallengeCountingHits>();
    }
    using ChallengeCountingHits::ChallengeCountingHits;
    std::string text() const override {
        return PluralText("ID_ChallengesDealXHeadshots", "ID_ChallengesDealOneHeadshot");
    }

protected:
    // Tested at each health change, so three headshots on one enemy add 3.
    bool CountsHit(const std::optional<DamageInfo>& hit) const override { return IsPlayerHeadshot(hit); }
};

/// Deal the target's number of critical hits.
class ChallengeCriticalHits : public ChallengeCountingHits {
public:
    static void Describe(Engine::Type<ChallengeCriticalHits>& type) {
        type.Name("Kelvo::ChallengeCriticalHits").Base<ChallengeCountingHits>();
    }
    using ChallengeCountingHits::ChallengeCountingHits;
    std::string text() const override {
        return PluralText("ID_ChallengesDealXCriticalHits", "ID_ChallengesDealOneCriticalHit");
    }

protected:
    bool CountsHit(const std::optional<DamageInfo>& hit) const override { return IsPlayerCritical(hit); }
};

/// Kill the target's number of enemies with critical hits.
class ChallengeCriticalKills : public ChallengeCountingHits {
public:
    static void Describe(Engine::Type<ChallengeCriticalKills>& type) {
        type.Name("Kelvo::ChallengeCriticalKills").Base<ChallengeCountingHits>();
    }
    using ChallengeCountingHits::ChallengeCountingHits;
    std::string text() const override {
        return PluralText("ID_ChallengesKillWithXCriticalHits", "ID_ChallengesKillOneWithCriticalHit");
    }

protected:
    // A critical hit earlier in the fight adds nothing unless the killing hit is critical too.
    bool CountsKill(const DamageInfo& hit) const override { return IsPlayerCritical(hit); }
};

/// Kill the target's number of enemies with the leader (or his barrels).
class ChallengeLeaderKills : public ChallengeCountingHits {
public:
    static void Describe(Engine::Type<ChallengeLeaderKills>& type) {
        type.Name("Kelvo::ChallengeLeaderKills").Base<ChallengeCountingHits>();
    }
    using ChallengeCountingHits::ChallengeCountingHits;
    std::string text() const override {
        return PluralText("ID_ChallengesKillXWithLeader", "ID_ChallengesKillOneWithLeader");
    }

protected:
    // Wider than the other kill tests: the hit needs no headshot or critical, and one from a
    // barrel is accepted as well.
    bool CountsKill(const DamageInfo& hit) const override;
};

/// Hit the target's number of distinct enemies, each counted once.
class ChallengeHitEnemiesWithLeader : public ChallengeEnemyKillingBase {
public:
    static void Describe(Engine::Type<ChallengeHitEnemiesWithLeader>& type) {
        type.Name("Kelvo::ChallengeHitEnemiesWithLeader").Base<ChallengeEnemyKillingBase>();
    }
    using ChallengeEnemyKillingBase::ChallengeEnemyKillingBase;
    std::string text() const override {
        return PluralText("ID_ChallengesHitXEnemiesWithLeader", "ID_ChallengesHitOneEnemyWithLeader");
    }

protected:
    void OnEnemyHealthChange(const std::optional<DamageInfo>& hit) override;
    void OnEnemyDeath(const DamageInfo& hit, const Engine::Ref<IGameEntity>& enemy) override;
    /// The hit counts for this kind.
    virtual bool FromCounted(const DamageInfo& hit) const;
    // When true, a death by a counted hit also counts an enemy that has no entry in the set, such
    // as one whose hit named no part.
    virtual bool CountsDeaths() const { return true; }
    void CountEnemy();

    // Keys of the enemies hit and not yet dead; they are compared, never dereferenced. Both
    // handlers must form the key in the same way, or a death would not find its entry.
    std::set<const void*> m_EnemiesHit;
    // Unlike the set, this does not shrink when a counted enemy dies.
    int32_t m_HitEnemiesCount = 0;
};

/// Hit the target's number of distinct enemies with the blasts of barrels.
class ChallengeHitEnemiesWithBarrel : public ChallengeHitEnemiesWithLeader {
public:
    static void Describe(Engine::Type<ChallengeHitEnemiesWithBarrel>& type) {
        type.Name("Kelvo::ChallengeHitEnemiesWithBarrel").Base<ChallengeHitEnemiesWithLeader>();
    }
    using ChallengeHitEnemiesWithLeader::ChallengeHitEnemiesWithLeader;
    std::string text() const override {
        return PluralText("ID_ChallengesHitXEnemiesWithBarrel", "ID_ChallengesHitOneEnemyWithBarrel");
    }

protected:
    bool FromCounted(const DamageInfo& hit) const override;
    // Only health changes add to the barrel count. The inherited death handler still removes the
    // dead enemy's key.
    bool CountsDeaths() const override { return false; }
};

}  // namespace Kelvo
