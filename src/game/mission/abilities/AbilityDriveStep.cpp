#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/StableSort.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/rendering/SceneLineRenderer.h"
#include "game/mission/abilities/kinds/ElectricTraps.h"
#include "game/mission/abilities/kinds/LightningStrike.h"
#include "game/mission/abilities/kinds/drones/DroneController.h"
#include "game/mission/abilities/kinds/spiders/ExplosiveSpider.h"
#include "game/mission/abilities/kinds/turrets/Turret.h"
#include "game/mission/abilities/kinds/turrets/TurretSpawnPoints.h"
#include "game/mission/abilities/props/AbilityAnimationPrefab.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/hazards/FireController.h"
#include "game/mission/enemies/tasks/FollowTasks.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/ammo/Bomb.h"
#include "game/mission/weapons/ammo/Grenades.h"
#include "game/mission/weapons/ammo/Mine.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

// The scenario step that reads what an ability did to the fight, against what the fight was before it:
//   ability wound N                   the first living enemy strikes the player for N health
//   ability watch                     remembers the living enemies, the player's health and weapon from now on
//   ability sees CHANGE...            each change holds since the watch:
//       hurt        an enemy watched has lost health, or died
//       killed      an enemy watched has died
//       slowed      a living enemy walks slower than it did
//       stunned     a living enemy is stunned
//       pushed      an enemy watched stands at least a metre further from the player
//       weaker      a living enemy watched has less health at full than its kind has in the mission
//       lured       an enemy watched has left its way to walk to a lure
//       healed      the player has more health
//       faster      the player's weapon fires faster
//       unlimited   the player's weapon uses no ammunition: it has fired since the watch, and its magazine is full
//       critical    the player's weapon has a higher critical chance
//       as-before   the player's weapon fires, counts ammunition and strikes critically as it did
//       unharmed    nothing of the player's side has hurt the player
//       nearest-N   the N enemies watched nearest to the player are hurt, nearest first, and no other
//   ability count THING N[+]          exactly N (or at least N) of the ability's things are out now:
//       props (held in the hands), grenades (flying), landed (grenades gone off where they lie on solid ground),
//       bombs (falling), fires (burning), mines (lying armed), lures (beeping), bolts (of lightning, showing),
//       turrets, drones, traps (working), spiders
//   ability slots free                no turret stands on any of the places turrets take, in any mission
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::Ref;

/// One enemy as the watch found it; a later life of the same pooled body is another enemy.
struct Watched {
    Ref<Zombie> zombie;
    Ref<DestroyableObject> body;
    uint32_t life = 0;
    float health = 0;
    float distance = 0;
    float speed = 1;

    bool SameLife() const { return body && body->lifeNumber() == life && body->isAlive(); }
};

struct WeaponValues {
    float fireTime = 1;
    float critical = 0;
    bool unlimited = false;
};

