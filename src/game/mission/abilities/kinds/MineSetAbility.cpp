/*
 * Throws a fan of mines from a place worked out from the running mission. Init stores the shared
 * objects that the other methods use, so it has to come first. DoAbility starts the phone
 * animation and a second routine that waits on it; when the wait succeeds, SpawnMines takes a base
 * position and rotation from ChooseBase, then rents, aims and throws the mines one by one.
 * ChooseBase in turn leans on ApproachDirections and MostAgreed when the defended target is an
 * ally. The auto-play test stands apart from this path.
 */
#include "game/mission/abilities/kinds/MineSetAbility.h"

#include <cmath>

#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/Navigation.h"
#include "game/mission/abilities/AbilitiesSpawnTools.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/enemies/tasks/FollowTasks.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/player/PathCheckPointRestrictions.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KeepOutZoneController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/ammo/Mine.h"
#include "game/model/heroes/Hero.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(MineAbilitySetting);
KELVO_REGISTER(MineSetAbility);

void MineSetAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                          Engine::Ref<Hero> abilityOwner) {
    DamageAbility::Init(referenceHolder, abilityItem, abilityOwner);
    m_Pool = referenceHolder->mainPool;
    m_Player = referenceHolder->player;
    m_ZombieSpawner = referenceHolder->spawner;
    m_AbilitySetup = RequireAbilitySetup<MineSetAbilitySetup>(abilityItem->abilitySetup());
    m_AlienTargeting = referenceHolder->alienTargeting;
    m_GameManager = referenceHolder->gameManager;
}

// Without a player, or with one that has no path movement, one visible enemy is enough. Otherwise
// the targeting must also hold at least six enemies while a checkpoint blocks the path: five are
// still too few.
bool MineSetAbility::CanBeUsedByAutoPlay() {
    if (!AtLeastOneZombieIsVisible()) return false;
    if (!m_Player || !m_Player->pathMovement()) return true;
    auto restrictions = m_Player->restrictions();
    return restrictions && restrictions->HasBlockingCheckpoint(m_Player->pathLocation()) && m_AlienTargeting &&
           m_AlienTargeting->aliens().size() > 5;
}

// Uses the pool and the setup that Init stored, so it must not run before Init.
Engine::Task<> MineSetAbility::LoadResourcesAsync() {
    co_await m_Pool->AddPoolOf(m_AbilitySetup->abilityAnimationPrefab, 0);
}

void MineSetAbility::DoAbility() {
    PlayActivationSoundEffect();
    // The handle of this routine goes to the second one, which needs it to wait for the hands.
    auto hands = StartRoutine(abilityAnimations().RunMobilePhoneAnimation(
        m_AbilitySetup, owner() ? owner()->abilityItem().gameSpriteLook() : std::string()));
    StartRoutine(StartAbilityWithDelay(hands));
}

Engine::Task<> MineSetAbility::StartAbilityWithDelay(Engine::Routine hands) {
    // On a false result the use ends here and no mine is laid.
    if (!co_await PostponeAnimation(hands)) co_return;
    SpawnMines();
}

// Integer division makes each pair of mines share a step, and the parity picks the side. With a
// spread of 10 degrees, mines 0 to 4 get 0, 10, -10, 20 and -20: k = 3 gives 4 / 2 = 2 steps, and
// k = 4 gives 5 / 2 = 2 steps the other way.
float MineSetAbility::MineYaw(int32_t k, float spreadAngle) {
    const float side = k % 2 == 1 ? 1.0f : -1.0f;
    return spreadAngle * side * static_cast<float>((k + 1) / 2);
}

