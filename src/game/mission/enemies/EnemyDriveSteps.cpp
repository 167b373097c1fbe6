/*
 * Plays out enemy scenes in a running mission for a scripted drive and throws DriveFailure when
 * one goes wrong. Most steps get the spawner and the player from Running, pick an enemy by
 * nearness or by name, act on it, and read its state back, often after letting session time pass.
 * The waiting steps poll under a time limit. AwaitStrikes also hangs a SwingWatch on game events
 * and takes it off before it reports. What a step does to the mission stays done, so a later step
 * meets enemies already dead, crawling or stunned.
 */
#include "game/mission/enemies/EnemyDriveSteps.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/physics/ColliderShapes.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/mission/effects/Ragdoll.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/BehaviourBase.h"
#include "game/mission/enemies/body/EnemyDestroyableBodyPart.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;
using Engine::Ref;

// Running alone builds one and throws when either ref is empty, so the steps follow both
// unchecked.
struct Mission {
    Ref<ZombieSpawner> spawner;
    Ref<PlayerController> player;
};

// The step's name serves only the message: "armour" gives "mission armour: no mission is running".
Mission Running(const char* step) {
    Mission mission{DriveSteps::FromLoadedScenes<ZombieSpawner>(), DriveSteps::FromLoadedScenes<PlayerController>()};
    if (!mission.spawner || !mission.player) throw DriveFailure(fmt::format("mission {}: no mission is running", step));
    return mission;
}

/// The living enemy nearest the player that passes the test.
template <class Test>
Ref<Zombie> Nearest(const Mission& mission, Test test) {
    Ref<Zombie> nearest;
    float best = 1e30f;
    for (const Ref<Zombie>& alien : mission.spawner->aliens()) {
        // Enemies without a skin are passed over too, so a caller may follow skin() of the result.
        // The test is run only on living enemies.
        if (!alien || !alien->isAlive() || !alien->skin() || !test(*alien)) continue;
        const float distance = glm::distance(alien->transform().position(), mission.player->transform().position());
        // The comparison is strict, so of two enemies equally far the earlier in the spawner's
        // list is kept.
        if (distance < best) best = distance, nearest = alien;
    }
    return nearest;
}

/// Before the player's eyes and some way off, where a picture of the street shows what befalls it.
bool InView(const Mission& mission, const Zombie& alien) {
    const Engine::Vector3 eye = mission.player->transform().position();
    Engine::Vector3 to = alien.transform().position() - eye;
    Engine::Vector3 ahead = mission.player->transform().forward();
    // Height is dropped from both directions, so a slope or a step between the two does not count
    // against the enemy.
    to.y = ahead.y = 0;
    const float distance = glm::length(to);
    // The lower bound also keeps the division below away from zero, and the last check does the
    // same for normalising a view that points straight up or down.
    if (distance < 6 || distance > 25 || glm::length(ahead) < 1e-4f) return false;
    // A cosine of 0.94 is about 20 degrees to either side. An enemy 10 ahead and 3 aside gives
    // 0.96 and is in view; at 4 aside it gives 0.93 and is not.
    return glm::dot(to / distance, glm::normalize(ahead)) > 0.94f;
}

/// The nearest living enemy in view that passes the test; the nearest anywhere when none is in view.
template <class Test>
Ref<Zombie> NearestInView(const Mission& mission, Test test) {
    // Two passes over the list: the second runs only when the first finds none, and its result may
    // still be null.
    auto seen = Nearest(mission, [&](Zombie& z) { return test(z) && InView(mission, z); });
    return seen ? seen : Nearest(mission, test);
}

