/*
 * Calls down a carpet of bombs around one strike point. Init turns the item and the setup into one
 * BombSetup, and loading puts the bomb prefab into the pool from which SpawnBombs later rents.
 * DoAbility starts the phone animation and fixes the strike point at once; a second routine waits
 * for the hands, plays the sound and starts the bombs. Bombs of the middle column report their
 * landing to BombOnHit, where the napalm kind lights a fire. The item is read through the virtual
 * Setup, so each kind can take its damage from other item classes.
 */
#include "game/mission/abilities/kinds/AirStrikeAbility.h"

#include <algorithm>

#include "engine/core/StableSort.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Physics.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/hazards/FireController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/TargetCluster.h"
#include "game/mission/weapons/EmptyWeapon.h"
#include "game/mission/weapons/ammo/Bomb.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/AbilityItems.h"

namespace Kelvo {

KELVO_REGISTER(AirStrikeAbility);
KELVO_REGISTER(AirStrikeNapalmAbility);

template <class T>
void AirStrikeAbilityBase<T>::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                   Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    // Comes first because it fills m_Setup, which the bomb figures below are read from.
    AbstractAbilityOf<T>::Init(referenceHolder, abilityItem, abilityOwner);
    m_Pool = referenceHolder->mainPool;
    m_Camera = referenceHolder->gameCamera;
    m_AlienTargeting = referenceHolder->alienTargeting;
    // Has to run before the bomb setup is filled, since it sets m_Damage. A damage of 200 with a
    // ratio of 0.5 gives each bomb 100.
    Setup(abilityItem);
    // One object serves the whole strike: SpawnBombs hands the same setup to each bomb.
    m_BombSetup = Engine::New<BombSetup>();
    m_BombSetup->damage = m_Damage * this->m_Setup->explosionDamageRatio;
    m_BombSetup->criticalChance = 0;
    m_BombSetup->castObjectsLayerMask = 9;
    m_BombSetup->gravity = 30;
    m_BombSetup->explosionRadius = this->m_Setup->explosionRadius;
    m_BombSetup->elementType = abilityOwner ? abilityOwner->damageType() : ElementType::None;
    m_BombSetup->initSpeed = 20;
}

template <class T>
void AirStrikeAbilityBase<T>::Setup(const Engine::Ref<IAbilityItem>& abilityItem) {
    // An item that deals no damage is accepted here and leaves m_Damage at 0.
    if (auto damaging = abilityItem.As<IDamageAbilityItem>()) m_Damage = damaging->damage();
}

template <class T>
Engine::Task<> AirStrikeAbilityBase<T>::LoadResourcesAsync() {
    auto bomb = this->m_Setup->bomb.template Load<Engine::GameObject>();
    auto component = bomb ? bomb->template GetComponent<Bomb>() : Engine::Ref<Bomb>();
    // A prefab without a Bomb component is logged and loading goes on; SpawnBombs copes by passing
    // over points for which the pool gives no bomb.
    if (!component)
        Engine::Log::Error("AirStrike: the bomb {} carries no bomb", this->m_Setup->bomb.key);
    else
        m_Pool->AddPrefabToPool(component, this->m_Setup->poolName);
    co_await m_Pool->AddPoolOf(this->m_Setup->abilityAnimationPrefab, 0);
}

template <class T>
void AirStrikeAbilityBase<T>::ReleaseResources() {
    this->m_Setup->bomb.template Release<Engine::GameObject>();
}

template <class T>
bool AirStrikeAbilityBase<T>::CanBeUsedByAutoPlay() {
    // Four enemies are too few, five are enough.
    return m_AlienTargeting && m_AlienTargeting->aliens().size() > 4;
}

template <class T>
void AirStrikeAbilityBase<T>::DoAbility() {
    auto hands = this->StartRoutine(this->abilityAnimations().RunMobilePhoneAnimation(
        this->m_Setup, this->owner() ? this->owner()->abilityItem().gameSpriteLook() : std::string()));
    // Both ends are fixed before the wait for the hands, so turning the camera during the phone
    // animation does not move the strike.
    const Engine::Vector3 start = m_Camera->transform().position();
    const Engine::Vector3 end = ChooseStrikePoint(start);
    this->StartRoutine(StartAbilityWithDelay(hands, start, end));
}

