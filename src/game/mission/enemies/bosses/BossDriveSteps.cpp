/*
 * Plays scripted checks of elite enemies and bosses against a running mission and throws a
 * DriveFailure at the first thing that does not hold. Elite and Boss pick a check by name; each
 * waits for a living enemy with the wanted behaviour, usually provokes it with a simulated shot,
 * and then looks at the outcome. The waits advance the session until a condition holds or a limit
 * runs out, and they do not fail by themselves, so the condition is tested again after them. The
 * checks change the mission they run in, by hurting, killing or moving enemies, so their order
 * matters.
 */
#include "game/mission/enemies/bosses/BossDriveSteps.h"

#include <algorithm>

#include "engine/core/Log.h"

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/behaviours/elite/EliteBruteBehaviour.h"
#include "game/mission/enemies/behaviours/elite/EliteRiotBehaviour.h"
#include "game/mission/enemies/behaviours/elite/KamikazeBehaviour.h"
#include "game/mission/enemies/behaviours/elite/ShadowBehaviour.h"
#include "game/mission/enemies/bosses/BloaterBossBehaviour.h"
#include "game/mission/enemies/bosses/EliteRiotBossBehaviour.h"
#include "game/mission/enemies/bosses/ShadowBossBehaviour.h"
#include "game/mission/enemies/bosses/StunBruteBossBehaviour.h"
#include "game/mission/enemies/hazards/Barrel.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/ammo/StunGrenade.h"

namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;
using Engine::Ref;

// The limit for waits on something the mission does in its own time, such as an enemy arriving or
// throwing; reactions to a shot get shorter ones.
constexpr double kPatience = 60;

// What each check works on. Running fills both members or throws, so the helpers use them without
// testing for null.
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
    // The tests run from left to right, so a null entry or an enemy without a behaviour is passed
    // over before the cast.
    for (const Ref<Zombie>& alien : mission.spawner->aliens())
        if (auto behaviour = alien && alien->isAlive() && alien->behaviour() ? alien->behaviour().As<T>() : nullptr)
            return {alien, behaviour};
    return {};
}

// The condition stores what it finds, so the pair returned is the one that ended the wait. A
// timeout leaves it empty and becomes a failure naming the step, so callers need not test the
// result.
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
    // The hit goes through DoDamage like any other, so damage modifiers and armour still apply.
    // Being of the common type and from the player, it is one that the bloater boss's filter cuts.
    DamageInfo hit;
    hit.damageAmount = amount;
    hit.damageFrom = mission.player;
    hit.type = DamageInfo::Common;
    hit.hitPosition = target.GetCenterPosition();
    target.DoDamage(hit);
}

// A player without a health object counts as having 0.
float PlayerHealth(const Mission& mission) {
    auto health = mission.player->destroyableObject();
    return health ? health->actualHP() : 0;
}

void KamikazeBlast(Engine::DriveSession& session, const Mission& mission) {
    auto [kamikaze, behaviour] = WaitForLiving<KamikazeBehaviour>(session, mission, "elite kamikaze");
    float before = PlayerHealth(mission);
    session.WaitUntil(
        [&] {
            // Sampled on each pass while the kamikaze lives, so the last value is from just before
            // the blast. A value taken once at the start would blame the blast for damage the
            // player took earlier.
            if (kamikaze->isAlive()) before = PlayerHealth(mission);
            return !kamikaze->isAlive();
        },
        kPatience);
    if (kamikaze->isAlive()) throw DriveFailure("mission elite kamikaze: it never blew itself up");
    // Dying is not enough: an enemy killed by something else without exploding must not pass.
    if (!kamikaze->dieParams.explode) throw DriveFailure("mission elite kamikaze: it died without a blast");
    // Its blast reaches the player; how hard is the mission's damage coefficient, which a test mission lacks.
    const float distance = glm::distance(kamikaze->transform().position(), mission.player->transform().position());
    if (distance > behaviour->explosionRadius())
        throw DriveFailure(fmt::format("mission elite kamikaze: it blew up {} m from the player", distance));
    if (PlayerHealth(mission) >= before) throw DriveFailure("mission elite kamikaze: its blast spared the player");
}

/// The living enemies other than `kamikaze` within `reach` of it.
std::vector<Ref<Zombie>> Neighbours(const Mission& mission, const Ref<Zombie>& kamikaze, float reach) {
    // The distance includes height, and an enemy exactly at the reach is left out.
    std::vector<Ref<Zombie>> near;
    for (const Ref<Zombie>& alien : mission.spawner->aliens())
        if (alien && alien != kamikaze && alien->isAlive() &&
            glm::distance(alien->transform().position(), kamikaze->transform().position()) < reach)
            near.push_back(alien);
    return near;
}

