/*
 * Carries a weapon's shot from the request to its events. TryFire stores the aim, asks the fire
 * setup and calls Fire, which by default goes on to FireShot; that launches the bullet through the
 * subclass's FireBullet and leaves sound, ammunition and events to AfterShot. Construct has to run
 * before Initialize, which passes the time scaler on to the setup. Without a fire setup the
 * queries answer false or 0.
 */
#include "game/mission/weapons/WeaponBase.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

KELVO_REGISTER(WeaponBase);

void WeaponBase::Describe(Engine::Type<WeaponBase>& type) {
    type.Name("Kelvo::WeaponBase")
        .Base<Engine::Component>()
        .Interface<IWeapon>()
        .Field("projectileSpawnPoint", &WeaponBase::m_ProjectileSpawnPoint)
        .Field("elementType", &WeaponBase::m_ElementType)
        .Field("fireSound", &WeaponBase::fireSound)
        .Field("slowMotionFireSound", &WeaponBase::slowMotionFireSound)
        .Field("shootsVisibleShells", &WeaponBase::shootsVisibleShells)
        .Field("audioVolume", &WeaponBase::m_AudioVolume);
}

void WeaponBase::Construct(Engine::Ref<KelvoPool> pools, Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                           Engine::Ref<TimeScaler> timeScaler) {
    m_Pools = std::move(pools);
    m_SoundsManager = std::move(soundsManager);
    m_TimeScaler = std::move(timeScaler);
    shotsFired = 0;
    enemyHits = 0;
    enemyHeadshots = 0;
    m_SpecialFireRunning = false;
}

void WeaponBase::Initialize() {
    auto asset = fireSetup();
    if (!asset) return;
    // Tuning changed during a mission stays with this weapon; the shared asset is never touched.
    auto copy = asset->Clone();
    fireSetup(copy);
    copy->InitWeapon(m_TimeScaler);
    copy->InstantReloadRequested.Add(this, &WeaponBase::OnInstantReload);
    // The setup is looked up when the event is raised, not captured here, so a setup exchanged
    // later is the one that reloads.
    InstantReloadAction.Add(this, [this](bool perfect) {
        if (auto setup = fireSetup()) setup->InstantReload(perfect);
    });
}

void WeaponBase::OnInstantReload(bool perfect) { InstantReloadAction.Raise(perfect); }

void WeaponBase::OnDestroy() {
    if (auto setup = fireSetup()) setup->InstantReloadRequested.RemoveAll(this);
}

bool WeaponBase::TryFire(Engine::Vector3 aimPoint, float bonusDamage) {
    // The aim is stored before the setup is asked, so a refused call still moves the aim of a
    // burst that is already running.
    m_AimPosition = aimPoint;
    m_DmgBonus = bonusDamage;
    auto setup = fireSetup();
    if (!setup || !setup->canFire()) return false;
    Fire();
    return true;
}

void WeaponBase::UpdateAiming(Engine::Vector3 aimPoint, float bonusDamage) {
    m_AimPosition = aimPoint;
    m_DmgBonus = bonusDamage;
}

void WeaponBase::PrepareFire() {
    if (auto setup = fireSetup()) setup->BeginFire();
}

void WeaponBase::Retarget(float delay) {
    if (auto setup = fireSetup()) setup->FireDelay(delay);
}

// Goes to FireShot and not Fire, which skips any burst a subclass starts there. The damage bonus
// stays the one stored last.
void WeaponBase::FireInstantly(Engine::Vector3 target) {
    m_AimPosition = target;
    FireShot();
}

Engine::Task<> WeaponBase::ReloadNow() {
    auto setup = fireSetup();
    if (!setup) co_return;
    // The local reference holds on to the setup that was asked, so the event names that one even
    // if the weapon's setup changes during the wait.
    if (co_await setup->StartReloadingAsync()) ReloadingStarted.Raise(setup.get());
}

void WeaponBase::PrintStats() const {
    Engine::Log::Info("WeaponBase stats shotsFired: {}  Amount of enemy hits is {} with {} headshots", shotsFired,
                      enemyHits, enemyHeadshots);
}

bool WeaponBase::canFire() const {
    auto setup = fireSetup();
    return setup && setup->canFire();
}

bool WeaponBase::isReloading() const {
    auto setup = fireSetup();
    // Progress counts up to 1: at 0.4 the weapon is reloading, at 1 it is not.
    return setup && setup->GetReloadProgress() < 1;
}

int32_t WeaponBase::remainingAmmo() const {
    auto setup = fireSetup();
    return setup ? setup->remainingAmmo() : 0;
}

// Listeners take this for a real shot, so WeaponChangeBarrels moves on a barrel, while shotsFired
// and the magazine stay as they are.
void WeaponBase::FakeFire() { Fired.Raise(this, transform().position() + transform().forward()); }

void WeaponBase::Fire() { FireShot(); }

void WeaponBase::FireShot() {
    // The bullet leaves before AfterShot raises Fired, since a listener may move the spawn point
    // for the next shot. Listeners also still read shotsFired without this shot.
    const int32_t killed = FireBullet();
    AfterShot(killed);
    shotsFired += 1;
}

Engine::Vector3 WeaponBase::SpawnPosition() const {
    return m_ProjectileSpawnPoint ? m_ProjectileSpawnPoint->position() : transform().position();
}

int32_t WeaponBase::FireBullet() {
    Engine::Ref<Engine::Component> bullet;
    return FireBullet(SpawnPosition(), bullet);
}

void WeaponBase::AfterShot(int32_t /*killed*/) {
    if (m_SoundsManager && fireSound)
        m_SoundsManager->PlayEffect(transform().position(), fireSound, 1, false, false, m_AudioVolume);
    auto setup = fireSetup();
    // The setup's Fire books the shot and returns true when that shot set off a reload, so
    // ReloadingStarted comes before Fired.
    if (setup && setup->Fire()) ReloadingStarted.Raise(setup.get());
    Fired.Raise(this, m_AimPosition);
}

}  // namespace Kelvo
