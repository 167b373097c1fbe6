/*
 * Drives a hero's ability from injected services to repeated use, with one timer as the shared
 * state. Construct packs the services into a holder; LoadAbilitiesAsync then builds the ability
 * component, hands it that holder and sets the timer to its first charge. Update holds the timer
 * back after a use in the group, advances it and reports through FireEvents until the charge is
 * full. StartAbility throws the timer below zero and stamps the group, which delays the other
 * controllers sharing it. Injection has to come before loading, since loading stops early without
 * the holder.
 */
#include "game/mission/abilities/AbilityController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/player/wingmen/WingmenController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/AbilityManager.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/start/missionend/GameController.h"

namespace Kelvo {

KELVO_REGISTER(AbilityGroup);
KELVO_REGISTER(AbilityController);

void AbilityGroup::UpdateLastAbilityUsedTime() {
    m_LastAbilityUsedTime = static_cast<float>(Engine::Time::time());
    m_WasAbilityTriggered = true;
}

void AbilityController::Construct(Engine::Ref<PlayerController> player, Engine::Ref<KelvoGameManager> gameManager,
                                  Engine::Ref<KelvoPool> mainPool, Engine::Ref<GameCamera> gameCamera,
                                  Engine::Ref<ZombieSpawner> spawner,
                                  Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                  Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                                  Engine::Ref<TimeScaler> timeScaler, Engine::Ref<Engine::Container> container,
                                  Engine::Ref<ParticlesSystem> particleSystem,
                                  Engine::Optional<Engine::Ref<AbilityManager>> /*abilityManager*/,
                                  Engine::Ref<AutoPlay> autoplay,
                                  Engine::Optional<Engine::Ref<GameController>> gameController) {
    // Copied, not moved, because the same parameter is moved into the holder further down;
    // LoadAbilitiesAsync needs this one to add the ability component.
    m_Container = container;
    auto holder = Engine::New<ReferenceHolder>();
    holder->abilityController = Engine::Ref<AbilityController>(this);
    holder->player = std::move(player);
    holder->gameManager = std::move(gameManager);
    holder->mainPool = std::move(mainPool);
    holder->gameCamera = std::move(gameCamera);
    // Has to be read before the spawner is moved into the holder below. A null result is tolerated
    // here, as LoadAbilitiesAsync asks the spawner again.
    holder->alienTargeting = spawner ? spawner->alienTargeting() : Engine::Ref<AlienTargeting>();
    holder->eventAggregator = std::move(eventAggregator);
    holder->soundsManager = std::move(soundsManager);
    holder->timeScaler = std::move(timeScaler);
    holder->diContainer = std::move(container);
    holder->particleSystem = std::move(particleSystem);
    // The scene names the hero whose ability this is; by default it is the one on this object.
    if (!m_HeroController) m_HeroController = GetComponent<HeroController>();
    holder->heroController = m_HeroController;
    holder->grenadeThrowPoint = m_GrenadeThrowPoint;
    holder->autoplay = std::move(autoplay);
    holder->spawner = std::move(spawner);
    holder->gameController = std::move(gameController.value);
    // A set holder is what tells LoadAbilitiesAsync that injection has happened.
    m_ReferenceHolder = holder;
}

void AbilityController::Start() {
    m_InnerTimer = 1000.0f;
    FireEvents();
}

Engine::Task<> AbilityController::LoadAbilitiesAsync(Engine::Ref<Hero> hero, Engine::Ref<AbilityGroup> abilityGroup) {
    // The group and the hero are known even to a controller that was never injected, which then runs nothing:
    // the HUD shows the hero's face all the same.
    m_Group = std::move(abilityGroup);
    if (!hero) co_return;
    m_Hero = hero;
    if (!m_ReferenceHolder) co_return;
    auto item = hero->items().ability;
    m_GameSpriteLook = item ? item->gameSpriteLook() : std::string();
    // Tested before the missing item, so a locked hero without an item is not logged as an error.
    // The sprite look is already stored by then.
    if (hero->isAbilityLocked()) co_return;
    if (!item) {
        Engine::Log::Error("Hero {} has null ability!!!", hero->heroId());
        co_return;
    }
    // A kind this build does not have leaves the hero without an ability, as a locked one would.
    if (!Engine::Types::Find(item->abilityType())) {
        Engine::Log::Warning("#Abilities# {} has no mission ability {}", hero->heroId(), item->abilityType());
        co_return;
    }
    // A root of the controller's own scene at the world's origin, so that it lives and goes with the mission.
    auto holder = Engine::GameObject::Create(item->abilityType(), &transform());
    holder->transform().SetParent(nullptr, false);
    holder->transform().SetPosition(Engine::Vector3(0));
    // The container adds the component by its type name. Without a container, or if the component
    // is not an AbstractAbility, the method ends below with no ability set.
    auto made =
        m_Container ? m_Container->AddComponent(*holder, item->abilityType()) : Engine::Ref<Engine::Component>();
    auto ability = made.As<AbstractAbility>();
    if (!ability) co_return;
    usedAbility = ability;
    // The spawner makes its targeting service when it is injected, which may come after this controller.
    if (!m_ReferenceHolder->alienTargeting && m_ReferenceHolder->spawner)
        m_ReferenceHolder->alienTargeting = m_ReferenceHolder->spawner->alienTargeting();
    ability->Init(m_ReferenceHolder, item, hero);
    co_await ability->LoadAbilityResourcesAsync();
    // Set after the wait, so time spent loading does not count towards the first charge.
    ResetTimerToFirstCharge();
    m_ChargeTimeObservation.Dispose();
    // The weak reference keeps the subscription from holding the controller alive.
    m_ChargeTimeObservation =
        ability->chargeTime().Subscribe([weak = Engine::Weak<AbilityController>(this)](const float& seconds) {
            if (auto self = weak.Lock()) self->OnAbilityChargeTimeUpdated(seconds);
        });
}

// With a charge of 30 s and an initial cooldown of 10 s the timer starts at 20, leaving 10 s to
// wait. A cooldown longer than the charge is cut to a start at 0, because a negative timer would
// read as a running ability.
void AbilityController::ResetTimerToFirstCharge() {
    m_InnerTimer = std::max(usedAbility->chargeSeconds() - usedAbility->initialCooldown(), 0.0f);
}

void AbilityController::OnAbilityChargeTimeUpdated(float /*chargeTime*/) {
    if (usedAbility) ResetTimerToFirstCharge();
}

void AbilityController::OnDestroy() { m_ChargeTimeObservation.Dispose(); }

bool AbilityController::IsReadyToStartAbility() const {
    return usedAbility && m_InnerTimer >= usedAbility->chargeSeconds();
}

void AbilityController::Update() {
    if (!usedAbility) return;
    const float chargeTime = usedAbility->chargeSeconds();
    if (m_Group) {
        const float now = static_cast<float>(Engine::Time::time());
        // Caps the timer by the group's last use. With a charge of 30 s, a delay of 5 s and a use
        // 2 s ago the cap is 27, so at least 3 s remain, even for a hero who was ready. Once the
        // delay has passed the cap reaches the charge time and no longer holds anyone back.
        m_InnerTimer = std::min(m_InnerTimer,
                                chargeTime - m_Group->delayBetweenAbilities + (now - m_Group->lastAbilityUsedTime()));
    }
    if (m_InnerTimer < chargeTime) {
        m_InnerTimer += Engine::Time::deltaTime();
        FireEvents();
    }
}

void AbilityController::FireEvents() {
    if (!usedAbility || AbilityChargeUpdated.Empty()) return;
    float progress = 0;
    float seconds = 0;
    if (m_InnerTimer >= 0) {
        progress = usedAbility->GetAbilityProgress(m_InnerTimer);
        seconds = usedAbility->chargeSeconds() - m_InnerTimer;
        // The flag lets the end be raised once while the timer climbs on from 0; StartAbility
        // clears it for the next run. Listeners hear of the end before the charge report of the
        // same call.
        if (!m_DurationEnd) {
            m_DurationEnd = true;
            AbilityEnded.Raise();
        }
    } else {
        progress = usedAbility->GetAbilityProgress(m_InnerTimer);
        seconds = -m_InnerTimer;
    }
    AbilityChargeUpdated.Raise(progress, seconds);
}

void AbilityController::StartAbility() {
    if (!IsReadyToStartAbility()) return;
    ++m_Used;
    // A run of 8 s sets -8; with a charge of 30 s the ability is ready again after 38 s.
    m_InnerTimer = -usedAbility->initialTimerValue();
    if (m_Group) m_Group->UpdateLastAbilityUsedTime();
    FireEvents();
    usedAbility->DoAbility();
    // Cleared after the report above, so an instant ability, whose timer is already 0, has its end
    // raised by a later report and not by that one.
    m_DurationEnd = false;
    if (!AbilityStarted.Empty()) AbilityStarted.Raise(m_InnerTimer < 0 ? -m_InnerTimer : 0.0f);
}

void AbilityController::ReleaseAbilityResources() {
    if (usedAbility) usedAbility->ReleaseAbilityResources();
}

}  // namespace Kelvo
