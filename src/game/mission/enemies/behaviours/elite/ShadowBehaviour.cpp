#include "game/mission/enemies/behaviours/elite/ShadowBehaviour.h"
#include "engine/core/Vectors.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/Navigation.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/behaviours/elite/ShadowLook.h"
#include "game/mission/runtime/MissionInjection.h"

namespace Kelvo {

KELVO_REGISTER(ShadowBehaviour);

namespace {
constexpr int kWarpTries = 20;
constexpr uint32_t kWarpAreas = 9;
constexpr float kFreeRadius = 0.8f;
}  // namespace

void ShadowBehaviour::Describe(Engine::Type<ShadowBehaviour>& type) {
    type.Name("Kelvo::ShadowBehaviour").Base<BehaviourBase>();
    ShadowBehaviourSetup::DescribeSetup(type);
}

void ShadowBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                 Engine::Ref<ZombieSkin> skin) {
    BehaviourBase::Initialize(zombie, animator, skin);
    if (!zombie) return;
    if (!m_ZombieSpawner) InjectFromMission(*this, zombie->map());
    m_WarpCooldawnLeft = 0;
    m_Trail = this->skin() ? ShadowLook::FindTrail(*this->skin()) : nullptr;
    BecomeInvisible();
}

void ShadowBehaviour::BecomeInvisible() {
    m_Visible = false;
    if (skin()) ShadowLook::HalfInvisible(*skin());
}

void ShadowBehaviour::BecomeVisible() {
    m_Visible = true;
    if (skin()) ShadowLook::Visible(*skin(), m_Trail);
}

void ShadowBehaviour::Update() {
    BehaviourBase::Update();
    if (m_WarpCooldawnLeft > 0) m_WarpCooldawnLeft -= Engine::Time::deltaTime();
}

void ShadowBehaviour::OnDamaged(const DamageInfo& damage) {
    BehaviourBase::OnDamaged(damage);
    if (!damage.HasType(DamageInfo::Common)) return;
    BecomeVisible();
    auto owner = zombie();
    if (!owner || !owner->isAlive() || attackTargetReached()) return;
    auto movement = owner->movement();
    if (movement && movement->canStop() && !movement->isFrozen() && m_WarpCooldawnLeft <= 0) {
        m_WarpCooldawnLeft = warpCooldawn;
        SwitchState({kWarp, [this] { return Warp(); }});
        return;
    }
    owner->StartRoutine(Blink());
}

Engine::Task<> ShadowBehaviour::Blink() {
    co_await Engine::Wait::Seconds(0.2);
    BecomeInvisible();
}

Engine::Task<> ShadowBehaviour::Warp() {
    auto owner = zombie();
    if (!owner) co_return;
    const auto destination = FindWarpDestination();
    if (!destination) {
        BecomeInvisible();
        co_return SwitchToNavigation();
    }
    ShadowLook::Trail(m_Trail, true);
    co_await Engine::Wait::NextFrame();
    auto movement = owner->movement();
    if (movement) {
        movement->FreezeMovement(true, true);
        const float time =
            Engine::Vectors::DistancePlanar(owner->transform().position(), *destination) / std::max(warpSpeed, 0.01f);
        co_await movement->Teleport(*destination, time);
    }
    BecomeInvisible();
    if (movement) movement->FreezeMovement(false, false);
    co_await Engine::Wait::Seconds(0.1);
    ShadowLook::Trail(m_Trail, false);
    SwitchToNavigation();
}

std::optional<Engine::Vector3> ShadowBehaviour::FindWarpDestination() const {
    auto owner = zombie();
    if (!owner) return std::nullopt;
    auto& random = Engine::Random::Shared();
    const Engine::Vector3 position = owner->transform().position();
    const Engine::Vector3 forward = owner->transform().forward();
    for (int attempt = 0; attempt < kWarpTries; ++attempt) {
        const float angle = static_cast<float>(random.Range(90, 270));
        const float distance = random.Range(0.5f, 3.f);
        const Engine::Vector3 candidate =
            position + Engine::Quaternions::AngleAxis(angle, Engine::Vector3(0, 1, 0)) * forward * distance;
        const auto hit = Engine::Navigation::SamplePosition(candidate, 5, kWarpAreas);
        if (!hit) continue;
        if (Engine::Navigation::CalculatePath(hit->position, position, kWarpAreas).status !=
            Engine::NavPathStatus::Complete)
            continue;
        if (IsFree(hit->position)) return hit->position;
    }
    return std::nullopt;
}

bool ShadowBehaviour::IsFree(Engine::Vector3 position) const {
    if (!m_ZombieSpawner) return true;
    for (const auto& alien : m_ZombieSpawner->aliens())
        if (alien && Engine::Vectors::DistancePlanar(alien->transform().position(), position) < kFreeRadius)
            return false;
    return true;
}

}  // namespace Kelvo