template <class T>
Engine::Vector3 AirStrikeAbilityBase<T>::ChooseStrikePoint(Engine::Vector3 cameraPosition) {
    // Must come before the searches, which use m_FireAngle as their view angle.
    this->RecalculateFireAngle(*m_Camera);
    const Engine::Transform& view = m_Camera->transform();
    auto groups = m_AlienTargeting->GetTargetGroups(view, 3, this->m_FireAngle, true);
    // The second search, with the last flag off, is made only when the first finds no group.
    if (groups.empty()) groups = m_AlienTargeting->GetTargetGroups(view, 3, this->m_FireAngle, false);
    if (!groups.empty()) {
        // Biggest group first; the stable sort keeps groups of equal size in the order the
        // targeting gave them.
        Engine::StableSort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
            return a->clusteredObjects().size() > b->clusteredObjects().size();
        });
        auto member = groups.front()->GetNearestToCenter();
        Engine::Vector3 end = member ? member->GetCenterPosition() : groups.front()->center();
        // Half the depth of the carpet plus 1 m. Five rows 3 m apart give 3 * 4 * 0.5 + 1 = 7, so
        // a target 4 m away is pushed out by 3 m.
        const float keep = this->m_Setup->distance.y * static_cast<float>(this->m_Setup->explosionRows - 1) * 0.5f + 1;
        Engine::Vector3 flat = end - cameraPosition;
        // Only the distance over the ground counts; the height of the strike point is left alone.
        flat.y = 0;
        const float away = glm::length(flat);
        if (away < keep) {
            // A target straight above or below the camera has no heading, so the point stays where
            // it is instead of dividing by zero.
            const Engine::Vector3 heading = away > 1e-5f ? flat / away : Engine::Vector3(0);
            end += heading * (keep - away);
        }
        return end;
    }
    Engine::Vector3 end = cameraPosition + view.forward() * m_MaximalBombDistance;
    // The cast starts 3 m above the camera and runs parallel to the line of view, so low obstacles
    // close by are less likely to stop it.
    const Engine::Vector3 origin = cameraPosition + Engine::Vector3(0, 3, 0);
    const float length = glm::distance(cameraPosition, end);
    const Engine::Vector3 direction = length > 0 ? (end - cameraPosition) / length : view.forward();
    if (auto hit = Engine::Physics::SphereCast(origin, 0.25f, direction, length, AbstractAbility::kShootMask)) {
        const float r = glm::distance(origin, hit->point);
        // Stops 2.5 m short of the obstacle, but never gives up more than 30 percent of the
        // distance: a hit at 10 m gives 7.5, a hit at 5 m gives 3.5 rather than 2.5.
        end = cameraPosition + direction * std::max(r - 2.5f, 0.7f * r);
    }
    return end;
}

template <class T>
std::vector<AirStrikeTarget> AirStrikeAbilityBase<T>::CarpetPoints(const AirStrikeAbilitySetupBase& setup,
                                                                   Engine::Vector3 start, Engine::Vector3 end) {
    Engine::Vector3 facing = start - end;
    // Dropping the height keeps the carpet level even though the camera stands above the strike
    // point.
    facing.y = 0;
    const float length = glm::length(facing);
    // With start right above end there is no direction to turn to, and the carpet stays unturned.
    const Engine::Quaternion turn =
        length > 1e-6f ? Engine::Quaternions::LookRotation(facing / length) : Engine::Quaternion(1, 0, 0, 0);
    std::vector<AirStrikeTarget> points;
    for (int32_t row = 0; row < setup.explosionRows; ++row)
        for (int32_t column = 0; column < setup.explosionsInRow; ++column) {
            // Offsets are centred on the strike point: three columns 4 m apart lie at -4, 0 and 4,
            // four columns at -6, -2, 2 and 6.
            const Engine::Vector3 local(
                (static_cast<float>(column) - static_cast<float>(setup.explosionsInRow - 1) * 0.5f) * setup.distance.x,
                0, (static_cast<float>(row) - static_cast<float>(setup.explosionRows - 1) * 0.5f) * setup.distance.y);
            // Integer division picks one column per row: index 1 of three, index 2 of four, so
            // with an even count it is the one just past the middle.
            points.push_back({end + turn * local, column == setup.explosionsInRow / 2});
        }
    return points;
}

template <class T>
Engine::Task<> AirStrikeAbilityBase<T>::StartAbilityWithDelay(Engine::Routine hands, Engine::Vector3 start,
                                                              Engine::Vector3 end) {
    // When the mission has ended during the wait, neither the sound nor the bombs follow.
    if (!co_await this->PostponeAnimation(hands)) co_return;
    this->PlayActivationSoundEffect();
    this->StartRoutine(SpawnBombs(start, end));
}