/// A rifle shot of the player's at a point of the enemy, as the weapons deal it.
void Shoot(const Mission& mission, Zombie& alien, Engine::Vector3 at, float amount, bool headshot = false) {
    auto health = alien.destroyableObject();
    DamageInfo hit;
    hit.damageAmount = amount;
    hit.type = DamageInfo::Common;
    hit.hitPosition = at;
    hit.headshot = headshot;
    // The push runs from the player towards the hit point with a length of 0.4; the normal is the
    // unit vector the other way, facing the shooter. The point must not coincide with the player's
    // position, or there is no direction to normalise.
    hit.force = glm::normalize(at - mission.player->transform().position()) * 0.4f;
    hit.normal = -glm::normalize(hit.force);
    hit.damageFrom = mission.player;
    hit.nrOfDamages = 1;
    health->DoDamage(hit);
}

// Falls back to the targeting collider's position when the enemy has no ragdoll or no bone of that
// name, so a shot has a point to land on whatever the skeleton.
Engine::Vector3 BoneOf(const Zombie& alien, const std::string& name) {
    if (auto body = alien.ragdoll())
        for (const auto& bone : body->physics()->bones())
            if (bone && bone->gameObject().name() == name) return bone->position();
    return alien.targetingColliderPosition();
}

int AttachedPieces(const ZombieSkin& skin) {
    int attached = 0;
    // A piece counts as attached while its body is kinematic; once physics moves it, it has come
    // off. Empty refs count as not attached.
    for (const auto& piece : skin.attachments()) attached += piece && piece->isKinematic() ? 1 : 0;
    return attached;
}

/// Whether the enemy's body is dissolving away.
bool IsDissolving(const Zombie& alien) {
    // An enemy without a skin or a material counts as not dissolving. Otherwise either sign is
    // enough: the shader keyword, or a dissolve amount above zero.
    auto skin = alien.skin();
    auto material = skin ? skin->GetMaterial() : nullptr;
    return material &&
           (material->IsKeywordEnabled("ENABLE_DISSOLVE") || material->properties.GetFloat("_DissolveAmount") > 0);
}

/// What of an enemy brought back differs from a new one; empty when nothing does.
std::string Worn(Zombie& alien) {
    // The first difference found is returned, worded as the end of the caller's sentence: "an
    // enemy back from its pool still crawls". The order matters, since the early checks for a skin
    // and a movement let the later ones follow them without asking again.
    auto health = alien.destroyableObject();
    auto skin = alien.skin();
    if (!alien.isAlive() || !health || health->healthRatio() < 1) return "is not at full health";
    if (!skin || !skin->gameObject().activeInHierarchy()) return "has no body";
    // Armour is asked of an enemy only when its type gives it some; a type with 0 armour passes
    // with an empty ArmorProtection.
    if (auto armor = alien.GetComponent<ArmorProtection>();
        armor && alien.zombieType()->armor > 0 && armor->ratio() < 1)
        return "has not its full armour";
    if (alien.detachedLimbCount() > 0) return "still misses a limb";
    if (alien.crawlState() != Zombie::CrawlState::None) return "still crawls";
    if (alien.ragdoll() && alien.ragdoll()->isRagdoll()) return "still lies as a ragdoll";
    if (!alien.behaviour() || !alien.behaviour()->isActive() || !alien.movement()) return "does not act";
    if (alien.isStunned() || alien.speedMultiplier() != 1 || alien.movement()->isFrozen())
        return "is still slowed, stunned or frozen";
    if (!alien.tasks().empty()) return "still holds an old task";
    if (AttachedPieces(*skin) != static_cast<int>(skin->attachments().size())) return "has lost armour pieces";
    if (IsDissolving(alien)) return "is still dissolved";
    for (const auto& part : skin->destroyParts())
        if (part && part->collider() && !part->collider()->enabled()) return "has a hit area switched off";
    return {};
}

}  // namespace

