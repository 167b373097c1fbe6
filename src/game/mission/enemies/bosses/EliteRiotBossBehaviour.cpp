/*
 * Runs the riot boss as several coroutines that meet only through shared fields. ReflectingDamage
 * is the clock: it fades the shield, switches the damage modifier on and off, and updates the glow
 * flag and the two phase counters. NavigationRoutine and ManagingAnimator hold back until the
 * counters show the first glow has ended; after that the animator follows movement and the glow
 * flag, while LookingAtPlayer turns the boss on its own. Initialize has to find the shield and
 * effect before Activate starts the routines, and Deactivate undoes whatever a glow cut short has
 * left switched on.
 */
#include "game/mission/enemies/bosses/EliteRiotBossBehaviour.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/bosses/BossParts.h"
#include "game/mission/paths/RandomWaypointArea.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionInjection.h"

namespace Kelvo {

KELVO_REGISTER(EliteRiotBossSpawnData);
KELVO_REGISTER(EliteRiotBossBehaviour);

namespace {
constexpr int kReflectionPriority = 1000;
constexpr const char* kGlowColor = "_MKGlowColor";
constexpr const char* kShieldColor = "_Color";
}  // namespace

void EliteRiotBossSpawnData::Describe(Engine::Type<EliteRiotBossSpawnData>& type) {
    type.Name("Kelvo::EliteRiotBossSpawnData")
        .Base<IZombieBehaviourSpawnData>()
        .Field("walkArea", &EliteRiotBossSpawnData::m_WalkArea);
}

void EliteRiotBossBehaviour::Describe(Engine::Type<EliteRiotBossBehaviour>& type) {
    type.Name("Kelvo::EliteRiotBossBehaviour")
        .Base<BehaviourBase>()
        .Field("turnSpeed", &EliteRiotBossBehaviour::m_TurnSpeed);
    // Adds the four tuning values of the setup base, so they are described as fields of this type
    // beside turnSpeed.
    EliteRiotBossSetup::DescribeSetup(type);
}

void EliteRiotBossBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                        Engine::Ref<ZombieSkin> skin) {
    // The base is initialised even without a zombie; only the lookups below are skipped then.
    BehaviourBase::Initialize(zombie, animator, skin);
    if (!zombie) return;
    // A player controller that was already supplied is kept; injection only fills the gap.
    if (!m_PlayerController) InjectFromMission(*this, zombie->map());
    if (skin) {
        m_ReflectionEffect = BossParts::Find<Engine::SceneParticles>(skin->transform(), "Reflection Effect");
        m_Shield = BossParts::Find<DestroyableObject>(skin->transform(), "ZombieShield");
        // The renderer may sit on a child of the shield object, whereas the DestroyableObject has
        // to be on the object itself. Each of the three lookups may come back null, and the later
        // code checks for that.
        m_ShieldRenderer = BossParts::FindBelow<Engine::MeshRenderer>(skin->transform(), "ZombieShield");
    }
    // Facing belongs to LookingAtPlayer, which writes the rotation itself while the boss walks.
    if (auto movement = zombie->movement()) movement->canRotateWhenMoves = false;
}

void EliteRiotBossBehaviour::Setup(const Engine::Ref<IZombieBehaviourSpawnData>& spawnData) {
    // Spawn data of another kind is ignored and the earlier data stays. With none at all the boss
    // picks no walking target.
    if (auto data = spawnData.As<EliteRiotBossSpawnData>()) m_SpawnData = data;
}

Engine::Ref<EliteRiotAnimator> EliteRiotBossBehaviour::riotAnimator() const {
    return animator() ? animator().As<EliteRiotAnimator>() : nullptr;
}