template <class T>
Engine::Task<> AirStrikeAbilityBase<T>::SpawnBombs(Engine::Vector3 start, Engine::Vector3 end) {
    Engine::Vector3 away = end - start;
    away.y = 0;
    const float length = glm::length(away);
    const Engine::Vector3 behind = length > 1e-6f ? away / length : Engine::Vector3(0);
    auto points = CarpetPoints(*this->m_Setup, start, end);
    auto& random = Engine::Random::Shared();
    // Three rounds of random swaps mix the order of the drops. Whole entries are swapped, so each
    // point keeps its centre mark, and an empty carpet never reaches the random call.
    for (int pass = 0; pass < 3; ++pass)
        for (size_t k = 0; k < points.size(); ++k)
            std::swap(points[k], points[static_cast<size_t>(random.Range(0, static_cast<int>(points.size())))]);
    // The weapon carries the ability as the source of the hits, and one instance serves all the
    // bombs.
    auto weapon = Engine::New<EmptyWeapon>(Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this)));
    for (const AirStrikeTarget& target : points) {
        // From high above and farther from the player than the point, so that the bomb comes down in view.
        const Engine::Vector3 from = target.point + Engine::Vector3(0, m_SpawnHeight, 0) + behind * 10.0f;
        auto bomb = m_Pool->template Rent<Bomb>(this->m_Setup->poolName);
        // A point without a bomb is passed over at once, without the pause below.
        if (!bomb) continue;
        bomb->playerDamageRate = 0;
        bomb->alienDamageRate = 1;
        bomb->Fire(weapon, from, target.point, m_BombSetup);
        bomb->gameObject().SetActive(true);
        // Up to a tenth of a second between drops: 15 bombs take 0.75 seconds on average.
        co_await Engine::Wait::Seconds(random.Range(0.0f, 0.1f));
        // Asked after the pause, so a bomb that has already come down gets no handler.
        if (target.centre && bomb->flying())
            bomb->Hit.Add(this, [this](Bomb* hit, Engine::Vector3 at) { BombOnHit(hit, at); });
    }
}

template <class T>
void AirStrikeAbilityBase<T>::BombOnHit(Bomb* bomb, Engine::Vector3 /*position*/) {
    if (bomb) bomb->Hit.RemoveAll(this);
}

// The template bodies live in this source file, so a strike with another setup class needs its own
// line here, or its members are not found at link time.
template class AirStrikeAbilityBase<AirStrikeAbilitySetupBase>;
template class AirStrikeAbilityBase<AirStrikeAbilitySetupFire>;

void AirStrikeNapalmAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                  Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    // The base calls the overridden Setup on the way, and that is where m_Time is filled.
    AirStrikeAbilityBase::Init(referenceHolder, abilityItem, abilityOwner);
}

void AirStrikeNapalmAbility::Setup(const Engine::Ref<IAbilityItem>& abilityItem) {
    // An item of neither class leaves damage and burn time at 0.
    if (auto item = abilityItem.As<DamageOverTimeAbilityItem>()) {
        m_Damage = item->damage();
        m_Time = item->time();
    } else if (auto fire = abilityItem.As<MolotovAbilityItem>()) {
        // A napalm strike tuned on the fire bomb's table: its damage burns over the fire's time.
        m_Damage = fire->damage();
        m_Time = fire->fireDuration();
    }
}

Engine::Task<> AirStrikeNapalmAbility::LoadResourcesAsync() {
    co_await AirStrikeAbilityBase::LoadResourcesAsync();
    // The fire is pooled under the same name as the bomb; the component type asked for in Rent
    // tells them apart.
    auto fire = m_Setup->napalmFire.Load<Engine::GameObject>();
    auto component = fire ? fire->GetComponent<FireController>() : Engine::Ref<FireController>();
    if (!component)
        Engine::Log::Error("AirStrike: the napalm {} carries no fire", m_Setup->napalmFire.key);
    else
        m_Pool->AddPrefabToPool(component, m_Setup->poolName);
}

void AirStrikeNapalmAbility::ReleaseResources() {
    AirStrikeAbilityBase::ReleaseResources();
    m_Setup->napalmFire.Release<Engine::GameObject>();
}

void AirStrikeNapalmAbility::BombOnHit(Bomb* /*bomb*/, Engine::Vector3 position) { PlaceFire(position); }

void AirStrikeNapalmAbility::PlaceFire(Engine::Vector3 position) {
    auto fire = m_Pool->Rent<FireController>(m_Setup->poolName);
    // With no fire to rent, the landing simply leaves no puddle.
    if (!fire) return;
    // The puddle burns for the hero's controller, its bombs for the ability.
    auto heroSide = ownerController().As<IGameEntity>();
    // The item's full damage is spread over the burn time, without the bombs' damage ratio: 300
    // over 6 seconds is passed as 50. A time of 0 gives 0 instead of a division by zero. If the
    // hero's controller is gone, the ability itself stands in as the source.
    fire->Spawn(heroSide ? heroSide : Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this)), position,
                m_Time > 0 ? m_Damage / m_Time : 0, m_Setup->fireRadius, m_Time,
                owner() ? owner()->damageType() : ElementType::None);
}

}  // namespace Kelvo