void EnemyDriveSteps::ShootArmourOff(Engine::DriveSession& session) {
    const Mission mission = Running("armour");
    auto alien = Nearest(mission, [](Zombie& z) {
        auto armor = z.GetComponent<ArmorProtection>();
        return armor && armor->isActive();
    });
    if (!alien) throw DriveFailure("mission armour: no living enemy wears armour");
    auto armor = alien->GetComponent<ArmorProtection>();
    auto health = alien->destroyableObject();
    // Counted before the first shot, as the step is judged by how many pieces have come off since.
    const int before = AttachedPieces(*alien->skin());
    // A sixth of the full armour per shot: a maximum of 60 gives shots of 10. The floor of 1 keeps
    // shots from shrinking to nothing on a very small maximum, where 3 would otherwise give 0.5.
    const float step = std::max(armor->maxArmor() / 6, 1.f);
    while (armor->isActive()) {
        Shoot(mission, *alien, BoneOf(*alien, "Spine_02"), step);
        // Health is judged only while armour is left after the shot, so the shot that breaks the
        // last of it may reach the health without failing the step.
        if (armor->isActive() && health->healthRatio() < 1)
            throw DriveFailure("mission armour: the health dropped while armour was left");
        session.Pass(0.15);
    }
    const int after = AttachedPieces(*alien->skin());
    // One lost piece is enough: 5 left of 6 passes. An enemy that had no attached pieces to begin
    // with fails, as 0 is not less than 0.
    if (after >= before)
        throw DriveFailure(fmt::format("mission armour: {} of {} pieces still hang on", after, before));
}

void EnemyDriveSteps::MakeAWalkerCrawl(Engine::DriveSession& session) {
    const Mission mission = Running("crawl");
    auto alien = NearestInView(mission, [](Zombie& z) { return z.zombieType()->canCrawl; });
    if (!alien) throw DriveFailure("mission crawl: no living enemy can crawl");
    auto health = alien->destroyableObject();
    // Each shot takes it from above half its health to below; four in ten such shots on plain ground fell it.
    for (int shot = 0; shot < 40 && alien->crawlState() == Zombie::CrawlState::None; ++shot) {
        // With a maximum of 200 this sets 110, and a shot of 20 dealt in full leaves 90, below the
        // half of 100. Refilling before each shot also keeps a run of them from adding up to a
        // kill.
        health->Refill(0.55f);
        Shoot(mission, *alien, BoneOf(*alien, "Hip"), health->maxHP() * 0.1f);
        session.Pass(0.6);
    }
    // At four in ten, forty shots without a fall have a chance of 0.6 to the power of 40, roughly
    // one in a billion, so ending here is hardly bad luck.
    if (alien->crawlState() == Zombie::CrawlState::None) throw DriveFailure("mission crawl: no hip shot made it crawl");
    // The crawl state alone does not prove the limb was taken off, so the leg is checked by
    // itself.
    if (!alien->IsLimbDetached(Limb::Leg)) throw DriveFailure("mission crawl: the crawler kept its legs");
    session.Pass(1.2);
}

void EnemyDriveSteps::FellOneInView() {
    const Mission mission = Running("fell");
    // The player clears what stands at arm's length first, as he would, or it hides the fall from him.
    const Engine::Vector3 eye = mission.player->transform().position();
    // The loop walks a copy of the list, because a kill takes the enemy out of the spawner's own
    // list.
    for (const Ref<Zombie>& near : std::vector(mission.spawner->aliens()))
        if (near && near->isAlive() && glm::distance(near->transform().position(), eye) < 5)
            Shoot(mission, *near, BoneOf(*near, "Head"), near->destroyableObject()->maxHP() * 20, true);
    // Chosen only after the clearing, so that it is neither one of those just killed nor one about
    // to be.
    auto alien = NearestInView(mission, [](Zombie&) { return true; });
    if (!alien) throw DriveFailure("mission fell: no enemy lives");
    Shoot(mission, *alien, BoneOf(*alien, "Spine_02"), alien->destroyableObject()->maxHP() * 20);
    if (alien->isAlive()) throw DriveFailure("mission fell: the enemy lived through the shot");
}