void EliteRiotBossBehaviour::Activate() {
    auto owner = zombie();
    if (!owner) return;
    // Cleared before the routines start, because two of them wait for these counters to rise above
    // zero. Left over from an earlier life, they would let the boss walk off before its first
    // glow.
    m_PhasesBegun = m_PhasesEnded = 0;
    SwitchToNavigation();
    // Ends any earlier set first, so a second Activate does not leave two glow clocks running over
    // the same fields.
    StopRoutines();
    m_LookingAtPlayer = owner->StartRoutine(LookingAtPlayer());
    m_ReflectingDamage = owner->StartRoutine(ReflectingDamage());
    m_ManagingAnimator = owner->StartRoutine(ManagingAnimator());
    if (auto riot = riotAnimator()) riot->isShieldUp(true);
    if (animator()) animator()->isHitLayerActive(false);
    SetReflectingDamage(false);
}

void EliteRiotBossBehaviour::StopRoutines() {
    if (auto owner = zombie()) {
        owner->StopRoutine(m_LookingAtPlayer);
        owner->StopRoutine(m_ReflectingDamage);
        owner->StopRoutine(m_ManagingAnimator);
    }
    m_LookingAtPlayer = m_ReflectingDamage = m_ManagingAnimator = {};
}

void EliteRiotBossBehaviour::Deactivate() {
    // The routines go first, so that none of them can raise the shield or start a glow after the
    // resets below.
    StopRoutines();
    StopState();
    if (auto riot = riotAnimator()) riot->isShieldUp(false);
    if (animator()) animator()->isHitLayerActive(true);
    SetReflectingDamage(false);
    // Being untargetable is counted: only a glow cut short gives its count back.
    if (m_IsPlayingReflectionEffect) MakeTargetable(true);
    m_IsPlayingReflectionEffect = false;
}

// Shield and body change together. Calls have to stay balanced, one true for each false, since the
// state is counted.
void EliteRiotBossBehaviour::MakeTargetable(bool targetable) const {
    if (m_Shield) m_Shield->MakeTargetable(targetable);
    if (auto owner = zombie(); owner && owner->destroyableObject())
        owner->destroyableObject()->MakeTargetable(targetable);
}

void EliteRiotBossBehaviour::SetReflectingDamage(bool on) {
    // Repeated calls do nothing, so the modifier is added once per glow and Activate and
    // Deactivate can ask for false at any time. Without this, a Deactivate outside a glow would
    // also resume movement.
    if (on == m_IsReflectingDamage) return;
    m_IsReflectingDamage = on;
    auto owner = zombie();
    auto movement = owner ? owner->movement() : nullptr;
    if (on) {
        if (m_Shield)
            m_Shield->AddDamageModifier(kReflectionPriority, this,
                                        [this](DamageInfo hit) { return ReflectDamageBack(std::move(hit)); });
        if (movement) movement->StopMoving();
    } else {
        // Priority and owner must match those given when adding. The modifier captures this, so it
        // must not stay on the shield once the behaviour is gone.
        if (m_Shield) m_Shield->RemoveDamageModifier(kReflectionPriority, this);
        if (movement) movement->Resume();
    }
}

// Sends damageReflectionRate of the hit back: at the default 0.1, a hit of 50 returns 5. The hit
// itself is returned unchanged on every path, so the shield still takes it in full.
DamageInfo EliteRiotBossBehaviour::ReflectDamageBack(DamageInfo hit) {
    auto owner = zombie();
    Engine::Ref<IGameEntity> source = hit.damageFrom;
    // An ability is not the one to be hurt, so the damage goes to the controller that owns it. An
    // ability without an owner reflects nothing.
    if (auto ability = source.As<AbstractAbility>()) {
        auto controller = ability->ownerController();
        source = controller ? controller.As<IGameEntity>() : nullptr;
    }
    if (!owner || !source || source->gameFaction() != GameFaction::Allies) return hit;
    auto target = source->destroyableObject();
    auto bossHealth = owner->destroyableObject();
    if (!target || !bossHealth) return hit;
    DamageInfo back;
    back.damageAmount = damageReflectionRate * hit.damageAmount;
    back.type = DamageInfo::Reflect;
    back.elementType = owner->elementType();
    back.damageFrom = owner;
    back.inTime = 0.05f;
    const Engine::Vector3 away = bossHealth->GetCenterPosition() - target->GetCenterPosition();
    // Normalising a zero vector would give NaN, so coinciding centres get no force.
    back.force = glm::length(away) > 0.00001f ? glm::normalize(away) * 0.2f : Engine::Vector3(0);
    target->DoDamage(back);
    return hit;
}

