/*
 * Gives the player's shots their kick, light and shells on top of the plain bullet weapon.
 * Construct hangs the weapon under the game camera, and Initialize then finds the muzzle, light
 * and shell particles in the loaded model and renderer. Fire either shoots at once or, for a setup
 * with a hold-up, only raises a flag that lets Update shoot when the setup's delay has run out.
 * Both ways end in FireShot, which plays the recoil and effects before the base class fires.
 */
#include "game/mission/weapons/PlayerWeapon.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/Light.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

KELVO_REGISTER(PlayerWeapon);

namespace {

float RandomSign() { return Engine::Random::Shared().value() < 0.5f ? -1.0f : 1.0f; }

float RandomBetween(float a, float b) { return a + (b - a) * Engine::Random::Shared().value(); }

// Looks at direct children only and returns the first whose name contains "Muzzle", or null;
// Initialize searches one level deeper itself.
Engine::Transform* FindMuzzle(Engine::Transform& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i)
        if (parent.GetChild(i).gameObject().name().find("Muzzle") != std::string::npos) return &parent.GetChild(i);
    return nullptr;
}

}  // namespace

void PlayerWeapon::Describe(Engine::Type<PlayerWeapon>& type) {
    type.Name("Kelvo::PlayerWeapon")
        .Base<SimpleBulletWeapon>()
        .Field("cameraSetup", &PlayerWeapon::cameraSetup)
        .Field("magOutSound", &PlayerWeapon::magOutSound)
        .Field("magInSound", &PlayerWeapon::magInSound)
        .Field("boltSound", &PlayerWeapon::boltSound)
        .Field("secondaryCrosshairEnabled", &PlayerWeapon::m_SecondaryCrosshairEnabled)
        .Field("motionPositionRecoil", &PlayerWeapon::motionPositionRecoil)
        .Field("motionRotationRecoil", &PlayerWeapon::motionRotationRecoil)
        .Field("motionRotationRecoilDeadZone", &PlayerWeapon::motionRotationRecoilDeadZone)
        .Field("motionDryFireRecoil", &PlayerWeapon::motionDryFireRecoil)
        .Field("motionPositionReset", &PlayerWeapon::motionPositionReset)
        .Field("motionRotationReset", &PlayerWeapon::motionRotationReset)
        .Field("motionPositionPause", &PlayerWeapon::motionPositionPause)
        .Field("motionRotationPause", &PlayerWeapon::motionRotationPause)
        .Field("motionRotationRecoilCameraFactor", &PlayerWeapon::motionRotationRecoilCameraFactor)
        .Field("motionPositionRecoilCameraFactor", &PlayerWeapon::motionPositionRecoilCameraFactor)
        .Field("lightIntensity", &PlayerWeapon::m_LightIntensity)
        .Field("lightAnimTime", &PlayerWeapon::m_LightAnimTime);
}

void PlayerWeapon::Construct(Engine::Ref<GameCamera> camera, Engine::Ref<AutoPlay> autoPlay) {
    m_FpCamera = std::move(camera);
    m_AutoPlay = std::move(autoPlay);
    if (!m_FpCamera) return;
    transform().SetParent(&m_FpCamera->transform(), false);
    transform().SetLocalPose({0, 0, 0}, Engine::Quaternions::identity, {1, 1, 1});
    // The camera gets a copy, so changes made to it there do not reach this weapon's cameraSetup.
    if (cameraSetup) m_FpCamera->SetCameraSetup(Engine::New<GameCameraSetup>(*cameraSetup));
}

// Looked up on first use rather than in Initialize, because the loader needs the renderer earlier,
// to load the model.
Engine::Ref<WeaponRenderer> PlayerWeapon::weaponRenderer() {
    if (!m_Weapon) m_Weapon = GetComponent<WeaponRenderer>();
    return m_Weapon;
}

void PlayerWeapon::PlayReloadSound(ReloadMoment moment) {
    const auto& sound = moment == ReloadMoment::MagOut  ? magOutSound
                        : moment == ReloadMoment::MagIn ? magInSound
                                                        : boltSound;
    if (m_SoundsManager && sound) m_SoundsManager->PlayEffect(transform().position(), sound, 1, false, false, audioVolume());
}

bool PlayerWeapon::AutoPlayEnabled() const { return m_AutoPlay && m_AutoPlay->isEnabled(); }

// The model must be loaded by now: the muzzle and the light are looked for inside it.
void PlayerWeapon::Initialize() {
    SimpleBulletWeapon::Initialize();
    auto renderer = weaponRenderer();
    auto model = renderer ? renderer->weaponModel() : Engine::Ref<Engine::GameObject>();
    // A spawn point that is already set wins over the search. A muzzle found by the search also
    // becomes the point that projectiles start from.
    if (!m_MuzzleFlashSpawnPoint && model) {
        // A model made from art has its root node as its one child, and the muzzle below that.
        Engine::Transform* muzzle = FindMuzzle(model->transform());
        if (!muzzle && model->transform().childCount() == 1) muzzle = FindMuzzle(model->transform().GetChild(0));
        if (muzzle) {
            m_MuzzleFlashSpawnPoint = Engine::Ref<Engine::Transform>(muzzle);
            m_ProjectileSpawnPoint = m_MuzzleFlashSpawnPoint;
        }
    }
    if (model) m_Light = model->GetComponentInChildren<Engine::Light>(true);
    if (renderer) m_ShellParticles = renderer->GetComponentsInChildren<Engine::SceneParticles>(true);
    // With no muzzle the shots start at the camera. Left empty, the point would be set to the
    // weapon's own transform by muzzleFlash.
    if (!m_ProjectileSpawnPoint && m_FpCamera)
        m_ProjectileSpawnPoint = Engine::Ref<Engine::Transform>(&m_FpCamera->transform());
}

