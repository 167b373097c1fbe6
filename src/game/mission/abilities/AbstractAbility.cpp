/*
 * Holds what the hero abilities share: the links to hero and controller, the charge time, the
 * activation sound, the fire angle and the wait for the hands. Init fills these from the reference
 * holder and the item and has to come first, because abilityAnimations() dereferences an object
 * made there. Loading then arms the sound, which stays silent until that is done. An effect that
 * should wait for the hands passes their routine to PostponeAnimation and goes on only if that
 * gives true. DamageAbility adds the damage figure and a test for visible enemies.
 */
#include "game/mission/abilities/AbstractAbility.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/hands/HandsAnimator.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/model/heroes/Hero.h"
#include "game/start/missionend/GameController.h"

namespace Kelvo {

KELVO_REGISTER(AbstractAbility);
KELVO_REGISTER(DamageAbility);

AbstractAbility::AbstractAbility() = default;
AbstractAbility::~AbstractAbility() = default;

Engine::Ref<DestroyableObject> AbstractAbility::destroyableObject() const {
    // The ability has no body of its own and answers with its controller's. The controller is held
    // weakly, so the result is empty once it is gone.
    auto controller = ownerController();
    if (auto entity = controller.As<IGameEntity>()) return entity->destroyableObject();
    return {};
}

Engine::Ref<PlayerController> AbstractAbility::ownerPlayer() const { return ownerController().As<PlayerController>(); }

void AbstractAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                           Engine::Ref<Hero> abilityOwner) {
    m_References = referenceHolder;
    m_Owner = std::move(abilityOwner);
    m_OwnerController = referenceHolder->heroController;
    m_SoundsManager = referenceHolder->soundsManager;
    // A kind that needs no setup of its own may have none: it is then silent and holds nothing in its hands.
    auto setup = abilityItem->abilitySetup();
    // Only the reference is kept here; m_ActivationSound, the one that is played, stays empty
    // until loading copies it over.
    m_ActivationSoundReference = setup ? setup->activationSoundEntry : Engine::Ref<Tarnwick::Core::SoundEntryBase>();
    SetChargeTime(abilityItem->rechargeTime());
    m_InitialCooldown = abilityItem->initialCooldown();
    m_AbilityAnimations =
        Engine::New<AbilityAnimations>(referenceHolder->heroController.Lock(), referenceHolder->mainPool);
}

void AbstractAbility::SetChargeTime(float seconds) {
    // An equal value is not set again, so observers hear of real changes only.
    if (seconds != m_ChargeTime.value()) m_ChargeTime.SetValue(seconds);
}

float AbstractAbility::GetAbilityProgress(float innerTimer) const {
    // A charge time of 0 would divide by nothing: such an ability is always charged.
    const float charge = chargeSeconds();
    // A charge of 20 with the timer at 5 gives 0.25. Nothing is clamped: a timer at 25 gives 1.25,
    // and a negative timer gives a negative result.
    return charge > 0 ? innerTimer / charge : 1.0f;
}

Engine::Task<> AbstractAbility::LoadAbilityResourcesAsync() {
    co_await LoadActivationSoundAsync();
    co_await LoadResourcesAsync();
}

void AbstractAbility::ReleaseAbilityResources() {
    ReleaseActivationSound();
    ReleaseResources();
}

Engine::Task<> AbstractAbility::LoadActivationSoundAsync() {
    // Sound entries come with the definition that names them; there is nothing further to wait for.
    m_ActivationSound = m_ActivationSoundReference;
    return Engine::CompletedTask();
}

// The reference from Init is kept, so a later load can arm the sound again.
void AbstractAbility::ReleaseActivationSound() { m_ActivationSound = {}; }

void AbstractAbility::PlayActivationSoundEffect() {
    if (m_ActivationSound && m_SoundsManager)
        m_SoundsManager->PlayEffect(transform().position(), m_ActivationSound, 0, false, false, 1.0f);
}

void AbstractAbility::AbortActivationSoundEffect() {
    // The sound is stopped by its entry, so this does nothing once the entry has been released.
    if (m_ActivationSound && m_SoundsManager) m_SoundsManager->Stop(m_ActivationSound);
}

void AbstractAbility::RecalculateFireAngle(const GameCamera& camera) {
    const auto& view = camera.mainCamera();
    // Without a view the last angle stays in force, which is 0 before the first calculation.
    if (!view) return;
    const float fov = view->fieldOfView();
    if (fov == m_LastFOV) return;
    m_LastFOV = fov;
    // Half the vertical angle is widened by the aspect ratio in tangent space; the two factors
    // turn degrees into radians and back. A field of view of 60 at 16:9 gives about 91.5 degrees.
    m_FireAngle = 2.0f * std::atan(std::tan(fov * 0.5f * 0.017453292f) * view->aspect()) * 57.29578f;
}

void AbstractAbility::InstantReloading(const PlayerController& player) {
    auto weapon = player.weapon();
    if (!weapon || !weapon->fireSetup()) return;
    if (weapon->fireSetup()->GetReloadProgress() < 1.0f) weapon->InstantReload(true);
}

bool AbstractAbility::MissionRunning() const {
    // Without references or a game controller the mission counts as running, so only a controller
    // that says otherwise holds an effect back.
    return !m_References || !m_References->gameController || m_References->gameController->isMissionRunning();
}

Engine::Task<bool> AbstractAbility::PostponeAnimation(Engine::Routine handsRoutine) {
    auto player = ownerPlayer();
    if (player && abilityAnimations().AnimationCanBePlayed()) {
        if (auto hands = AbilityAnimations::HandsOf(*player)) {
            // The hands' routine and its clip event normally end the wait together; a clip cut short, hands that
            // went away or a reload that began end it too, so that the charge spent lands now and not later.
            co_await Engine::Wait::Until([this, hands, handsRoutine, player] {
                // The test for the hands must stay first, since the next term dereferences them.
                return !hands || hands->abilityIsReadyToStart || !handsRoutine.IsRunning() ||
                       !abilityAnimations().AnimationCanBePlayed();
            });
        }
    }
    // Asked after the wait, because the mission may end during it.
    co_return MissionRunning();
}

void DamageAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                         Engine::Ref<Hero> abilityOwner) {
    auto damaging = abilityItem.As<IDamageAbilityItem>();
    // Thrown before anything is stored, so an unfit item leaves the ability as it was.
    if (!damaging) throw AbilityCastError("the ability needs an item that deals damage");
    damage = damaging->damage();
    m_ReferenceHolder = referenceHolder;
    AbstractAbility::Init(referenceHolder, abilityItem, abilityOwner);
}

bool DamageAbility::AtLeastOneZombieIsVisible() const {
    if (!m_ReferenceHolder || !m_ReferenceHolder->alienTargeting || !m_ReferenceHolder->player) return false;
    return static_cast<bool>(
        m_ReferenceHolder->alienTargeting->GetRandomVisibleAlien(m_ReferenceHolder->player->transform(), 136.0f));
}

}  // namespace Kelvo