// The longest particle lifetime sets the length of both shield fades; without an effect it is one
// second.
float EliteRiotBossBehaviour::effectLifetime() const {
    const auto system = m_ReflectionEffect ? m_ReflectionEffect->system() : nullptr;
    return system ? system->settings().main.startLifetime.constantMax : 1.f;
}

Engine::Color EliteRiotBossBehaviour::effectColor() const {
    const auto system = m_ReflectionEffect ? m_ReflectionEffect->system() : nullptr;
    return system ? system->settings().main.startColor.colorMax : Engine::Color{0.25f, 1, 0.99f, 1};
}

Engine::Task<> EliteRiotBossBehaviour::NavigationRoutine() {
    co_await Engine::Wait::NextFrame();
    auto owner = zombie();
    if (!owner) co_return;
    if (auto movement = owner->movement()) movement->StopMoving();
    co_await Engine::Wait::Until([this] { return m_PhasesBegun > 0; });
    // The counters only grow during a life, so this wait cannot miss the end of the glow, even if
    // it is checked some frames late.
    co_await Engine::Wait::Until([this] { return m_PhasesEnded > 0; });
    if (auto movement = owner->movement()) movement->Resume();
    while ((owner = zombie()) && owner->isAlive()) {
        if (m_SpawnData && m_SpawnData->walkArea() && owner->movement()) {
            // The area is read again on each pass, so spawn data set later takes effect at the
            // next pick. The picks run on relocationPeriod alone and are not tied to the glow.
            const Engine::Vector3 target = m_SpawnData->walkArea()->GetFarRandom(1, owner->transform().position());
            owner->movement()->NavigationSetPriority(0);
            owner->movement()->NavigationSetTarget(target);
        }
        co_await Engine::Wait::Seconds(relocationPeriod);
    }
}

Engine::Task<> EliteRiotBossBehaviour::LookingAtPlayer() {
    for (;;) {
        // Waiting at the top means every continue below still gives up the frame; otherwise a
        // missing player would spin here forever.
        co_await Engine::Wait::NextFrame();
        auto owner = zombie();
        if (!owner) co_return;
        auto movement = owner->movement();
        if (movement && movement->isChangingRotation()) continue;
        auto eyes = m_PlayerController ? m_PlayerController->orientationParent() : nullptr;
        if (!eyes) continue;
        Engine::Vector3 towards = eyes->position() - owner->transform().position();
        // Only the horizontal direction counts, so the boss stays upright when the player is
        // higher or lower. A player directly above or below leaves no direction, and the turn is
        // skipped.
        towards.y = 0;
        if (glm::length(towards) < 1e-5f) continue;
        const Engine::Quaternion wanted = Engine::Quaternions::LookRotation(glm::normalize(towards));
        const Engine::Quaternion current = owner->transform().rotation();
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // is the cosine of half the angle, so this limit is about 0.16 degrees, below which the
        // boss snaps to the exact facing.
        if (std::abs(glm::dot(current, wanted)) > 1 - 0.000001f) {
            owner->transform().SetRotation(wanted);
            continue;
        }
        owner->transform().SetRotation(
            Engine::Quaternions::RotateTowards(current, wanted, m_TurnSpeed * Engine::Time::deltaTime()));
    }
}

Engine::Color EliteRiotBossBehaviour::shieldMaterialColor() const {
    // The shield's own material as authored: the fades only ever write this renderer's overrides, so a life cut
    // short in mid-fade leaves the next one the same rest colour.
    const Engine::Color white{1, 1, 1, 1};
    if (!m_ShieldRenderer || m_ShieldRenderer->sharedMaterials().empty()) return white;
    const auto& material = m_ShieldRenderer->sharedMaterials().front();
    return material ? material->properties.GetColor(kShieldColor, white) : white;
}

