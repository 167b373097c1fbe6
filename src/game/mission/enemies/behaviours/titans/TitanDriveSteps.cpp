/*
 * Plays and checks a titan fight from a scripted scenario. Each step looks up the living titan in
 * the running mission, then either deals damage in the player's name or polls until a condition
 * holds, and throws a DriveFailure naming the step when the expectation is not met. The helpers
 * above the steps are mostly predicates over the titan's behaviour and the spawner's entities.
 * Steps that deal damage themselves let one frame pass before they read the outcome.
 */
#include "game/mission/enemies/behaviours/titans/TitanDriveSteps.h"

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourArenaLike.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourInfestedDrone.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourMonstrosity.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/enemies/projectiles/DamagingProjectileBarrel.h"
#include "game/mission/enemies/projectiles/DamagingProjectileMissile.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;
using Engine::Ref;

// Throws when no spawner is loaded, but returns null when the mission runs without a living titan,
// so each step can word that failure itself. With several titans the first in the spawner's list
// is taken.
Ref<Zombie> Titan() {
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    if (!spawner) throw DriveFailure("mission titan: no mission is running");
    for (const Ref<Zombie>& alien : spawner->aliens())
        if (alien && alien->isAlive() && dynamic_cast<ITitanBehaviour*>(alien->behaviour().get())) return alien;
    return {};
}

// Only for a zombie that Titan() returned: the cast is dereferenced unchecked and relies on the
// test made there.
ITitanBehaviour& TitanBehaviour(const Zombie& titan) {
    return *dynamic_cast<ITitanBehaviour*>(titan.behaviour().get());
}

/// A hit of the player's, on the part the titan lets be hurt now.
DamageInfo PlayerHit(const Zombie& titan, float amount) {
    const auto& body = titan.destroyableObject();
    DamageInfo hit;
    hit.damageAmount = amount;
    hit.type = DamageInfo::Explosive;
    hit.damageFrom = DriveSteps::FromLoadedScenes<PlayerController>();
    hit.hitPosition = body->GetCenterPosition();
    // Titans of other kinds get no part on the hit; only its position says where it landed.
    if (auto arenaLike = titan.behaviour().As<TitanBehaviourArenaLike>(); arenaLike && arenaLike->vulnerablePart())
        hit.part = arenaLike->vulnerablePart();
    return hit;
}

// Counts launched missiles only, so one that is listed but not yet fired does not pass. The
// spawner is used unchecked because CheckShows has gone through Titan(), which throws without one.
bool MissileInFlight() {
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    for (const Ref<IGameEntity>& entity : spawner->gameEntities())
        if (auto missile = entity.As<DamagingProjectileGuidedMissile>(); missile && missile->isLaunched()) return true;
    return false;
}

/// A barrel the iron-skin titan's ally has thrown, on its way to the titan.
bool AllyBarrelInFlight() {
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    // The owner tells the ally's barrels from those thrown by anyone else.
    for (const Ref<IGameEntity>& entity : spawner->gameEntities())
        if (auto barrel = entity.As<DamagingProjectileBarrel>();
            barrel && barrel->isLaunched() && barrel->damageOwner().As<AllyCharacter>())
            return true;
    return false;
}

// Both parts must be set and differ; one part filling both roles does not count.
bool ShowsWeakSpots(const Zombie& titan) {
    auto arenaLike = titan.behaviour().As<TitanBehaviourArenaLike>();
    return arenaLike && arenaLike->vulnerablePart() && arenaLike->secondaryVulnerablePart() &&
           arenaLike->vulnerablePart() != arenaLike->secondaryVulnerablePart();
}

// Not a pure check: each poll without a buffed enemy deals the titan 50 damage until it is
// enraged. At the default trigger of 1000, hits that count in full need 20 polls. The buff is
// looked for first, so the poll that succeeds deals nothing.
bool ShowsEmpowering(const Zombie& titan) {
    auto monstrosity = titan.behaviour().As<TitanBehaviourMonstrosity>();
    if (!monstrosity) return false;
    for (const auto& alien : monstrosity->registeredZombies())
        if (alien->isAlive() && monstrosity->IsBuffed(*alien)) return true;
    // The party's fire fills the rage until it spills over onto the field.
    if (!monstrosity->isEnraged()) titan.destroyableObject()->DoDamage(PlayerHit(titan, 50));
    return false;
}

/// Whether the skin wears the immune material over its own, as a second pass.
bool WearsImmuneMaterial(const Zombie& titan) {
    auto drones = titan.behaviour().As<TitanBehaviourInfestedDrone>();
    auto renderer = titan.skin() ? titan.skin()->meshRenderer() : nullptr;
    if (!drones || !drones->immuneMaterial() || !renderer) return false;
    // Exactly two materials are expected, the second being the very object the behaviour holds; an
    // equal copy would not match.
    const auto& materials = renderer->sharedMaterials();
    return materials.size() == 2 && materials[1] == drones->immuneMaterial();
}