void EnemyDriveSteps::StunNearest(const std::string& seconds) {
    float duration = 0;
    try {
        // stof reads a leading number and ignores what follows, so "2.5s" gives 2.5. It throws
        // when there is no number at the start or when it does not fit a float.
        duration = std::stof(seconds);
    } catch (const std::exception&) {
        throw DriveFailure("mission stun: \"" + seconds + "\" is not a number of seconds");
    }
    const Mission mission = Running("stun");
    auto alien = Nearest(mission, [](Zombie& z) { return z.canBeStunned; });
    if (!alien) throw DriveFailure("mission stun: no living enemy can be stunned");
    alien->ApplyStun(duration);
    // canBeStunned only picks a candidate; whether the stun took hold is read back from the enemy.
    if (!alien->isStunned()) throw DriveFailure("mission stun: the enemy shook the stun off");
}

void EnemyDriveSteps::KillAndReuse(Engine::DriveSession& session, const std::string& kills) {
    int wanted = 0;
    try {
        wanted = std::stoi(kills);
    } catch (const std::exception&) {
        throw DriveFailure("mission reuse: \"" + kills + "\" is not a number");
    }
    const Mission mission = Running("reuse");
    int killed = 0;
    int reused = 0;
    // Gathered over all rounds, so an enemy that fell in round one is still recognised when the
    // pool returns it in round three.
    std::set<const Zombie*> fallenBefore;
    while (killed < wanted) {
        std::vector<Ref<Zombie>> fallen;
        // One enemy is spared each round, and sent back to its spawn so that it never reaches the player: with
        // every enemy dead the mission would be won, with the player dead lost.
        Ref<Zombie> spared;
        for (const Ref<Zombie>& alien : std::vector(mission.spawner->aliens())) {
            // Once the wanted number is reached the rest are left alone. With 5 wanted and 4
            // enemies living, the first round spares one and kills 3; after those come back, the
            // second kills 2 and stops.
            if (!alien || !alien->isAlive() || killed == wanted) continue;
            if (!spared) {
                spared = alien;
                continue;
            }
            auto health = alien->destroyableObject();
            Shoot(mission, *alien, BoneOf(*alien, "Head"), health->maxHP() * 20, true);
            fallen.push_back(alien);
            ++killed;
        }
        // A single living enemy is the spared one, so the step fails here and leaves it alive.
        if (fallen.empty()) throw DriveFailure("mission reuse: no enemy is left to kill");
        // The ragdoll gets half a second to take over before the bodies are checked.
        session.Pass(0.5);
        for (const auto& alien : fallen)
            if (!alien->ragdoll() || !alien->ragdoll()->isRagdoll())
                throw DriveFailure("mission reuse: a kill did not fall as a ragdoll");
        // Down, dissolved and gone within the ragdoll's time, the dissolve's and the half second after it.
        std::set<const Zombie*> dissolved;
        // At most 60 polls of 0.25 s, so the bodies have 15 s to go.
        for (int waited = 0; waited < 60; ++waited) {
            // Dissolving is noted while it is seen, because a body that has been switched off is
            // no longer looked at. The set keeps that for the check after the loop.
            for (const auto& alien : fallen)
                if (alien->gameObject().activeSelf() && IsDissolving(*alien)) dissolved.insert(alien.get());
            if (std::ranges::none_of(fallen, [](const auto& z) { return z->gameObject().activeSelf(); })) break;
            session.Pass(0.25);
        }
        for (const auto& alien : fallen) {
            if (alien->gameObject().activeSelf()) throw DriveFailure("mission reuse: a body did not go away");
            if (!dissolved.contains(alien.get())) throw DriveFailure("mission reuse: a body went without dissolving");
            fallenBefore.insert(alien.get());
        }
        // Each comes back as the spawn points bring enemies: rented from the pool and set up for a new life.
        for (const auto& alien : fallen) {
            // The fallen enemy's own spawn position and type are asked for again, so its pool can
            // hand out the same kind.
            auto back = mission.spawner->SpawnZombieAtPosition(alien->spawnPosition(), nullptr, false, nullptr,
                                                               alien->zombieType());
            if (!back) throw DriveFailure("mission reuse: the pool gave no enemy back");
            // The pool may hand out an enemy that did not fall here, so this is counted and not
            // demanded each time.
            reused += fallenBefore.contains(back.get()) ? 1 : 0;
            // Looked over at once, before a frame passes, so that nothing in its new life can have
            // slowed, hurt or stunned it yet.
            if (std::string worn = Worn(*back); !worn.empty())
                throw DriveFailure(
                    fmt::format("mission reuse: after {} kills an enemy back from its pool {}", killed, worn));
        }
        if (spared && spared->isAlive()) spared->ForcedRespawn();
        session.Pass(0.5);
    }
    // One return over the whole step is enough. Without any, the checks above saw only enemies
    // that had not fallen in this step and proved nothing about reuse.
    if (reused == 0) throw DriveFailure("mission reuse: no killed enemy came back from the pool");
}