/// Shoots a kamikaze down while enemies stand close to it: its blast hurts them at the major rate and kills one.
void KamikazeShotAmongEnemies(Engine::DriveSession& session, const Mission& mission) {
    Ref<Zombie> kamikaze;
    std::vector<Ref<Zombie>> near;
    session.WaitUntil(
        [&] {
            auto [found, behaviour] = Living<KamikazeBehaviour>(mission);
            if (!found) return false;
            // Close enough for the blast's full damage, which is more than a runner's health.
            near = Neighbours(mission, found, behaviour->explosionRadius() * 0.5f);
            // Kept together with the neighbours of the same pass, so the kamikaze shot below is
            // the one they stand beside. The neighbours are non-empty only if the wait succeeded,
            // which lets one test cover the timeout too.
            kamikaze = found;
            return !near.empty();
        },
        kPatience);
    if (near.empty()) throw DriveFailure("mission elite kamikaze-shot: no kamikaze came with enemies close to it");
    // A hit of exactly its remaining health, so that a single shot kills it. The outcome is
    // checked at once, with no frame in between, so the explosion must follow within the damage
    // call.
    Shoot(mission, *kamikaze->destroyableObject(), kamikaze->destroyableObject()->actualHP());
    if (kamikaze->isAlive() || !kamikaze->dieParams.explode)
        throw DriveFailure("mission elite kamikaze-shot: the shot kamikaze did not blow up");
    if (std::none_of(near.begin(), near.end(), [](const Ref<Zombie>& alien) { return !alien->isAlive(); }))
        throw DriveFailure("mission elite kamikaze-shot: its blast killed none of the enemies beside it");
}

void ShadowWarp(Engine::DriveSession& session, const Mission& mission) {
    auto [shadow, behaviour] = WaitForLiving<ShadowBehaviour>(session, mission, "elite shadow");
    // Checked before the first shot, since being hit is what may reveal it.
    if (behaviour->isVisible()) throw DriveFailure("mission elite shadow: the shadow shows itself before it is hit");
    bool warped = false;
    Engine::Vector3 from = shadow->transform().position();
    session.WaitUntil(
        [&] {
            // A shadow that dies first ends the wait with nothing recorded, which the check below
            // reports as a missing warp.
            if (!shadow->isAlive()) return true;
            // The assignment is meant: it records the warp and ends the wait in one go.
            if (behaviour->InState(ShadowBehaviour::kWarp)) return warped = true;
            // Updated before each shot, so it holds the last place seen before the warp and
            // ordinary walking does not count as part of the jump.
            from = shadow->transform().position();
            // A damage of 1 provokes the shadow with little risk of killing it before it warps.
            Shoot(mission, *shadow->destroyableObject(), 1);
            return false;
        },
        kPatience);
    if (!warped) throw DriveFailure("mission elite shadow: a hit shadow never warped");
    // Entering the warp state does not yet mean it has moved, so the move gets a wait of its own.
    session.WaitUntil([&] { return glm::distance(shadow->transform().position(), from) > 0.4f; }, 5);
    if (glm::distance(shadow->transform().position(), from) <= 0.4f)
        throw DriveFailure("mission elite shadow: the warp did not move it");
}

// Also the last step of the check that shoots a grenade in the boss's hand.
void GrenadeStun(Engine::DriveSession& session, const Mission& mission) {
    session.WaitUntil([&] { return mission.player->isStunned(); }, kPatience);
    if (!mission.player->isStunned()) throw DriveFailure("mission elite grenade: no grenade stunned the player");
}

/// The grenadier brute's grenade on its way, once it has left the hand by more than a metre; none while there is
/// no such.
Ref<StunGrenade> FlyingGrenade(const Mission& mission, const Ref<Zombie>& brute) {
    // Grenades not yet launched, still held or already exploded are passed over. The brute serves
    // only to measure the distance, so a grenade thrown by another enemy counts as well.
    for (const Ref<IGameEntity>& entity : mission.spawner->gameEntities()) {
        auto grenade = entity.As<StunGrenade>();
        if (!grenade || !grenade->isLaunched() || grenade->isExploded() || grenade->isHeld()) continue;
        auto body = grenade->destroyableObject();
        // The hand is taken to be 1.5 above the brute's position: a grenade 2 above that position
        // is only 0.5 from the hand and does not count yet.
        const Engine::Vector3 hand = brute->transform().position() + Engine::Vector3(0, 1.5f, 0);
        if (body && body->isAlive() && glm::distance(grenade->transform().position(), hand) > 1) return grenade;
    }
    return {};
}