// Asks for the rule and the look together: a drone is counted, the titan takes no damage, and its
// skin shows it.
bool ShowsDrones(const Zombie& titan) {
    auto drones = titan.behaviour().As<TitanBehaviourInfestedDrone>();
    return drones && drones->currentDronesCount() > 0 && titan.destroyableObject()->isImmortal() &&
           WearsImmuneMaterial(titan);
}

}  // namespace

void TitanDriveSteps::CheckLanded(Engine::DriveSession& session) {
    Ref<Zombie> titan;
    // The result of the wait is dropped on purpose: the last titan found tells whether none came
    // or one is still too high. Each poll looks it up again, so a titan that dies meanwhile counts
    // as none.
    session.WaitUntil(
        [&] {
            titan = Titan();
            return titan && titan->transform().position().y < 1.f;
        },
        10);
    if (!titan) throw DriveFailure("mission titan landed: no titan came");
    if (titan->transform().position().y >= 1.f)
        throw DriveFailure("mission titan landed: the titan is still in the air");
}

void TitanDriveSteps::LevelUp(Engine::DriveSession& session) {
    auto titan = Titan();
    if (!titan) throw DriveFailure("mission titan levelup: there is no titan");
    const auto& damage = TitanBehaviour(*titan).titanDamage();
    // Read before the hit, as the check below expects exactly one level more.
    const int before = damage->level();
    const auto& body = titan->destroyableObject();
    // The hit equals the health left, so it would kill unless the titan rises a level.
    body->DoDamage(PlayerHit(*titan, body->actualHP()));
    session.Frame();
    if (!titan->isAlive()) throw DriveFailure("mission titan levelup: the titan died");
    if (damage->level() != before + 1)
        throw DriveFailure("mission titan levelup: the titan is at level " + std::to_string(damage->level()));
    if (body->actualHP() < body->maxHP()) throw DriveFailure("mission titan levelup: the titan's health is not full");
}

void TitanDriveSteps::ShootDronesDown(Engine::DriveSession& session) {
    auto titan = Titan();
    if (!titan || !titan->behaviour().As<TitanBehaviourInfestedDrone>())
        throw DriveFailure("mission titan drones down: there is no drone titan");
    auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>();
    int shot = 0;
    // Walks a copy, because a drone's death may change the spawner's list during the loop.
    for (const Ref<IGameEntity>& entity : std::vector(spawner->gameEntities())) {
        auto drone = entity.As<InfestedDroneController>();
        const auto body = drone ? drone->destroyableObject() : nullptr;
        // Dead drones still in the list are passed over and not counted as shot.
        if (!body || !body->isAlive()) continue;
        DamageInfo hit;
        hit.damageAmount = body->actualHP();
        hit.type = DamageInfo::Common;
        hit.damageFrom = DriveSteps::FromLoadedScenes<PlayerController>();
        hit.hitPosition = body->GetCenterPosition();
        body->DoDamage(hit);
        ++shot;
    }
    session.Frame();
    // Without this a titan that never had drones would pass, being vulnerable anyway.
    if (shot == 0) throw DriveFailure("mission titan drones down: no drone was flying");
    if (titan->destroyableObject()->isImmortal())
        throw DriveFailure("mission titan drones down: the titan is still out of reach");
    if (WearsImmuneMaterial(*titan))
        throw DriveFailure("mission titan drones down: the titan still wears its immune material");
}

void TitanDriveSteps::CheckShows(Engine::DriveSession& session, const std::string& mechanic) {
    auto titan = Titan();
    if (!titan) throw DriveFailure("mission titan shows: there is no titan");
    // The lambdas hold the local titan by reference, which is valid because the wait ends before
    // this method returns. An unknown mechanic fails at once rather than after 30 seconds.
    std::function<bool()> shows;
    if (mechanic == "missiles")
        shows = MissileInFlight;
    else if (mechanic == "weakspots")
        shows = [&] { return ShowsWeakSpots(*titan); };
    else if (mechanic == "empowering")
        shows = [&] { return ShowsEmpowering(*titan); };
    else if (mechanic == "drones")
        shows = [&] { return ShowsDrones(*titan); };
    else if (mechanic == "barrels")
        shows = AllyBarrelInFlight;
    else
        throw DriveFailure("mission titan shows: missiles, weakspots, empowering, drones or barrels, not \"" +
                           mechanic + "\"");
    if (!session.WaitUntil(shows, 30)) throw DriveFailure("mission titan shows: no " + mechanic + " within 30 s");
}

}  // namespace Kelvo