Engine::Task<> EliteRiotBossBehaviour::FadeShield(Engine::Color to, float seconds) {
    // Starts from the colour last written, so consecutive fades join without a jump.
    const Engine::Color from = m_ShieldColor;
    for (float passed = 0; passed < seconds; passed += Engine::Time::deltaTime()) {
        m_ShieldColor = Engine::Color::Lerp(from, to, passed / seconds);
        if (m_ShieldRenderer) m_ShieldRenderer->SetColor(kShieldColor, m_ShieldColor);
        co_await Engine::Wait::NextFrame();
    }
    // The loop stops short of the full blend, so the end colour is written here. With zero seconds
    // the loop never runs, nothing is divided by zero, and the colour changes at once.
    m_ShieldColor = to;
    if (m_ShieldRenderer) m_ShieldRenderer->SetColor(kShieldColor, m_ShieldColor);
}

// With a one-second lifetime and the default durations, a cycle lasts ten seconds: one fading in,
// four at full glow, one fading out, four at rest. Hits are reflected from the end of the fade-in
// to the end of the fade-out, five seconds, while the boss is untargetable for six. Both durations
// need to be at least the lifetime for these sums to hold.
Engine::Task<> EliteRiotBossBehaviour::ReflectingDamage() {
    const float lifetime = effectLifetime();
    const Engine::Color glow = effectColor();
    if (m_ShieldRenderer) m_ShieldRenderer->SetColor(kGlowColor, glow);
    const Engine::Color white{1, 1, 1, 1};
    const Engine::Color rest = shieldMaterialColor();
    m_ShieldColor = rest;
    // Goes 60% of the way from white to the glow colour: a red of 0.25 becomes 1 - 0.75 * 0.6 =
    // 0.55.
    const Engine::Color active = white + (glow - white) * 0.6f;
    for (;;) {
        if (m_ReflectionEffect) m_ReflectionEffect->Play();
        MakeTargetable(false);
        // Set with no wait after the call above, and cleared likewise beside its counterpart, so
        // the flag tells Deactivate exactly whether a count is still owed.
        m_IsPlayingReflectionEffect = true;
        ++m_PhasesBegun;
        co_await FadeShield(active, lifetime);
        SetReflectingDamage(true);
        co_await Engine::Wait::Seconds(damageReflectionDuration - lifetime);
        if (m_ReflectionEffect) m_ReflectionEffect->Stop();
        co_await FadeShield(rest, lifetime);
        m_IsPlayingReflectionEffect = false;
        SetReflectingDamage(false);
        MakeTargetable(true);
        ++m_PhasesEnded;
        co_await Engine::Wait::Seconds(restDuration - lifetime);
    }
}

Engine::Task<> EliteRiotBossBehaviour::ManagingAnimator() {
    auto riot = riotAnimator();
    if (riot) riot->isShieldUp(true);
    co_await Engine::Wait::Until([this] { return m_PhasesBegun > 0; });
    co_await Engine::Wait::Until([this] { return m_PhasesEnded > 0; });
    // The shield has been held up since activation, through the whole first glow; from here it
    // follows the state below.
    if (riot) riot->isShieldUp(false);
    co_await Engine::Wait::NextFrame();
    for (;;) {
        auto owner = zombie();
        if (!owner) co_return;
        // Uses the glow flag and not m_IsReflectingDamage, so the shield is already raised during
        // the fade-in, before hits are reflected.
        const bool up = (owner->movement() && owner->movement()->isMoving()) || m_IsPlayingReflectionEffect;
        if (riot && riot->isShieldUp() != up) riot->isShieldUp(up);
        co_await Engine::Wait::NextFrame();
    }
}

}  // namespace Kelvo