/// A brute that has closed in to fight hand to hand lobs no more: it is stood back up the street, where it walks in
/// again and throws on its way, as one that came later would.
void StandBackIfClose(const Ref<Zombie>& brute, EliteBruteBehaviour& behaviour, const Mission& mission) {
    // Does nothing unless the brute is attacking, so it is cheap to call on each pass and does not
    // disturb one still walking in.
    if (!behaviour.isAttacking() || !mission.player) return;
    const Engine::Vector3 player = mission.player->transform().position();
    Engine::Vector3 away = brute->transform().position() - player;
    away.y = 0;
    // Directly above or below the player there is no direction to move it in, and normalizing a
    // zero vector would give invalid coordinates.
    if (glm::length(away) < 0.01f) return;
    // The brute keeps its side of the player and only the distance changes: with the player at x
    // 10 and the brute at x 12, it ends at x 24. The height becomes the player's.
    const Engine::Vector3 at = player + glm::normalize(away) * 14.0f;
    // The agent and the transform are both moved; if only one were, the agent could pull the brute
    // back to its old place.
    if (auto agent = brute->navMeshAgent()) agent->Warp(at);
    brute->transform().SetPosition(at);
    behaviour.Activate();
}

/// Shoots the brute's grenade down in the air: it goes off at once where it was hit, high above the street.
void GrenadeShotDown(Engine::DriveSession& session, const Mission& mission) {
    auto [brute, behaviour] = WaitForLiving<EliteBruteBehaviour>(session, mission, "elite grenade-shot");
    Ref<StunGrenade> grenade;
    session.WaitUntil(
        [&] {
            if ((grenade = FlyingGrenade(mission, brute))) return true;
            // Done only when no grenade is in the air, so the brute is not moved away during a
            // throw that already counts.
            StandBackIfClose(brute, *behaviour, mission);
            return false;
        },
        kPatience);
    if (!grenade) throw DriveFailure("mission elite grenade-shot: the brute lobbed no grenade");
    // Taken before the shot, to compare with where the grenade is afterwards.
    const Engine::Vector3 hitAt = grenade->transform().position();
    Shoot(mission, *grenade->destroyableObject(), grenade->destroyableObject()->actualHP());
    if (!grenade->isExploded()) throw DriveFailure("mission elite grenade-shot: the shot grenade did not go off");
    // One frame must pass, since a grenade still in flight shows its movement only after an
    // update.
    session.Frame();
    const Engine::Vector3 at = grenade->transform().position();
    if (glm::distance(at, hitAt) > 0.05f)
        throw DriveFailure("mission elite grenade-shot: the shot grenade flew on after it went off");
    // Measured from the brute's feet: a grenade that had already come down would also go off when
    // shot, but would prove nothing about a hit in the air.
    if (at.y < brute->transform().position().y + 0.5f)
        throw DriveFailure("mission elite grenade-shot: the grenade was shot at the ground, not in the air");
}

// The behaviour only serves to pick the right enemy; the state of the shield is read from its
// animator. It is tested as soon as the enemy is found, so the shield must be up from the start.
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
    // While the shield reflects, the body must not be offered as a target.
    if (boss->destroyableObject()->isTargetable())
        throw DriveFailure("mission boss riot: a glowing boss can be aimed at");
    // Read after the wait for the glow, so damage taken in the meantime is not credited to the
    // reflected hit.
    const float before = PlayerHealth(mission);
    Shoot(mission, *riot->shield(), 100);
    // The reflected hit may need time to reach the player, hence a short wait instead of a test at
    // once.
    session.WaitUntil([&] { return PlayerHealth(mission) < before; }, 2);
    if (PlayerHealth(mission) >= before) throw DriveFailure("mission boss riot: the shield sent nothing back");
}

void ShadowWarps(Engine::DriveSession& session, const Mission& mission) {
    auto [boss, shadow] = WaitForLiving<ShadowBossBehaviour>(session, mission, "boss shadow");
    const int before = shadow->warps();
    auto health = boss->destroyableObject();
    // A little over the tenth named in the failure message, to be clearly past it: of 1000 health
    // the shot asks for 120.
    Shoot(mission, *health, health->maxHP() * 0.12f);
    // The counter is compared with its earlier value, so a warp made before the shot does not
    // count.
    session.WaitUntil([&] { return shadow->warps() > before; }, 10);
    if (shadow->warps() <= before)
        throw DriveFailure("mission boss shadow: a tenth of its health lost, it did not warp");
}