namespace {

/// The living or dead enemy of the spawner under the name.
Ref<Zombie> Named(const std::string& name, const char* step) {
    // Takes the first enemy of that name in the list and throws when there is none, so callers may
    // follow the result unchecked.
    auto mission = Running(step);
    for (const Ref<Zombie>& alien : mission.spawner->aliens())
        if (alien && alien->gameObject().name() == name) return alien;
    throw DriveFailure(fmt::format("mission {}: no enemy is named \"{}\"", step, name));
}

// Death outranks the behaviour's own state, and an enemy with no behaviour or no state name
// answers "none". Both words can therefore be awaited like any other state.
std::string StateOf(const Zombie& alien) {
    if (!alien.isAlive()) return "dead";
    auto behaviour = alien.behaviour();
    return behaviour && behaviour->stateName() ? behaviour->stateName() : "none";
}

}  // namespace

void EnemyDriveSteps::AwaitState(Engine::DriveSession& session, const std::string& name, const std::string& state) {
    // The name "player" is set apart from the enemies' names, and "stunned" is the one state that
    // can be met for it; with any other the wait runs its full 60 s and fails.
    if (name == "player") {
        auto mission = Running("state");
        if (!session.WaitUntil([&] { return state == "stunned" && mission.player->isStunned(); }, 60))
            throw DriveFailure("mission state: the player was not " + state + " within 60 s");
        return;
    }
    // The ref is taken once and kept, so the wait still works after the enemy has died and left
    // the spawner's list.
    auto alien = Named(name, "state");
    if (!session.WaitUntil([&] { return StateOf(*alien) == state; }, 60))
        throw DriveFailure(fmt::format("mission state: {} is {}, not {}, after 60 s", name, StateOf(*alien), state));
}

void EnemyDriveSteps::AwaitBurst(Engine::DriveSession& session, const std::string& name) {
    // A dead enemy has left the spawner's list, but its body lies in the street until it dissolves. The map's other
    // missions may hold a sleeping enemy of the same name: the one in play is awake.
    Ref<Zombie> alien;
    // Searches all loaded scenes. A sleeping enemy is taken only while nothing has been found yet,
    // and an awake one replaces whatever was found before it.
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : scene->roots())
            for (Ref<Zombie>& found : root->GetComponentsInChildren<Zombie>(true))
                if (found->gameObject().name() == name && (!alien || found->gameObject().activeInHierarchy()))
                    alien = found;
    if (!alien) throw DriveFailure("mission burst: no enemy is named \"" + name + "\"");
    // A self-destruction explodes; a flyer's falling body bursts into its limbs where it strikes the ground.
    const auto burst = [&] {
        // Missing limbs count only on a dead enemy; a living crawler has lost its legs without
        // bursting.
        return !alien->isAlive() && (alien->dieParams.explode || alien->detachedLimbCount() > 0);
    };
    if (session.WaitUntil(burst, 5)) return;
    throw DriveFailure(fmt::format("mission burst: {} is {}", name, alien->isAlive() ? "alive" : "dead, not blown up"));
}

