/*
 * Sends single enemies picked from a pool by an index given from outside. AssignRandomZombieType
 * turns the index into a kind, and Spawn then places one enemy of that kind, scales it up, and
 * adjusts its health and armour. The pool is the configured asset's, unless
 * SwapNonIntroducedEnemies has built a copy for this match. That swap has to come before the
 * assignment, since a kind already selected is not changed by it.
 */
#include "game/mission/enemies/spawning/SpawnPointVersusMinigame.h"

#include "game/modes/versus/minigame/ZombieSenderNickName.h"

#include "engine/core/Log.h"
#include "game/mission/checkpoints/CheckPoint.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"
#include "game/mission/enemies/spawning/ZombiesSubstitutionManager.h"

namespace Kelvo {

KELVO_REGISTER(VersusSpawnPool);
KELVO_REGISTER(SpawnPointVersusMinigame);

void VersusSpawnPool::Describe(Engine::Type<VersusSpawnPool>& type) {
    type.Name("Kelvo::VersusSpawnPool").Base<Engine::DataAsset>().Field("zombiePool", &VersusSpawnPool::zombiePool);
}

void SpawnPointSingleZombieConfig::Describe(Engine::Type<SpawnPointSingleZombieConfig>& type) {
    type.Name("Kelvo::SpawnPointSingleZombieConfig")
        .Field("versusZombiePool", &SpawnPointSingleZombieConfig::versusZombiePool);
}

void SpawnPointVersusMinigame::Describe(Engine::Type<SpawnPointVersusMinigame>& type) {
    type.Name("Kelvo::SpawnPointVersusMinigame")
        .Base<SpawnPointBase>()
        .Field("config", &SpawnPointVersusMinigame::config)
        .Field("playerVsPlayerTriggerPoint", &SpawnPointVersusMinigame::playerVsPlayerTriggerPoint);
}

void SpawnPointVersusMinigame::Construct(Engine::Optional<Engine::Ref<EnemyInGameIntroductionManager>> introductions,
                                         Engine::Optional<Engine::Ref<ZombiesSubstitutionManager>> substitutions) {
    m_Introductions = std::move(introductions.value);
    m_Substitutions = std::move(substitutions.value);
}

const std::vector<Engine::Ref<ZombieType>>& SpawnPointVersusMinigame::pool() const {
    // Lets the method return a reference even without a pool asset; static, so that it outlives
    // the call.
    static const std::vector<Engine::Ref<ZombieType>> kNone;
    // Once made, the match's copy wins over the asset, also for indices and for the used kinds.
    if (m_MatchPool) return *m_MatchPool;
    return config.versusZombiePool ? config.versusZombiePool->zombiePool : kNone;
}

void SpawnPointVersusMinigame::SwapNonIntroducedEnemies() {
    // With a manager or the asset missing, no copy is made and pool() goes on returning the
    // asset's kinds.
    if (!m_Introductions || !m_Substitutions || !config.versusZombiePool) return;
    // The copy keeps the pool's length, so both players still draw the same indices, each meeting a kind its own
    // introductions allow.
    std::vector<Engine::Ref<ZombieType>> swapped;
    for (const auto& kind : config.versusZombiePool->zombiePool) {
        // Empty entries are kept as they are, because leaving them out would shift the indices
        // behind them.
        const bool unmet = kind && m_Introductions->RequiresIntroduction(kind->name());
        swapped.push_back(unmet ? m_Substitutions->GetIntroducedReplacement(*m_Introductions, {kind, 1}).zombieType
                                : kind);
    }
    // The asset is only read. A repeated call starts again from its original kinds, not from
    // earlier replacements.
    m_MatchPool = std::move(swapped);
}

void SpawnPointVersusMinigame::AssignRandomZombieType(int32_t randomValue) {
    // In a pool of 4, the values 0 to 3 select a kind, while -1 and 4 select none. The sign is
    // tested before the cast, which would turn a negative value into a huge one.
    const bool inPool = randomValue >= 0 && static_cast<size_t>(randomValue) < poolSize();
    m_SelectedZombie = inPool ? pool()[static_cast<size_t>(randomValue)] : nullptr;
    Engine::Log::Info("#SpawnPointVersusMinigame# assigned zombie to {} is {}", gameObject().name(),
                      m_SelectedZombie ? m_SelectedZombie->name() : std::string("none"));
}

void SpawnPointVersusMinigame::Spawn(Engine::Ref<ZombieSpawner> spawner) {
    // Without a selected kind nothing comes. The selection is not cleared after a spawn, so
    // another call sends the same kind again until a new one is assigned.
    if (!m_SelectedZombie) return;
    const Engine::Ref<Zombie> zombie = SpawnAlien(spawner, m_SelectedZombie, false, nullptr);
    if (!zombie) return;
    // The skins are made at their kind's size: the sent one grows from nothing to a larger one.
    zombie->ScaleToZero();
    zombie->ScaleTo(kSpawnedAlienScale, kAlienScaleTime, kAlienScaleDelay);
    if (const auto health = zombie->destroyableObject()) {
        // The maximum is changed before the refill, so that the refill works from the new value:
        // 200 with a multiplier of 1.5 becomes 300.
        health->maxHP(health->maxHP() * m_HealthMultiplier);
        health->Refill(1);
        // Armour is adjusted only for enemies that have some to begin with, and only when they
        // have health, which Preset takes as an argument.
        if (const auto armour = zombie->GetComponent<ArmorProtection>(); armour && armour->maxArmor() > 0)
            armour->Preset(health, armour->maxArmor() * m_ArmourMultiplier);
    }
    // Outside the health branch, so an enemy without health still shows the name.
    if (const auto name = zombie->GetComponent<ZombieSenderNickName>()) name->ShowName();
}

// Returns a copy of the current pool, in which kinds may repeat and entries may be empty.
std::vector<Engine::Ref<ZombieType>> SpawnPointVersusMinigame::GetUsedAlienTypes() const { return pool(); }

}  // namespace Kelvo