/// Waits for the stun brute boss to hold a grenade up, not yet gone off; none when it never does.
Ref<StunTargetedGrenade> HeldUp(Engine::DriveSession& session, const StunBruteBossBehaviour& brute) {
    Ref<StunTargetedGrenade> held;
    session.WaitUntil(
        [&] {
            // Read again on each pass, since the boss may hold nothing at first or a different
            // grenade later.
            held = brute.heldGrenade();
            return held && held->isHeld() && !held->isExploded();
        },
        kPatience);
    return held && held->isHeld() ? held : nullptr;
}

void StunGrenadeInHand(Engine::DriveSession& session, const Mission& mission) {
    auto [boss, brute] = WaitForLiving<StunBruteBossBehaviour>(session, mission, "boss stun");
    auto held = HeldUp(session, *brute);
    if (!held) throw DriveFailure("mission boss stun: the boss never held a grenade up");
    // Far more than a grenade should need, so one shot sets it off; the test below expects that
    // within the same call.
    Shoot(mission, *held->destroyableObject(), 1000);
    if (!held->isExploded()) throw DriveFailure("mission boss stun: the grenade shot in its hand did not go off");
    GrenadeStun(session, mission);
}

/// Kills the stun brute boss while it holds a grenade up: the grenade goes off in the dead hand.
void StunGrenadeInDeadHand(Engine::DriveSession& session, const Mission& mission) {
    auto [boss, brute] = WaitForLiving<StunBruteBossBehaviour>(session, mission, "boss stun-dead-hand");
    auto held = HeldUp(session, *brute);
    if (!held) throw DriveFailure("mission boss stun-dead-hand: the boss held up no grenade");
    // Remembered while the boss is alive, as the place where the grenade must go off later.
    const Engine::Vector3 hand = held->transform().position();
    // Its armour takes the first hits; a few more finish it before the throw.
    session.WaitUntil(
        [&] {
            // Repeated on each pass because one shot may be spent on armour. Once the boss is dead
            // the shots stop and the wait goes on only for the grenade.
            if (boss->isAlive()) Shoot(mission, *boss->destroyableObject(), 1e7f);
            return !boss->isAlive() && held->isExploded();
        },
        1);
    if (boss->isAlive()) throw DriveFailure("mission boss stun-dead-hand: the boss outlived the shots");
    if (!held->isExploded()) throw DriveFailure("mission boss stun-dead-hand: the grenade did not go off");
    // The half metre leaves room for the hand to move as the boss falls, but not for a throw.
    if (glm::distance(held->transform().position(), hand) > 0.5f)
        throw DriveFailure("mission boss stun-dead-hand: the grenade went off away from the hand");
}

void BloaterMarks(Engine::DriveSession& session, const Mission& mission) {
    auto [boss, bloater] = WaitForLiving<BloaterBossBehaviour>(session, mission, "boss bloater");
    // The indicator routine runs at intervals and only after the spawn data is there, so the first
    // mark can take a moment.
    session.WaitUntil([&] { return bloater->shownIndicators() > 0; }, 5);
    if (bloater->shownIndicators() == 0) throw DriveFailure("mission boss bloater: no barrel near it is marked");
    auto health = boss->destroyableObject();
    const float before = health->actualHP();
    Shoot(mission, *health, 100);
    const float lost = before - health->actualHP();
    // At the default share of 0.1 a hit of 100 takes 10. The bounds accept anything above 0 and up
    // to 20, so a setting can vary, but an uncut hit or a boss that takes nothing fails.
    if (lost <= 0 || lost > 20)
        throw DriveFailure(fmt::format("mission boss bloater: a rifle hit of 100 took {}", lost));
}

/// The radius of a marked kamikaze's blast; none for anything else.
float KamikazeBlastRadius(IGameEntity& entity) {
    // A radius of 0 tells callers that the entity is no kamikaze, which is how barrels skip the
    // distance test in BlowUpMarked.
    auto* kamikaze = dynamic_cast<Zombie*>(&entity);
    auto blast = kamikaze && kamikaze->behaviour() ? kamikaze->behaviour().As<KamikazeBehaviour>() : nullptr;
    return blast ? blast->explosionRadius() : 0;
}

