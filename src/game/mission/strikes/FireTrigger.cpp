/*
 * Runs a strike as two routines side by side: KillAll shares the enemies out among the fire starts
 * and shoots volley by volley, while StopLater decides when the strike is over. OnTriggered starts
 * both, mutes the sound effects, hides the HUD and sends the aircraft over. StopPlaying is the
 * common end, reached from StopLater or from outside; it cuts off shooting still under way and
 * kills the survivors. Two flags mark the stages, and as nothing here clears m_IsReadyToFade, a
 * finished strike cannot start again.
 */
#include "game/mission/strikes/FireTrigger.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/props/LocalDirectionMover.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/weapons/ammo/Bullet.h"

namespace Kelvo {

KELVO_REGISTER(FireTrigger);

namespace {

/// The sound layer of the fly-over, which the muted shooting layer leaves audible.
constexpr int kFlyOverLayer = 11;
/// The least count of targets a volley is planned for: an empty street still takes four volleys.
constexpr size_t kLeastVolleys = 3;

}  // namespace

void FireTrigger::Describe(Engine::Type<FireTrigger>& type) {
    type.Name("Kelvo::FireTrigger")
        .Base<CheckPointBase>()
        .Interface<IInGameEffect>()
        .Interface<IFadableInGameEffect>()
        .Field("aircraft", &FireTrigger::m_Aircraft)
        .Field("fireStarts", &FireTrigger::m_FireStarts)
        .Field("fireSound", &FireTrigger::m_fireSound)
        .Field("flyoverSound", &FireTrigger::m_flyoverSound)
        .Field("flyOverWorldHeight", &FireTrigger::m_FlyOverWorldHeight)
        .Field("showInMissionProgress", &FireTrigger::m_ShowInMissionProgress)
        .Field("isTimeLimited", &FireTrigger::m_IsTimeLimited)
        .Field("duration", &FireTrigger::m_Duration);
}

void FireTrigger::Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<KelvoPool> pools,
                            Engine::Ref<Tarnwick::Core::SoundsManager> sounds,
                            Engine::Optional<Engine::Ref<HudCamera>> hudCamera, Engine::Ref<PlayerController> player) {
    CheckPointBase::Construct();
    m_ZombieSpawner = std::move(spawner);
    m_Pools = std::move(pools);
    m_SoundManager = std::move(sounds);
    m_HudCamera = std::move(hudCamera.value);
    m_PlayerController = std::move(player);
}

void FireTrigger::Awake() {
    // A trigger whose object is inactive loads no aircraft here; FlyOver then finds no instance
    // and leaves the flight out, while the shooting goes on as usual.
    if (gameObject().activeSelf()) LoadAircraft();
}

void FireTrigger::OnDestroy() {
    // An instance exists only after a successful load, so a failed or skipped load is not
    // released.
    if (m_AircraftInstance) m_Aircraft.Release<Engine::GameObject>();
}

void FireTrigger::LoadAircraft() {
    auto loaded = m_Aircraft.Load<Engine::GameObject>();
    if (!loaded) {
        Engine::Log::Error("Failed to load aircraft game object from the asset reference ({})", gameObject().name());
        return;
    }
    m_AircraftInstance = Engine::Instantiate(*loaded, &transform().root());
    m_AircraftInstance->transform().SetPositionAndRotation(transform().position(), Engine::Quaternion(1, 0, 0, 0));
    // Stays hidden until FlyOver shows it.
    m_AircraftInstance->SetActive(false);
    m_AircraftInstnaceMover = m_AircraftInstance->GetComponent<LocalDirectionMover>();
}

void FireTrigger::OnTriggered() {
    // Both the route and the mission's end can come here, so a second start is turned away during
    // the strike and after it.
    if (m_IsPlaying || m_IsReadyToFade) return;
    m_IsPlaying = true;
    EffectStarted.Raise();
    if (m_ZombieSpawner) m_ZombieSpawner->StopSpawning();
    if (m_HudCamera) m_HudCamera->SetRenderingEnabled(false);
    // The handle must be stored before StopLater starts, since that routine watches it to learn
    // when the shooting has ended.
    m_KillAllRoutine = StartRoutine(KillAll());
    StartRoutine(StopLater());
    if (m_SoundManager) {
        m_SoundManager->MuteSoundEffects(true, 0);
        if (m_flyoverSound) m_SoundManager->PlayEffect(transform().position(), m_flyoverSound, kFlyOverLayer);
    }
    FlyOver();
}

void FireTrigger::FlyOver() {
    if (!m_AircraftInstance || !m_AircraftInstnaceMover) return;
    m_AircraftInstance->SetActive(true);
    Engine::Vector3 ahead = m_PlayerController && m_PlayerController->orientationParent()
                                ? m_PlayerController->orientationParent()->forward()
                                : transform().forward();
    const Engine::Vector3 at = transform().position();
    const float height = m_FlyOverWorldHeight;
    // The flight runs level from 25 units behind the trigger to 100 ahead, at a height that
    // ignores the trigger's own. With the trigger at z 40 and the way ahead along z, it goes from
    // z 15 to z 140. The last argument is at least 6: a duration of 3 gives 6, one of 10 gives 12.
    m_AircraftInstnaceMover->StartMove({at.x - 25 * ahead.x, height, at.z - 25 * ahead.z},
                                       {at.x + 100 * ahead.x, height, at.z + 100 * ahead.z},
                                       std::max(m_Duration + 2, 6.0f));
}