void PlayerWeapon::Fire() {
    if (!weaponSetup || !weaponSetup->fireHoldUp()) {
        FireShot();
        return;
    }
    m_SpecialFireRunning = true;
}

// Runs a held-up fire action. A shot goes off in each frame that finds the delay at 0 or below, so
// the cadence rests on the setup moving its delay on. The end of the action is checked after the
// shot, so a shot due in the last frame is still fired.
void PlayerWeapon::Update() {
    if (!m_SpecialFireRunning || !weaponSetup) return;
    if (weaponSetup->holdUpDelay() <= 0) FireShot();
    if (!weaponSetup->isDuringFireAction()) m_SpecialFireRunning = false;
}

void PlayerWeapon::FireShot() {
    WeaponRecoil();
    CameraRecoil();
    LightBlink();
    EmitShells();
    SimpleBulletWeapon::FireShot();
}

void PlayerWeapon::WeaponRecoil() {
    auto renderer = weaponRenderer();
    if (!renderer) return;
    renderer->ResetSprings(motionPositionReset, motionRotationReset, motionPositionPause, motionRotationPause);
    // A z of 0 means a fixed kick, with the recoil used as it stands. Otherwise x and y are
    // multipliers of a random roll r: with {-10, 0, 2} and a dead zone of 0.5, r lies between 1
    // and 2, x between -10 and -20, and the roll is r to either side.
    if (Engine::Mathf::Approximately(motionRotationRecoil.z, 0)) {
        renderer->AddForce2(motionPositionRecoil, motionRotationRecoil);
        return;
    }
    const float r = RandomBetween(motionRotationRecoil.z * motionRotationRecoilDeadZone, motionRotationRecoil.z);
    renderer->AddForce2(motionPositionRecoil,
                        {motionRotationRecoil.x * r, motionRotationRecoil.y * r, RandomSign() * r});
}

// The camera stays still during autoplay; the weapon itself kicks all the same.
void PlayerWeapon::CameraRecoil() {
    if (!m_CameraRecoilEnabled || AutoPlayEnabled() || !m_FpCamera) return;
    if (!Engine::Mathf::Approximately(motionPositionRecoilCameraFactor, 0))
        m_FpCamera->AddForce2(motionPositionRecoil * motionPositionRecoilCameraFactor);
    const float f = motionRotationRecoilCameraFactor;
    if (Engine::Mathf::Approximately(f, 0)) return;
    if (!Engine::Mathf::Approximately(motionRotationRecoil.z, 0)) {
        // Drawn anew, so the camera's roll matches neither the size nor the side of the weapon's.
        const float e = RandomBetween(motionRotationRecoil.z * motionRotationRecoilDeadZone, motionRotationRecoil.z);
        m_FpCamera->AddRollForce(e * f * RandomSign());
    }
    // Pitch keeps its sign, so the view is kicked the same way on every shot, while yaw and roll
    // pick a side at random. Unlike in WeaponRecoil, x and y are not multiplied by the random
    // roll.
    m_FpCamera->AddPitchForce(motionRotationRecoil.x * f);
    m_FpCamera->AddYawForce(motionRotationRecoil.y * f * RandomSign());
}

void PlayerWeapon::LightBlink() {
    // The intensity is also the divisor below, so 0 must not get past this line.
    if (!m_Light || m_LightIntensity <= 0) return;
    m_Light->SetEnabled(true);
    // A blink still running from the last shot would go on writing the intensity and switch the
    // light off in the middle of the new one.
    m_LightTweenSequence.Kill();
    Engine::Ref<Engine::Light> light = m_Light;
    auto get = [light] { return light->intensity(); };
    auto set = [light](float value) { light->SetIntensity(value); };
    // The rise takes only the share of the time that is still to climb: from 0.5 to 1.5 with a
    // time of 0.3 it is 1 / 1.5 * 0.3 = 0.2. A light already above the target gives a negative
    // time, which is raised to 0 below.
    const float rise = (m_LightIntensity - light->intensity()) / m_LightIntensity * m_LightAnimTime;
    m_LightTweenSequence = Engine::Sequence::Create(this);
    m_LightTweenSequence.Append(Engine::Tween::To(this, get, set, m_LightIntensity, std::max(rise, 0.0f)))
        .Append(Engine::Tween::To(this, get, set, 0.0f, m_LightAnimTime))
        .AppendCallback([light] { light->SetEnabled(false); });
}

void PlayerWeapon::EmitShells() {
    for (const auto& shells : m_ShellParticles)
        if (shells && shells->system()) shells->system()->Emit(1);
}

// The default factor of -0.1 turns the kick round and shrinks it: a rotation of -10 becomes 1. The
// springs are not reset and the camera is not pushed.
void PlayerWeapon::DryFire() {
    if (auto renderer = weaponRenderer())
        renderer->AddForce2(motionPositionRecoil * motionDryFireRecoil, motionRotationRecoil * motionDryFireRecoil);
}

// Adds the light, shells and flash, but calls neither recoil.
void PlayerWeapon::FakeFire() {
    SimpleBulletWeapon::FakeFire();
    LightBlink();
    EmitShells();
    ShowMuzzleFlash();
}

}  // namespace Kelvo