void EnemyDriveSteps::AimAt(const std::string& name) {
    auto alien = Named(name, "aim");
    // An enemy without a destroyable object has no centre to ask for, so its own position is aimed
    // at.
    auto health = alien->destroyableObject();
    // The player turns the view onto the enemy, as a drag of the thumb would.
    Running("aim").player->AimTowards(health ? health->GetCenterPosition() : alien->transform().position());
}

void EnemyDriveSteps::ShootPart(const std::string& name, const std::string& index) {
    auto alien = Named(name, "part");
    // The index counts from 0 among the parts that can be shot off, in the skin's order. Plain hit
    // areas are left out and take up no number.
    std::vector<Ref<EnemyDestroyableBodyPart>> parts;
    if (auto skin = alien->skin())
        for (const auto& part : skin->destroyableParts())
            if (auto own = part.As<EnemyDestroyableBodyPart>()) parts.push_back(own);
    // atoi gives 0 for text that is no number, and a negative is raised to 0, so both "x" and "-2"
    // mean the first part. With three parts, 0 to 2 are valid and 3 fails below.
    const size_t at = static_cast<size_t>(std::max(0, std::atoi(index.c_str())));
    if (at >= parts.size()) throw DriveFailure(fmt::format("mission part: {} has no part {}", name, index));
    const auto& part = parts[at];
    DamageInfo hit;
    hit.damageAmount = alien->destroyableObject()->maxHP() * 0.3f;
    hit.damageFrom = Running("part").player;
    hit.type = DamageInfo::Common;
    // Shoot leaves the part unset, while this hit names the one it strikes.
    hit.part = part;
    hit.hitPosition = part->transform().position();
    alien->destroyableObject()->DoDamage(hit);
}