std::vector<std::vector<size_t>> FireTrigger::GroupTargets(const std::vector<Engine::Vector3>& fireStarts,
                                                           const std::vector<Engine::Vector3>& targets) {
    // Groups keep the order of the fire starts, and a start without targets keeps an empty group,
    // so callers can use one index for both.
    std::vector<std::vector<size_t>> groups(fireStarts.size());
    if (fireStarts.empty()) return groups;
    for (size_t target = 0; target < targets.size(); ++target) {
        size_t nearest = 0;
        float best = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < fireStarts.size(); ++i) {
            const Engine::Vector3 way = fireStarts[i] - targets[target];
            // Squared lengths order the same way as lengths and save the root. For starts at x 0
            // and 10 and targets at x 2, 9 and 5, the groups are {0, 2} and {1}, the tie at 5
            // going to the first.
            if (const float squared = glm::dot(way, way); squared < best) {
                best = squared;
                nearest = i;
            }
        }
        groups[nearest].push_back(target);
    }
    return groups;
}

Engine::Task<> FireTrigger::KillAll() {
    // The groups hold the enemies themselves, so that each shot aims at where its target's body is now.
    std::vector<Engine::Vector3> starts;
    // A missing start is entered as the origin instead of being skipped, so that index i means the
    // same start in starts, targets and m_FireStarts.
    for (const auto& start : m_FireStarts) starts.push_back(start ? start->position() : Engine::Vector3(0));
    // Bodies and centres grow together, which lets the indexes from GroupTargets, worked out on
    // the centres, pick the bodies.
    std::vector<Engine::Ref<DestroyableObject>> bodies;
    std::vector<Engine::Vector3> centres;
    if (m_ZombieSpawner)
        for (const Engine::Ref<Zombie>& enemy : std::vector(m_ZombieSpawner->aliens()))
            if (auto body = enemy ? enemy->destroyableObject() : Engine::Ref<DestroyableObject>()) {
                bodies.push_back(body);
                centres.push_back(body->GetCenterPosition());
            }
    std::vector<std::vector<Engine::Ref<DestroyableObject>>> targets;
    for (const auto& group : GroupTargets(starts, centres)) {
        targets.emplace_back();
        for (size_t index : group) targets.back().push_back(bodies[index]);
    }
    size_t volleys = kLeastVolleys;
    for (const auto& group : targets) volleys = std::max(volleys, group.size());
    // The bound is inclusive, so one volley more than the largest group is fired. Groups of 2 and
    // 5 give six volleys; the first group aims in two of them, and the sixth is random for both.
    for (size_t volley = 0; volley <= volleys; ++volley)
        for (size_t i = 0; i < m_FireStarts.size(); ++i) {
            if (!m_FireStarts[i]) continue;
            Engine::Transform& start = *m_FireStarts[i];
            if (m_SoundManager && m_fireSound) m_SoundManager->PlayEffect(start.position(), m_fireSound);
            const bool aimed = targets[i].size() > volley;
            FireFrom(start, aimed ? targets[i][volley]->GetCenterPosition() - start.position() : RandomAim(start));
            // The pause follows each shot, not each volley: four starts and four volleys take
            // about 16 times 0.03 s, or 0.48 s. Missing starts cost no time.
            co_await Engine::Wait::Seconds(kShotPause);
        }
    // A routine that runs to its end leaves the list here; one that is cut off does so in
    // StopPlaying. Clearing the handle afterwards keeps StopPlaying from doing it twice.
    LeaveList();
    m_KillAllRoutine = {};
}

Engine::Vector3 FireTrigger::RandomAim(Engine::Transform& fireStart) const {
    auto& random = Engine::Random::Shared();
    const float up = random.Range(0.2f, 2.0f);
    const float along = random.Range(0.5f, 3.5f);
    // The result is an offset from the fire start, not a unit vector. FireFrom adds the start's
    // position again, so the shot ends near the trigger, 0.2 to 2 above it and 0.5 to 3.5 along
    // the gun's forward.
    return (transform().position() - fireStart.position()) + Engine::Vector3(0, up, 0) + fireStart.forward() * along;
}

void FireTrigger::FireFrom(Engine::Transform& fireStart, Engine::Vector3 direction) {
    auto bullet = m_Pools ? m_Pools->Rent<Bullet>() : Engine::Ref<Bullet>();
    // Without a pool or a bullet the shot is dropped and not counted, but KillAll still plays its
    // sound and waits its pause.
    if (!bullet) return;
    bullet->hasVisibleShell(true);
    bullet->FireAndKill(fireStart.position(), fireStart.position() + direction);
    ++m_ShotsFired;
}

Engine::Task<> FireTrigger::StopLater() {
    // A time limit counts from the start of the strike and may cut the shooting short. Without
    // one, the strike lasts until the shooting is done and 3 s more.
    if (m_IsTimeLimited) {
        co_await Engine::Wait::Seconds(m_Duration);
    } else {
        while (m_KillAllRoutine.IsRunning()) co_await Engine::Wait::NextFrame();
        co_await Engine::Wait::Seconds(3);
    }
    StopPlaying();
}

void FireTrigger::StopPlaying() {
    // StopLater keeps running when someone else ends the strike, so its later call must find
    // nothing to do.
    if (!m_IsPlaying) return;
    if (m_KillAllRoutine.IsRunning()) {
        StopRoutine(m_KillAllRoutine);
        m_KillAllRoutine = {};
        LeaveList();
    }
    // The walk goes over a copy, because a kill may change the spawner's list.
    if (m_ZombieSpawner)
        for (const Engine::Ref<Zombie>& enemy : std::vector(m_ZombieSpawner->aliens()))
            if (enemy && enemy->isAlive())
                if (auto body = enemy->destroyableObject()) body->ForceKill();
    // Both flags change before the events, so a listener that asks already sees the strike ended
    // and ready to fade.
    m_IsPlaying = false;
    m_IsReadyToFade = true;
    BecameFadable.Raise();
    EffectStopped.Raise();
}

}  // namespace Kelvo
