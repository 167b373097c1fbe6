#include "game/mission/enemies/bosses/BossDriveSteps.h"

#include "engine/core/Log.h"

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/behaviours/elite/EliteRiotBehaviour.h"
#include "game/mission/enemies/behaviours/elite/KamikazeBehaviour.h"
#include "game/mission/enemies/behaviours/elite/ShadowBehaviour.h"
#include "game/mission/enemies/bosses/BloaterBossBehaviour.h"
#include "game/mission/enemies/bosses/EliteRiotBossBehaviour.h"
#include "game/mission/enemies/bosses/ShadowBossBehaviour.h"
#include "game/mission/enemies/bosses/StunBruteBossBehaviour.h"
#include "game/mission/enemies/hazards/Barrel.h"
#include "game/mission/enemies/projectiles/StunGrenade.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;
using Engine::Ref;

constexpr double kPatience = 60;

struct Mission {
    Ref<ZombieSpawner> spawner;
    Ref<PlayerController> player;
};

Mission Running(const std::string& step) {
    Mission mission{DriveSteps::FromLoadedScenes<ZombieSpawner>(), DriveSteps::FromLoadedScenes<PlayerController>()};
    if (!mission.spawner || !mission.player) throw DriveFailure("mission " + step + ": no mission is running");
    return mission;
}

/// The first living enemy whose behaviour is a T, with that behaviour.
template <class T>
std::pair<Ref<Zombie>, Ref<T>> Living(const Mission& mission) {
    for (const Ref<Zombie>& alien : mission.spawner->aliens())
        if (auto behaviour = alien && alien->isAlive() && alien->behaviour() ? alien->behaviour().As<T>() : nullptr)
            return {alien, behaviour};
    return {};
}

template <class T>
std::pair<Ref<Zombie>, Ref<T>> WaitForLiving(Engine::DriveSession& session, const Mission& mission,
                                             const std::string& step) {
    std::pair<Ref<Zombie>, Ref<T>> found;
    session.WaitUntil([&] { return static_cast<bool>((found = Living<T>(mission)).first); }, kPatience);
    if (!found.first) throw DriveFailure("mission " + step + ": no such enemy came");
    return found;
}

/// A shot of the player's rifle at an object: a plain hit of the amount, credited to the player.
void Shoot(const Mission& mission, DestroyableObject& target, float amount) {
    DamageInfo hit;
    hit.damageAmount = amount;
    hit.damageFrom = mission.player;
    hit.type = DamageInfo::Common;
    hit.hitPosition = target.GetCenterPosition();
    target.DoDamage(hit);
}

float PlayerHealth(const Mission& mission) {
    auto health = mission.player->destroyableObject();
    return health ? health->actualHP() : 0;
}

void KamikazeBlast(Engine::DriveSession& session, const Mission& mission) {
    auto [kamikaze, behaviour] = WaitForLiving<KamikazeBehaviour>(session, mission, "elite kamikaze");
    session.WaitUntil([&] { return !kamikaze->isAlive(); }, kPatience);
    if (kamikaze->isAlive()) throw DriveFailure("mission elite kamikaze: it never blew itself up");
    if (!kamikaze->dieParams.explode) throw DriveFailure("mission elite kamikaze: it died without a blast");
    // Its blast reaches the player; how hard is the mission's damage coefficient, which a test mission lacks.
    const float distance = glm::distance(kamikaze->transform().position(), mission.player->transform().position());
    if (distance > behaviour->explosionRadius())
        throw DriveFailure(fmt::format("mission elite kamikaze: it blew up {} m from the player", distance));
}

void ShadowWarp(Engine::DriveSession& session, const Mission& mission) {
    auto [shadow, behaviour] = WaitForLiving<ShadowBehaviour>(session, mission, "elite shadow");
    if (behaviour->isVisible()) throw DriveFailure("mission elite shadow: the shadow shows itself before it is hit");
    bool warped = false;
    Engine::Vector3 from = shadow->transform().position();
    session.WaitUntil(
        [&] {
            if (!shadow->isAlive()) return true;
            if (behaviour->InState(ShadowBehaviour::kWarp)) return warped = true;
            from = shadow->transform().position();
            Shoot(mission, *shadow->destroyableObject(), 1);
            return false;
        },
        kPatience);
    if (!warped) throw DriveFailure("mission elite shadow: a hit shadow never warped");
    session.WaitUntil([&] { return glm::distance(shadow->transform().position(), from) > 0.4f; }, 5);
    if (glm::distance(shadow->transform().position(), from) <= 0.4f)
        throw DriveFailure("mission elite shadow: the warp did not move it");
}

void GrenadeStun(Engine::DriveSession& session, const Mission& mission) {
    session.WaitUntil([&] { return mission.player->isStunned(); }, kPatience);
    if (!mission.player->isStunned()) throw DriveFailure("mission elite grenade: no grenade stunned the player");
}

void RiotShield(Engine::DriveSession& session, const Mission& mission) {
    auto [riot, behaviour] = WaitForLiving<EliteRiotBehaviour>(session, mission, "elite shield");
    auto animator = riot->animator() ? riot->animator().As<EliteRiotAnimator>() : nullptr;
    if (!animator || !animator->isShieldUp())
        throw DriveFailure("mission elite shield: the riot walker's shield is down");
}