namespace {

/// Whether the segment from a to b crosses the rectangle of the half sizes round the origin.
bool Crosses(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 half) {
    // Cuts the segment down to the share that lies within the rectangle on both axes. With half
    // sizes of 1, going from (-3, 0) to (3, 0) is inside from 1/3 to 2/3 of the way and crosses.
    // Going only to (-2, 0) would enter at 2, past the end at 1, and does not.
    float enter = 0, leave = 1;
    const Engine::Vector2 d = b - a;
    for (int axis = 0; axis < 2; ++axis) {
        // Along this axis the segment stands still, so it is wholly inside the strip or wholly
        // outside, and dividing by its length would blow up.
        if (std::abs(d[axis]) < 1e-6f) {
            if (std::abs(a[axis]) > half[axis]) return false;
            continue;
        }
        float t0 = (-half[axis] - a[axis]) / d[axis], t1 = (half[axis] - a[axis]) / d[axis];
        // A segment running in the negative direction meets the far side first, so the two are put
        // in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

void EnemyDriveSteps::AwaitWalkRound(Engine::DriveSession& session, const std::string& obstacle) {
    const Mission mission = Running("enemies round");
    auto object = Engine::GameObject::Find(obstacle);
    auto box = object ? object->GetComponent<Engine::BoxCollider>() : nullptr;
    if (!box) throw DriveFailure("mission enemies round: no obstacle with a box is called " + obstacle);
    const Engine::Transform& frame = object->transform();
    const Engine::Vector2 half(box->size().x / 2, box->size().z / 2);
    // The box's own floor plan, where a body's centre never stands; a body brushing its side may lean in a little.
    const auto plan = [&](Engine::Vector3 at) {
        // Worked out in the obstacle's own frame, so a turned box needs no extra care. Taking off
        // the centre puts the box round the origin, as Crosses expects.
        const Engine::Vector3 local = frame.InverseTransformPoint(at) - box->center();
        return Engine::Vector2(local.x, local.z);
    };
    const auto planar = [](Engine::Vector3 a, Engine::Vector3 b) {
        return glm::length(Engine::Vector2(a.x - b.x, a.z - b.z));
    };
    // Enemies that stood behind the obstacle in at least one frame; the set is never thinned out,
    // and its size goes into the failure message.
    std::set<const Zombie*> hidden;
    // Each frame takes off at least 1/30 s, so even with a standing clock the loop ends after
    // about 1800 frames.
    for (double left = 60; left > 0; left -= std::max(Engine::Time::deltaTime(), 1.f / 30)) {
        const Engine::Vector3 eye = mission.player->transform().position();
        for (const Ref<Zombie>& alien : mission.spawner->aliens()) {
            if (!alien || !alien->isAlive()) continue;
            const Engine::Vector3 at = alien->transform().position();
            const Engine::Vector2 feet = plan(at);
            // A body may lean in by up to 0.15 on either axis. With a half width of 1, feet at 0.9
            // pass as brushing the side, and feet at 0.5 on both axes count as walking through.
            if (std::abs(feet.x) < half.x - 0.15f && std::abs(feet.y) < half.y - 0.15f)
                throw DriveFailure("mission enemies round: " + alien->gameObject().name() + " walks through " +
                                   obstacle);
            if (Crosses(feet, plan(eye), half)) {
                hidden.insert(alien.get());
                continue;
            }
            // Having come round takes three things: it was hidden once, nothing of the box is
            // between it and the player now, and it is nearer to the player than the obstacle is.
            // One that only steps out to the side, still on the far end, does not count yet.
            if (hidden.contains(alien.get()) && planar(at, eye) < planar(frame.position(), eye)) return;
        }
        session.Frame();
    }
    throw DriveFailure(
        fmt::format("mission enemies round: of {} enemies behind {} none came round it", hidden.size(), obstacle));
}

namespace {

/// What the enemies' swings and the player's hurts were, frame by frame, while a step watches them.
class SwingWatch : public Engine::Object {
public:
    // The pointer serves as a key and for comparing, and is not followed.
    struct Hurt {
        const Zombie* by;
        int64_t frame;
        double at;
    };

    void Watch(const Ref<Zombie>& alien) {
        auto animator = alien->animator();
        // The insert fails for an enemy already watched, so its handler is added once although
        // this runs each frame. One without an animator yet is not filed and is tried again.
        if (!animator || !m_Watched.insert(alien.get()).second) return;
        const Zombie* key = alien.get();
        // Only the latest damage frame of each enemy is kept, which is enough because hurts are
        // judged right after the frame they fall in.
        animator->AttackDamageFramePlayed.Add(this, [this, key] { m_DamageFrames[key] = Engine::Time::frameCount(); });
        m_Animators.push_back(animator);
    }
    void OnHurt(const std::optional<DamageInfo>& hit) {
        // The health also changes without a hit, or by a hit from something else; only a harmful
        // one from an enemy is filed.
        Ref<Zombie> by = hit && hit->damageFrom ? hit->damageFrom.As<Zombie>() : nullptr;
        if (by && hit->damageAmount > 0) hurts.push_back({by.get(), Engine::Time::frameCount(), Engine::Time::time()});
    }
    /// When each attacking enemy's swing began, as far as the frames show it.
    void FollowSwings(const std::vector<Ref<Zombie>>& aliens) {
        for (const Ref<Zombie>& alien : aliens) {
            if (!alien || !alien->isAlive()) continue;
            Watch(alien);
            auto behaviour = alien->behaviour().As<BehaviourBase>();
            // try_emplace keeps the first time while the attack lasts, and the entry goes when the
            // attack ends, so the next swing starts with a fresh time.
            if (behaviour && behaviour->isAttacking())
                m_SwingStarted.try_emplace(alien.get(), Engine::Time::time());
            else
                m_SwingStarted.erase(alien.get());
        }
    }
    /// What is wrong with the hurt; empty when it came from its enemy's damage frame, into its swing.
    std::string Fault(const Hurt& hurt) const {
        auto frame = m_DamageFrames.find(hurt.by);
        // The blow and the damage frame must carry the same frame number; a damage frame from an
        // earlier swing does not excuse it.
        if (frame == m_DamageFrames.end() || frame->second != hurt.frame)
            return "hurt the player without reaching its swing's damage frame";
        auto started = m_SwingStarted.find(hurt.by);
        if (started == m_SwingStarted.end()) return "hurt the player outside an attack";
        // A swing first seen at 12.00 s with a hurt at 12.05 s fails, and one with a hurt at 12.40
        // s passes.
        if (hurt.at - started->second < 0.1) return "hurt the player as its swing began";
        return {};
    }
    void Stop() {
        // The handlers hold a bare pointer to this watch, so they have to be off before it goes.
        // An animator may have gone first.
        for (const auto& animator : m_Animators)
            if (animator) animator->AttackDamageFramePlayed.RemoveAll(this);
        m_Animators.clear();
    }

    std::vector<Hurt> hurts;

private:
    std::set<const Zombie*> m_Watched;
    std::vector<Ref<ZombieAnimator>> m_Animators;
    std::map<const Zombie*, int64_t> m_DamageFrames;
    std::map<const Zombie*, double> m_SwingStarted;
};

}  // namespace

void EnemyDriveSteps::AwaitStrikes(Engine::DriveSession& session, const std::string& count, bool moving) {
    int wanted = 0;
    try {
        wanted = std::stoi(count);
    } catch (const std::exception&) {
        throw DriveFailure("mission enemies struck: \"" + count + "\" is not a number");
    }
    const Mission mission = Running("enemies struck");
    auto health = mission.player->destroyableObject();
    if (!health) throw DriveFailure("mission enemies struck: the player has no health");
    auto watch = Engine::New<SwingWatch>();
    health->HealthChanged.Add(watch.get(), &SwingWatch::OnHurt);
    int struck = 0;
    std::string fault;
    for (double left = 60; left > 0 && struck < wanted && fault.empty();
         left -= std::max(Engine::Time::deltaTime(), 1.f / 30)) {
        // Swings are followed before the frame runs, so a blow is judged by the attack that was
        // under way when the frame began, and a newly spawned enemy is watched before it can
        // strike.
        watch->FollowSwings(mission.spawner->aliens());
        session.Frame();
        const auto route = mission.player->pathMovement();
        // The player counts as carried along when the route moves faster than 0.5; with no route
        // the player is at rest.
        const bool carried = route && glm::length(route->velocity()) > 0.5f;
        // The exchange takes the hurts out and leaves an empty list, so none is judged twice.
        for (const auto& hurt : std::exchange(watch->hurts, {})) {
            // The blow itself is judged first; only a sound one is then held against the demand
            // that the player be moving.
            if (fault = watch->Fault(hurt); fault.empty() && moving && !carried) fault = "struck the player at rest";
            if (!fault.empty()) {
                // The attacker is found by comparing pointers. If it has left the list meanwhile,
                // the fault is reported without a name.
                for (const Ref<Zombie>& alien : mission.spawner->aliens())
                    if (alien.get() == hurt.by) fault = alien->gameObject().name() + " " + fault;
                break;
            }
            // Two blows in one frame count as two, so the total may pass the wanted number.
            ++struck;
        }
    }
    // Both sets of handlers come off before either failure below is thrown, so no handler outlives
    // the watch.
    health->HealthChanged.RemoveAll(watch.get());
    watch->Stop();
    if (!fault.empty()) throw DriveFailure("mission enemies struck: " + fault);
    if (struck < wanted) throw DriveFailure(fmt::format("mission enemies struck: {} blows landed", struck));
}

}  // namespace Kelvo