// Each direction is scored against the others by the dot product plus 1, which for unit vectors
// runs from 0 when opposite to 2 when equal. Two directions along (0, 0, 1) and one along (1, 0,
// 0) score 3, 3 and 2, so the first is returned. An empty list gives the zero vector, which
// ChooseBase takes as no answer.
Engine::Vector3 MineSetAbility::MostAgreed(const std::vector<Engine::Vector3>& directions) {
    if (directions.empty()) return Engine::Vector3(0);
    size_t best = 0;
    float bestScore = 0;
    for (size_t i = 0; i < directions.size(); ++i) {
        float score = 0;
        for (size_t j = 0; j < directions.size(); ++j)
            if (j != i) score += glm::dot(directions[i], directions[j]) + 1;
        // A lone direction scores 0 and does not pass this test; it is still returned because best
        // starts at index 0.
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return directions[best];
}

std::vector<Engine::Vector3> MineSetAbility::SpawnPointApproaches(
    const std::vector<Engine::Ref<SpawnPointBase>>& points, Engine::Vector3 base) {
    // Walkable obstacles count as ground for the enemies.
    constexpr uint32_t kAreaMask = 9;
    std::vector<Engine::Vector3> directions;
    for (const auto& point : points) {
        if (!point || point->depleted()) continue;
        Engine::Vector3 goal = point->transform().position();
        Engine::Ref<WayPointPath> path;
        // An undetermined or empty path leaves the goal at the spawn point itself. The count test
        // also keeps count() - 1 a valid index.
        if (auto follow = point->taskAssigner().As<WaypointFollowTaskAssigner>();
            follow && follow->PathIsDetermined(path) && path && path->count() > 0)
            goal = path->Item(path->count() - 1);
        const Engine::NavPath way = Engine::Navigation::CalculatePath(base, goal, kAreaMask);
        if (way.corners.size() < 2) continue;
        // Corner 0 is the start of the way and corner 1 the end of its first leg. Behind a wall
        // this points at the gap to walk through, not straight at the spawn point.
        directions.push_back(way.corners[1] - base);
    }
    return directions;
}

std::vector<Engine::Vector3> MineSetAbility::ApproachDirections(Engine::Vector3 base) const {
    // The spawn points' ways in come first; without them the enemies' current paths tell where they come from.
    if (!m_ZombieSpawner) return {};
    std::vector<Engine::Vector3> directions = SpawnPointApproaches(m_ZombieSpawner->spawningPoints(), base);
    if (!directions.empty()) return directions;
    for (const auto& alien : m_ZombieSpawner->aliens()) {
        if (!alien || !alien->destroyableObject() || !alien->destroyableObject()->isAlive()) continue;
        auto agent = alien->navMeshAgent();
        if (!agent) continue;
        const auto corners = agent->pathCorners();
        if (corners.size() < 2) continue;
        // This path runs the other way, from the enemy to its goal, so the last corner but one is
        // where the final leg begins. Corners A, B, C, D give C minus the base.
        directions.push_back(corners[corners.size() - 2] - base);
    }
    return directions;
}

// Tries the sources in a fixed order and returns from the first that applies: the player's own
// place, the mission's mine setting, the approach of the enemies for an ally, then the first spawn
// point. Where a source yields no direction, the target's own rotation stays.
std::pair<Engine::Vector3, Engine::Quaternion> MineSetAbility::ChooseBase() const {
    auto setting = m_GameManager ? m_GameManager->missionSetting() : Engine::Ref<MissionSetting>();
    auto target = setting ? setting->attackTarget() : Engine::Ref<DestroyableObject>();
    auto targetOwner = target ? target->owner() : Engine::Ref<IGameEntity>();
    // A missing setting also ends up here, because it leaves target empty. The code after this
    // branch can therefore use setting and target without testing them.
    if (!target || targetOwner.Is<PlayerController>() || targetOwner.Is<KeepOutZoneController>()) {
        const Engine::Transform& view =
            m_Player->gameCamera() ? m_Player->gameCamera()->transform() : m_Player->transform();
        return {m_Player->transform().position(), view.rotation()};
    }
    Engine::Vector3 base = target->transform().position();
    Engine::Quaternion rotation = target->transform().rotation();
    Engine::Ref<MineAbilitySetting> placement;
    if (setting->TryGetAbilitySetting(placement)) {
        if (const auto& incoming = placement->enemyIncomingDirection()) {
            Engine::Vector3 forward = incoming->forward();
            forward.y = 0;
            // A direction straight up or down has no length once flattened, and normalizing it
            // would divide by zero.
            if (glm::length(forward) > 1e-5f) rotation = Engine::Quaternions::LookRotation(glm::normalize(forward));
        }
        Engine::Vector3 place{0};
        // place is zero unless the setting overrides it, so it may replace the base only when the
        // call returns true.
        if (placement->HasOverridedSpawnPosition(place)) base = place;
        return {base, rotation};
    }
    if (targetOwner && targetOwner->gameFaction() == GameFaction::Allies) {
        // An escorted ally: face the way most of the enemies come from.
        const auto directions = ApproachDirections(base);
        const Engine::Vector3 chosen = MostAgreed(directions);
        if (glm::length(chosen) > 1e-5f) rotation = Engine::Quaternions::LookRotation(glm::normalize(chosen));
        return {base, rotation};
    }
    // Other targets face the first spawn point in a straight line over the ground, without a query
    // for a walkable way.
    if (auto spawn = AbilitiesSpawnTools::FirstSpawnPoint(setting.get())) {
        Engine::Vector3 toward = *spawn - base;
        toward.y = 0;
        if (glm::length(toward) > 1e-5f) rotation = Engine::Quaternions::LookRotation(glm::normalize(toward));
    }
    return {base, rotation};
}

void MineSetAbility::SpawnMines() {
    // ChooseBase reads the player without a test in its first branch, so this one has to come
    // before it.
    if (!m_Player) return;
    auto [base, rotation] = ChooseBase();
    SpawnMines(base, rotation);
}

// The fall takes sqrt(2 * height / gravity) seconds. With a gravity of 10, for example, the height
// of 1.3 gives about 0.51 s, so a throw distance of 3 needs a speed of about 5.9. The distance
// counts from the release point, which is already one unit ahead of the base.
void MineSetAbility::SpawnMines(Engine::Vector3 basePosition, Engine::Quaternion baseRotation) {
    // The speed that carries a mine `throwDistance` out while it falls the release height.
    const float speed = m_AbilitySetup->throwDistance / std::sqrt(2.0f * m_SpawnHeight / Mine::kGravity);
    const ElementType element = owner() ? owner()->damageType() : ElementType::None;
    for (int32_t k = 0; k < m_AbilitySetup->minesAmount; ++k) {
        auto mine = m_Pool->Rent<Mine>(m_AbilitySetup->poolName);
        // A failed rental leaves a gap in the fan: k still moves on, so the other mines keep their
        // yaw.
        if (!mine) continue;
        mine->Init(*m_AbilitySetup, Engine::Ref<IGameEntity>(this), damage, element);
        // The yaw is multiplied on the right, so it turns about the base's own up axis, and a
        // tilted base tilts the whole fan.
        const Engine::Quaternion rotation =
            baseRotation *
            Engine::Quaternions::AngleAxis(MineYaw(k, m_AbilitySetup->spreadAngle), Engine::Vector3(0, 1, 0));
        const Engine::Vector3 forward = rotation * Engine::Vector3(0, 0, 1);
        Engine::Vector3 position = basePosition + forward;
        // A step along a tilted forward would change the height as well, so the height is set
        // afresh from the base.
        position.y = basePosition.y + m_SpawnHeight;
        mine->transform().SetPositionAndRotation(position, rotation);
        mine->gameObject().SetActive(true);
        mine->AddVelocity(forward * speed);
        // Activation starts a short life; these mines wait for as long as it takes.
        mine->permanent = true;
    }
}

}  // namespace Kelvo