/// Sets off what the bloater boss has marked: its barrels at once, and each kamikaze once it walks close enough to
/// the boss for its blast's full damage.
void BlowUpMarked(const Mission& mission, const BloaterBossBehaviour& bloater, const DestroyableObject& boss) {
    // Walks a copy, because killing an entity takes it off the boss's own list while the loop is
    // running.
    for (const Ref<IGameEntity>& entity : std::vector(bloater.highlightableEntities())) {
        auto object = entity ? entity->destroyableObject() : nullptr;
        if (!object || !object->isAlive()) continue;
        const Engine::Vector3 apart = object->GetCenterPosition() - boss.GetCenterPosition();
        const float radius = KamikazeBlastRadius(*entity);
        // Height is left out, as in the boss's own marking. With a blast radius of 5 a kamikaze is
        // shot only within 3 of the boss; one farther off is left to walk on and is looked at
        // again on the next pass.
        if (radius > 0 && glm::length(Engine::Vector3(apart.x, 0, apart.z)) > radius * 0.6f) continue;
        Shoot(mission, *object, object->actualHP());
    }
}

/// Beside the bloater boss: blasts alone must take half its health, then shots, which its hide cuts to a tenth,
/// help the blasts finish it.
void BlowUpBloater(Engine::DriveSession& session, const Mission& mission, const BloaterBossBehaviour& bloater,
                   DestroyableObject& health) {
    // No direct shots are fired in this phase, so the health lost shows that the marked explosives
    // can really wear the boss down. New barrels and kamikazes are picked up as they come.
    session.WaitUntil(
        [&] {
            BlowUpMarked(mission, bloater, health);
            return health.actualHP() <= health.maxHP() * 0.5f;
        },
        120);
    if (health.actualHP() > health.maxHP() * 0.5f)
        throw DriveFailure(fmt::format("mission boss beat: blasts took the bloater boss only to {} of {}",
                                       health.actualHP(), health.maxHP()));
}

/// Wears the boss down: shots while its rule lets them land, beside the bloater boss the blasts of what it marked.
void Beat(Engine::DriveSession& session, const Mission& mission, const Ref<Zombie>& boss) {
    auto health = boss->destroyableObject();
    const auto riot = boss->behaviour().As<EliteRiotBossBehaviour>();
    const auto bloater = boss->behaviour().As<BloaterBossBehaviour>();
    // Must come before the shooting below, which would otherwise share in the first half of the
    // damage.
    if (bloater) BlowUpBloater(session, mission, *bloater, *health);
    session.WaitUntil(
        [&] {
            if (!boss->isAlive()) return true;
            if (bloater) BlowUpMarked(mission, *bloater, *health);
            // Firing into a glowing shield would send the hits back at the player, so the passes
            // go by without a shot until the glow ends.
            if (riot && riot->isReflectingDamage()) return false;
            // The bloater boss gets ten times the share to make up for its filter: of 1000 health,
            // 40 is cut to 4 at the default setting, the same 4 that another boss is sent. Small
            // steps leave the boss time to go through its behaviour before it dies.
            Shoot(mission, *health, health->maxHP() * (bloater ? 0.04f : 0.004f));
            return false;
        },
        240);
    if (boss->isAlive())
        throw DriveFailure(
            fmt::format("mission boss beat: the boss still has {} of {}", health->actualHP(), health->maxHP()));
}

}  // namespace

// A running mission is required before the name is looked at, so without one that is the failure
// reported even for an unknown name. An unknown name fails with the list of valid ones.
void BossDriveSteps::Elite(Engine::DriveSession& session, const std::string& what) {
    const Mission mission = Running("elite");
    if (what == "kamikaze") return KamikazeBlast(session, mission);
    if (what == "kamikaze-shot") return KamikazeShotAmongEnemies(session, mission);
    if (what == "shadow") return ShadowWarp(session, mission);
    if (what == "grenade") return GrenadeStun(session, mission);
    if (what == "grenade-shot") return GrenadeShotDown(session, mission);
    if (what == "shield") return RiotShield(session, mission);
    throw DriveFailure("mission elite: kamikaze, kamikaze-shot, shadow, grenade, grenade-shot or shield");
}

void BossDriveSteps::Boss(Engine::DriveSession& session, const std::string& which, bool beat) {
    const Mission mission = Running("boss");
    // With beat set the name is ignored and the first living boss is fought, whatever its kind.
    // Unlike the named checks, this does not wait for a boss to arrive: one must already be alive.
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
    if (which == "stun-dead-hand") return StunGrenadeInDeadHand(session, mission);
    if (which == "bloater") return BloaterMarks(session, mission);
    throw DriveFailure("mission boss: riot, shadow, stun, stun-dead-hand, bloater or beat");
}

}  // namespace Kelvo