struct Watch {
    std::vector<Watched> enemies;
    float playerHealth = 0;
    WeaponValues weapon;
    /// Hits on the player dealt by the player's own side since the watch.
    int friendlyHits = 0;
    /// The watched enemies in the order they were first hurt, by their place in `enemies`.
    std::vector<size_t> hurtOrder;
    Ref<WeaponFireSetup> gun;
    int shots = 0;
    Ref<DestroyableObject> playerBody;
    bool watching = false;
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

Ref<PlayerController> Player() {
    auto player = Engine::DriveSteps::FromLoadedScenes<PlayerController>();
    if (!player || !player->destroyableObject()) throw DriveFailure("ability: no mission is running");
    return player;
}

WeaponValues WeaponOf(const PlayerController& player) {
    auto weapon = player.weapon();
    auto setup = weapon ? weapon->fireSetup() : Ref<WeaponFireSetup>();
    if (!setup) throw DriveFailure("ability: the player holds no weapon");
    return {setup->fireTimeMultiply(), setup->critical, setup->unlimitedAmmo};
}

float Away(const Engine::Transform& from, const DestroyableObject& body) {
    Engine::Vector3 way = body.transform().position() - from.position();
    way.y = 0;
    return glm::length(way);
}

void OnPlayerHealth(const std::optional<DamageInfo>& hit) {
    if (!hit || hit->damageAmount <= 0) return;
    auto source = hit->damageFrom;
    if (source && source->gameFaction() == GameFaction::Allies) ++TheWatch().friendlyHits;
}

/// Remembers when a watched enemy is first hurt in the life the watch found it in.
void OnEnemyHealth(size_t index, const std::optional<DamageInfo>& hit) {
    Watch& watch = TheWatch();
    if (!hit || hit->damageAmount <= 0 || index >= watch.enemies.size()) return;
    const Watched& enemy = watch.enemies[index];
    if (!enemy.body || enemy.body->lifeNumber() != enemy.life) return;
    if (std::find(watch.hurtOrder.begin(), watch.hurtOrder.end(), index) == watch.hurtOrder.end())
        watch.hurtOrder.push_back(index);
}

void StopListening(Watch& watch) {
    if (watch.playerBody) watch.playerBody->HealthChanged.RemoveAll(&watch);
    if (watch.gun) watch.gun->Fired.RemoveAll(&watch);
    for (const Watched& enemy : watch.enemies)
        if (enemy.body) enemy.body->HealthChanged.RemoveAll(&watch);
}

void Wound(const std::string& amount) {
    float health = 0;
    try {
        health = std::stof(amount);
    } catch (const std::exception&) {
        throw DriveFailure("ability wound: \"" + amount + "\" is not a number");
    }
    auto player = Player();
    auto spawner = Engine::DriveSteps::FromLoadedScenes<ZombieSpawner>();
    for (const Ref<Zombie>& zombie : spawner ? spawner->aliens() : std::vector<Ref<Zombie>>{})
        if (zombie && zombie->isAlive()) {
            DamageInfo hit;
            hit.damageAmount = health;
            hit.damageFrom = zombie;
            hit.hitPosition = player->destroyableObject()->GetCenterPosition();
            player->destroyableObject()->DoDamage(hit);
            return;
        }
    throw DriveFailure("ability wound: no enemy lives to strike");
}

void StartWatch() {
    auto player = Player();
    auto spawner = Engine::DriveSteps::FromLoadedScenes<ZombieSpawner>();
    if (!spawner) throw DriveFailure("ability: the game has no spawner");
    Watch& watch = TheWatch();
    StopListening(watch);
    watch = {};
    for (const Ref<Zombie>& zombie : spawner->aliens()) {
        auto body = zombie && zombie->isAlive() ? zombie->destroyableObject() : Ref<DestroyableObject>();
        if (!body) continue;
        watch.enemies.push_back({zombie, body, body->lifeNumber(), body->actualHP(), Away(player->transform(), *body),
                                 zombie->speedMultiplier()});
    }
    if (watch.enemies.empty()) throw DriveFailure("ability watch: no enemy lives to watch");
    watch.playerBody = player->destroyableObject();
    watch.playerHealth = watch.playerBody->actualHP();
    watch.weapon = WeaponOf(*player);
    watch.playerBody->HealthChanged.Add(&watch, &OnPlayerHealth);
    watch.gun = player->weapon()->fireSetup();
    watch.gun->Fired.Add(&watch, [] { ++TheWatch().shots; });
    for (size_t i = 0; i < watch.enemies.size(); ++i)
        watch.enemies[i].body->HealthChanged.Add(&watch,
                                                 [i](const std::optional<DamageInfo>& hit) { OnEnemyHealth(i, hit); });
    watch.watching = true;
}

bool AnyEnemy(bool (*holds)(const Watched&, const PlayerController&), const PlayerController& player) {
    for (const Watched& enemy : TheWatch().enemies)
        if (holds(enemy, player)) return true;
    return false;
}

bool Hurt(const Watched& enemy, const PlayerController&) {
    return !enemy.SameLife() || enemy.body->actualHP() < enemy.health;
}
bool Killed(const Watched& enemy, const PlayerController&) { return !enemy.SameLife(); }
bool Slowed(const Watched& enemy, const PlayerController&) {
    return enemy.SameLife() && enemy.zombie->speedMultiplier() < enemy.speed;
}
bool Stunned(const Watched& enemy, const PlayerController&) { return enemy.SameLife() && enemy.zombie->isStunned(); }
/// The health at full that the enemy's kind has in the running mission, before any passive skill.
float KindHealth(const Zombie& zombie) {
    const auto& map = zombie.map();
    const float coefficient = map && map->missionSetting() ? map->missionSetting()->enemiesHpCoefficient() : 1.0f;
    return std::max(coefficient * zombie.zombieType()->health, 1.0f);
}
bool Weaker(const Watched& enemy, const PlayerController&) {
    if (!enemy.SameLife() || !enemy.zombie->zombieType()) return false;
    return enemy.body->maxHP() < KindHealth(*enemy.zombie) * (1 - 1e-4f);
}
bool Lured(const Watched& enemy, const PlayerController&) {
    return enemy.SameLife() && static_cast<bool>(enemy.zombie->activeTask().As<DumbFollow>());
}
bool Pushed(const Watched& enemy, const PlayerController& player) {
    return enemy.SameLife() && Away(player.transform(), *enemy.body) >= enemy.distance + 1;
}

/// The N watched enemies nearest the player hurt, one after another from the nearest, the others not.
bool NearestHurt(const std::string& count, const PlayerController& player, std::string& seen) {
    const Watch& watch = TheWatch();
    std::vector<size_t> byDistance(watch.enemies.size());
    for (size_t i = 0; i < byDistance.size(); ++i) byDistance[i] = i;
    Engine::StableSort(byDistance.begin(), byDistance.end(),
                       [&watch](size_t a, size_t b) { return watch.enemies[a].distance < watch.enemies[b].distance; });
    const size_t wanted = static_cast<size_t>(std::stoi(count));
    seen.clear();
    bool holds = true;
    for (size_t i = 0; i < byDistance.size(); ++i) {
        const bool hurt = Hurt(watch.enemies[byDistance[i]], player);
        seen += fmt::format("{}{:.1f} m {}", i ? ", " : "enemies by distance: ", watch.enemies[byDistance[i]].distance,
                            hurt ? "hurt" : "unhurt");
        if (hurt != (i < wanted)) holds = false;
    }
    // Each enemy hurt is the next nearest of those not hurt before it.
    seen += "; hurt in the order of places";
    for (size_t i = 0; i < watch.hurtOrder.size(); ++i) {
        const auto place = std::find(byDistance.begin(), byDistance.end(), watch.hurtOrder[i]) - byDistance.begin();
        seen += fmt::format(" {}", place + 1);
        if (static_cast<size_t>(place) != i) holds = false;
    }
    return holds;
}

/// Whether the change holds, and what was seen when it does not.
bool Holds(const std::string& change, const PlayerController& player, std::string& seen) {
    const Watch& watch = TheWatch();
    const WeaponValues weapon = WeaponOf(player);
    seen = fmt::format("player health {} (was {}), fire time x{} (was x{}), critical {} (was {}), unlimited {}",
                       player.destroyableObject()->actualHP(), watch.playerHealth, weapon.fireTime,
                       watch.weapon.fireTime, weapon.critical, watch.weapon.critical, weapon.unlimited);
    if (change == "hurt") return AnyEnemy(&Hurt, player);
    if (change == "killed") return AnyEnemy(&Killed, player);
    if (change == "slowed") return AnyEnemy(&Slowed, player);
    if (change == "stunned") return AnyEnemy(&Stunned, player);
    if (change == "pushed") {
        seen = "metres from the player, then and now:";
        for (const Watched& enemy : watch.enemies)
            if (enemy.SameLife())
                seen += fmt::format(" {:.1f}->{:.1f}", enemy.distance, Away(player.transform(), *enemy.body));
        return AnyEnemy(&Pushed, player);
    }
    if (change == "weaker") {
        seen = "health at full, and of the kind in the mission:";
        for (const Watched& enemy : watch.enemies)
            if (enemy.SameLife() && enemy.zombie->zombieType())
                seen += fmt::format(" {}/{}", enemy.body->maxHP(), KindHealth(*enemy.zombie));
        return AnyEnemy(&Weaker, player);
    }
    if (change == "lured") return AnyEnemy(&Lured, player);
    if (change == "healed") return player.destroyableObject()->actualHP() > watch.playerHealth;
    if (change == "faster") return weapon.fireTime < watch.weapon.fireTime;
    if (change == "unlimited") {
        auto gun = player.weapon() ? player.weapon()->fireSetup() : Ref<WeaponFireSetup>();
        seen += fmt::format(", {} shots since the watch, {} of {} rounds left", watch.shots,
                            gun ? gun->remainingAmmo() : 0, gun ? gun->capacity() : 0);
        return weapon.unlimited && watch.shots > 0 && gun && gun->remainingAmmo() >= gun->capacity();
    }
    if (change == "critical") return weapon.critical > watch.weapon.critical;
    if (change == "as-before")
        // A chance added and taken back again may differ in its last bit.
        return std::abs(weapon.fireTime - watch.weapon.fireTime) < 1e-5f &&
               std::abs(weapon.critical - watch.weapon.critical) < 1e-5f && weapon.unlimited == watch.weapon.unlimited;
    if (change.starts_with("nearest-")) return NearestHurt(change.substr(8), player, seen);
    if (change == "unharmed") {
        seen = fmt::format("{} hits of the player's own side on the player", watch.friendlyHits);
        return watch.friendlyHits == 0;
    }
    throw DriveFailure("ability sees: no such change \"" + change + "\"");
}

void CheckChanges(const Engine::ScenarioStep& step) {
    if (!TheWatch().watching) throw DriveFailure("ability sees: nothing is watched; start with \"ability watch\"");
    auto player = Player();
    for (size_t i = 1; i < step.words.size(); ++i) {
        std::string seen;
        if (!Holds(step.Word(i).text, *player, seen))
            throw DriveFailure("ability sees " + step.Word(i).text + ": it does not hold; " + seen);
    }
}

/// The active components of a kind in the loaded scenes that `counts` holds for.
template <class T>
int CountOut(bool (*counts)(const T&)) {
    int out = 0;
    for (const Ref<Engine::Scene>& loaded : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : loaded->roots())
            for (const Ref<T>& thing : root->GetComponentsInChildren<T>())
                if (counts(*thing)) ++out;
    return out;
}

/// A grenade that has gone off and lies on something solid: it came down on the ground, not below it.
bool LandedOnGround(const Grenade& grenade) {
    if (!grenade.isExploded()) return false;
    const Engine::Vector3 at = grenade.transform().position();
    return static_cast<bool>(Engine::Physics::Raycast(at + Engine::Vector3(0, 0.05f, 0), Engine::Vector3(0, -1, 0),
                                                      0.15f, Engine::AllLayers, Engine::QueryTriggers::Ignore));
}

int CountThings(const std::string& thing) {
    if (thing == "props") return CountOut<AbilityAnimationPrefab>([](const AbilityAnimationPrefab&) { return true; });
    if (thing == "grenades")
        return CountOut<Grenade>([](const Grenade& grenade) { return grenade.isLaunched() && !grenade.isExploded(); });
    if (thing == "landed") return CountOut<Grenade>(&LandedOnGround);
    if (thing == "bombs") return CountOut<Bomb>([](const Bomb& bomb) { return bomb.flying(); });
    if (thing == "fires") return CountOut<FireController>([](const FireController& fire) { return fire.burning(); });
    if (thing == "mines") return CountOut<Mine>([](const Mine& mine) { return mine.grounded(); });
    if (thing == "lures") return CountOut<PipeBombGrenade>([](const PipeBombGrenade& bomb) { return bomb.beeping(); });
    if (thing == "bolts")
        return CountOut<LightningStrike>(
            [](const LightningStrike& bolt) { return bolt.line() && bolt.line()->enabled(); });
    if (thing == "turrets") return CountOut<Turret>([](const Turret&) { return true; });
    if (thing == "drones") return CountOut<DroneController>([](const DroneController&) { return true; });
    if (thing == "traps") return CountOut<ElectricTraps>([](const ElectricTraps& trap) { return trap.working(); });
    if (thing == "spiders") return CountOut<ExplosiveSpider>([](const ExplosiveSpider&) { return true; });
    throw DriveFailure("ability count: no such thing \"" + thing + "\"");
}

void CheckCount(const std::string& thing, const std::string& number) {
    const bool atLeast = number.ends_with('+');
    int wanted = 0;
    try {
        wanted = std::stoi(atLeast ? number.substr(0, number.size() - 1) : number);
    } catch (const std::exception&) {
        throw DriveFailure("ability count: \"" + number + "\" is not a number");
    }
    const int out = CountThings(thing);
    if (atLeast ? out < wanted : out != wanted)
        throw DriveFailure(fmt::format("ability count {}: {} are out, not {}", thing, out, number));
}

void CheckSlotsFree() {
    auto points = Engine::DefinitionAssets::Load<TurretSpawnPoints>("definitions/Game/TurretSpawnPoints");
    if (!points) throw DriveFailure("ability slots: the game has no turret places");
    int taken = 0;
    for (const auto* list : {&points->points, &points->vehiclePoints})
        for (const auto& point : *list)
            if (point && !point->isFree()) ++taken;
    if (taken > 0) throw DriveFailure(fmt::format("ability slots free: {} places are still taken", taken));
}

void AbilityStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    if (step.words.size() == 1 && step.Word(0).text == "watch") return StartWatch();
    if (step.words.size() == 2 && step.Word(0).text == "wound") return Wound(step.Word(1).text);
    if (step.words.size() == 2 && step.Word(0).text == "slots" && step.Word(1).text == "free") return CheckSlotsFree();
    if (step.words.size() >= 2 && step.Word(0).text == "sees") return CheckChanges(step);
    if (step.words.size() == 3 && step.Word(0).text == "count") return CheckCount(step.Word(1).text, step.Word(2).text);
    throw DriveFailure("ability: wound N | watch | sees CHANGE... | count THING N | slots free");
}

const Engine::DriveStepRegistration g_Step{
    "ability", "ability wound N | ability watch | ability sees CHANGE... | ability count THING N | ability slots free",
    AbilityStep};

}  // namespace

}  // namespace Kelvo