/// Waits until the shield glows, then a shot at it comes back at the player as a reflected hit.
void RiotReflects(Engine::DriveSession& session, const Mission& mission) {
    auto [boss, riot] = WaitForLiving<EliteRiotBossBehaviour>(session, mission, "boss riot");
    session.WaitUntil([&] { return riot->isReflectingDamage(); }, kPatience);
    if (!riot->isReflectingDamage() || !riot->shield())
        throw DriveFailure("mission boss riot: the shield never glowed");
    if (boss->destroyableObject()->isTargetable())
        throw DriveFailure("mission boss riot: a glowing boss can be aimed at");
    const float before = PlayerHealth(mission);
    Shoot(mission, *riot->shield(), 100);
    session.WaitUntil([&] { return PlayerHealth(mission) < before; }, 2);
    if (PlayerHealth(mission) >= before) throw DriveFailure("mission boss riot: the shield sent nothing back");
}

void ShadowWarps(Engine::DriveSession& session, const Mission& mission) {
    auto [boss, shadow] = WaitForLiving<ShadowBossBehaviour>(session, mission, "boss shadow");
    const int before = shadow->warps();
    auto health = boss->destroyableObject();
    Shoot(mission, *health, health->maxHP() * 0.12f);
    session.WaitUntil([&] { return shadow->warps() > before; }, 10);
    if (shadow->warps() <= before)
        throw DriveFailure("mission boss shadow: a tenth of its health lost, it did not warp");
}

void StunGrenadeInHand(Engine::DriveSession& session, const Mission& mission) {
    auto [boss, brute] = WaitForLiving<StunBruteBossBehaviour>(session, mission, "boss stun");
    Ref<StunTargetedGrenade> held;
    session.WaitUntil(
        [&] {
            held = brute->heldGrenade();
            return held && held->isHeld() && !held->isExploded();
        },
        kPatience);
    if (!held) throw DriveFailure("mission boss stun: the boss never held a grenade up");
    Shoot(mission, *held->destroyableObject(), 1000);
    if (!held->isExploded()) throw DriveFailure("mission boss stun: the grenade shot in its hand did not go off");
    GrenadeStun(session, mission);
}

void BloaterMarks(Engine::DriveSession& session, const Mission& mission) {
    auto [boss, bloater] = WaitForLiving<BloaterBossBehaviour>(session, mission, "boss bloater");
    session.WaitUntil([&] { return bloater->shownIndicators() > 0; }, 5);
    if (bloater->shownIndicators() == 0) throw DriveFailure("mission boss bloater: no barrel near it is marked");
    auto health = boss->destroyableObject();
    const float before = health->actualHP();
    Shoot(mission, *health, 100);
    const float lost = before - health->actualHP();
    if (lost <= 0 || lost > 20)
        throw DriveFailure(fmt::format("mission boss bloater: a rifle hit of 100 took {}", lost));
}

/// Wears the boss down: shots while its rule lets them land; beside the bloater boss its marked barrels and
/// kamikazes first, then shots that its hide cuts to a tenth.
void Beat(Engine::DriveSession& session, const Mission& mission, const Ref<Zombie>& boss) {
    auto health = boss->destroyableObject();
    const auto riot = boss->behaviour().As<EliteRiotBossBehaviour>();
    const auto bloater = boss->behaviour().As<BloaterBossBehaviour>();
    session.WaitUntil(
        [&] {
            if (!boss->isAlive()) return true;
            bool marked = false;
            if (bloater)
                for (const Ref<IGameEntity>& entity : std::vector(bloater->highlightableEntities()))
                    if (auto object = entity ? entity->destroyableObject() : nullptr; object && object->isAlive()) {
                        Shoot(mission, *object, object->actualHP());
                        marked = true;
                    }
            if (marked || (riot && riot->isReflectingDamage())) return false;
            Shoot(mission, *health, health->maxHP() * (bloater ? 0.04f : 0.004f));
            return false;
        },
        240);
    if (boss->isAlive())
        throw DriveFailure(
            fmt::format("mission boss beat: the boss still has {} of {}", health->actualHP(), health->maxHP()));
}

}  // namespace

void BossDriveSteps::Elite(Engine::DriveSession& session, const std::string& what) {
    const Mission mission = Running("elite");
    if (what == "kamikaze") return KamikazeBlast(session, mission);
    if (what == "shadow") return ShadowWarp(session, mission);
    if (what == "grenade") return GrenadeStun(session, mission);
    if (what == "shield") return RiotShield(session, mission);
    throw DriveFailure("mission elite: kamikaze, shadow, grenade or shield");
}

void BossDriveSteps::Boss(Engine::DriveSession& session, const std::string& which, bool beat) {
    const Mission mission = Running("boss");
    if (beat) {
        for (const Ref<Zombie>& alien : mission.spawner->aliens())
            if (alien && alien->isAlive() && alien->zombieType() &&
                alien->zombieType()->enemyCharacterType == ZombieType::EnemyCharacterType::Boss)
                return Beat(session, mission, alien);
        throw DriveFailure("mission boss beat: no boss is alive");
    }
    if (which == "riot") return RiotReflects(session, mission);
    if (which == "shadow") return ShadowWarps(session, mission);
    if (which == "stun") return StunGrenadeInHand(session, mission);
    if (which == "bloater") return BloaterMarks(session, mission);
    throw DriveFailure("mission boss: riot, shadow, stun, bloater or beat");
}

}  // namespace Kelvo
