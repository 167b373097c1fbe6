/*
 * Adds to the common enemy animator what five special kinds need: sideways steps, flight with a
 * jet flame, strafing, shaken bones and jumps that code can await. The UpdateAnimator overrides
 * turn velocity into controller parameters that change gradually. The Reset overrides bring a used
 * body back to its starting state after the common reset has run. The jump tasks set a trigger,
 * then check a flag each frame until the animation has got far enough.
 */
#include "game/mission/enemies/animation/SpecialKindAnimators.h"

#include <algorithm>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/animation/SceneAnimator.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/runtime/KelvoLayers.h"

namespace Kelvo {

KELVO_REGISTER(EliteRiotAnimator);
KELVO_REGISTER(JetPackerAnimator);
KELVO_REGISTER(SpiderTitanAnimator);
KELVO_REGISTER(TheHeadAnimator);
KELVO_REGISTER(ZombieSpiderAnimator);

namespace {

constexpr float kSmoothTime = 0.2f;
// Passed as the top speed of the smoothing, so that only the smooth time holds a change back.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// Moves the float parameter smoothly towards the target, as the common walk speed does.
float SmoothTowards(float current, float target, float& velocity) {
    // SmoothDamp reads and updates the velocity from frame to frame, so each parameter needs a
    // variable of its own that outlives the call.
    return Engine::Mathf::SmoothDamp(current, target, velocity, kSmoothTime, Engine::Time::deltaTime(), kNoLimit);
}

/// A bone's rotation shaken for two seconds, fading out.
Engine::Tween ShakeBone(Engine::Object* owner, Engine::Transform& bone) {
    // The tween's functions hold the bone by reference, so the bone must live as long as the tween
    // runs.
    return Engine::Tween::ShakeRotation(
        owner, [&bone] { return bone.localRotation(); }, [&bone](Engine::Quaternion q) { bone.SetLocalRotation(q); },
        Engine::Vector3(20), 2, 10, 90, true);
}

}  // namespace

void EliteRiotAnimator::Describe(Engine::Type<EliteRiotAnimator>& type) {
    type.Name("Kelvo::EliteRiotAnimator").Base<ZombieAnimator>();
}

void EliteRiotAnimator::UpdateAnimator() {
    ZombieAnimator::UpdateAnimator();
    const Engine::Vector3 velocity = BodyRelativeVelocity();
    const float length = glm::length(velocity);
    // Standing still gives a zero direction instead of a division by zero, and the parameter then
    // eases back to 0.
    const Engine::Vector3 direction = length <= 1e-5f ? Engine::Vector3(0) : velocity / length;
    // Only the direction counts, not the speed. Moving by (3, 0, 3) with right at (1, 0, 0) gives
    // 3 / 4.24, about 0.71; the range is -1 to 1.
    const float side = glm::dot(direction, owner()->transform().right());
    sideMoveSpeed(SmoothTowards(sideMoveSpeed(), side, m_SideMoveSpeedDelta));
}

void JetPackerAnimator::Describe(Engine::Type<JetPackerAnimator>& type) {
    type.Name("Kelvo::JetPackerAnimator")
        .Base<ZombieAnimator>()
        .Field("weaponSpawnPoints", &JetPackerAnimator::weaponSpawnPoints)
        .Field("jetPack", &JetPackerAnimator::jetPack);
}

JetPackerAnimator::Jet JetPackerAnimator::JetAt(float speed, bool flying) {
    // The flame grows up to speed 1 and no further. At speed 0.5 in flight the values are 2.25,
    // 1.075, 1.5 and 20; on the ground the last is 0, so nothing is emitted over time.
    const float a = std::min(speed, 1.f);
    return {1.5f * a + 1.5f, 0.85f * a + 0.65f, a + 1, flying ? 20 * a + 10 : 0};
}

void JetPackerAnimator::isFlying(bool flying) {
    if (m_IsFlying == flying) return;
    // Stored before the event, so handlers that ask see the new state; setting the same state
    // again raises nothing.
    m_IsFlying = flying;
    FlyingChanged.Raise(flying);
}

void JetPackerAnimator::Reset(const Engine::Ref<Zombie>& zombie, float attackDuration) {
    ZombieAnimator::Reset(zombie, attackDuration);
    // A body that was last used in the air goes back to the ground here, and listeners hear of it.
    isFlying(false);
}

void JetPackerAnimator::TakeOff() {
    SetTrigger("TakeOff");
    // Flight counts from the request, not from the moment the animation leaves the ground.
    isFlying(true);
}

void JetPackerAnimator::Land() {
    SetTrigger("Land");
    isFlying(false);
}

Engine::Ref<Engine::SceneParticles> JetPackerAnimator::particles() {
    // Searched for on first use and kept; while nothing is found, each call searches again.
    if (!m_Particles && jetPack)
        m_Particles = jetPack->gameObject().GetComponentInChildren<Engine::SceneParticles>(true);
    return m_Particles;
}

void JetPackerAnimator::UpdateAnimator() {
    ZombieAnimator::UpdateAnimator();
    const auto& movement = owner()->movement();
    const Engine::Vector3 v = movement ? movement->velocity() : Engine::Vector3(0);
    // The share of the gap closed this frame: about 0.13 at 60 frames a second, which takes a
    // parameter from 0 to 0.4 towards 3. The clamp keeps a frame longer than 0.125 seconds from
    // overshooting.
    const float k = std::clamp(Engine::Time::deltaTime() * 8, 0.f, 1.f);
    const Engine::Transform& body = owner()->transform();
    const float forward = GetFloat("FlightForward");
    const float side = GetFloat("FlightSide");
    SetFloat("FlightForward", forward + (glm::dot(v, body.forward()) - forward) * k);
    SetFloat("FlightSide", side + (glm::dot(v, body.right()) - side) * k);
    auto jet = particles();
    // Checked only after the flight parameters are set, so a body without a jet still leans and
    // turns as it flies.
    if (!jet || !jet->system()) return;
    // The flame follows the full speed of this frame, vertical part included, without smoothing.
    const Jet flame = JetAt(glm::length(v), m_IsFlying);
    jet->system()->main().startSpeed = Engine::MinMaxCurve(flame.startSpeed);
    jet->system()->main().startSize = Engine::MinMaxCurve::Between(flame.minStartSize, flame.maxStartSize);
    jet->system()->emission().rateOverTime.multiplier = flame.emissionMultiplier;
}

void SpiderTitanAnimator::Describe(Engine::Type<SpiderTitanAnimator>& type) {
    type.Name("Kelvo::SpiderTitanAnimator")
        .Base<ZombieAnimator>()
        .Field("weaponSpawnPoints", &SpiderTitanAnimator::weaponSpawnPoints)
        .Field("strafeCoefficient", &SpiderTitanAnimator::m_StrafeCoefficient)
        .Method("JumpUpEvent", &SpiderTitanAnimator::JumpUpEvent);
}

void SpiderTitanAnimator::SetAnimatorSpeed(float speed) {
    if (auto playing = animator()) playing->SetSpeed(speed);
}

float SpiderTitanAnimator::animatorSpeed() const {
    auto playing = animator();
    return playing ? playing->speed() : 1.f;
}

// The common update is not called here, so a step added there does not reach this kind.
void SpiderTitanAnimator::UpdateAnimator() {
    const Engine::Vector3 velocity = BodyRelativeVelocity();
    const float sign = glm::dot(velocity, transform().right()) >= 0 ? 1.f : -1.f;
    // The whole speed is used, and the sideways part only picks the sign. Moving left at speed 2
    // with a coefficient of 0.5 gives -1; moving straight ahead counts as right.
    const float target = sign * glm::length(velocity) * m_StrafeCoefficient;
    SetFloat("Strafe", SmoothTowards(GetFloat("Strafe"), target, m_DeltaStrafeSpeed));
    FollowEffectLayer();
}

std::string SpiderTitanAnimator::Hit(const Engine::Vector3& /*hitPosition*/) {
    // The position plays no part: each hit lands in the first zone, or in an unnamed one when
    // there are none.
    return hitZones().empty() ? std::string() : hitZones().front().hitZone;
}

Engine::Task<> SpiderTitanAnimator::JumpUp() {
    // Cleared before the trigger, so that the flag of an earlier jump cannot end this wait at
    // once.
    m_Jumped = false;
    SetTrigger("JumpUp");
    while (!m_Jumped) co_await Engine::Wait::NextFrame();
}

void TheHeadAnimator::Describe(Engine::Type<TheHeadAnimator>& type) {
    type.Name("Kelvo::TheHeadAnimator").Base<ZombieAnimator>().Field("mainBone", &TheHeadAnimator::m_MainBone);
}

void TheHeadAnimator::Awake() {
    // Taken before any shake, as the pose that Reset returns to.
    if (m_MainBone) m_Rot = m_MainBone->localRotation();
}

void TheHeadAnimator::Reset(const Engine::Ref<Zombie>& zombie, float attackDuration) {
    ZombieAnimator::Reset(zombie, attackDuration);
    // A shake cut short by the end of a life would otherwise leave the bone tilted for the next
    // one.
    if (m_MainBone) m_MainBone->SetLocalRotation(m_Rot);
}

void TheHeadAnimator::Shake() {
    if (m_MainBone) ShakeBone(this, *m_MainBone);
}

void ZombieSpiderAnimator::Describe(Engine::Type<ZombieSpiderAnimator>& type) {
    type.Name("Kelvo::ZombieSpiderAnimator")
        .Base<ZombieAnimator>()
        .Field("spiderBody", &ZombieSpiderAnimator::m_SpiderBody)
        .Field("zombieSpider", &ZombieSpiderAnimator::m_ZombieSpider)
        .Method("SpiderTakeOff", &ZombieSpiderAnimator::SpiderTakeOff);
}

void ZombieSpiderAnimator::Awake() {
    if (m_SpiderBody) m_Rot = m_SpiderBody->localRotation();
}

void ZombieSpiderAnimator::Reset(const Engine::Ref<Zombie>& zombie, float attackDuration) {
    ZombieAnimator::Reset(zombie, attackDuration);
    if (m_SpiderBody) m_SpiderBody->SetLocalRotation(m_Rot);
}

void ZombieSpiderAnimator::Shake() {
    // Kept, unlike the head's shake, so that ForceStopShake can end it early.
    if (m_SpiderBody) shakeTween = ShakeBone(this, *m_SpiderBody);
}

void ZombieSpiderAnimator::ForceStopShake() {
    // The check allows a call when no shake is running.
    if (shakeTween.IsActive()) shakeTween.Kill(false);
}

void ZombieSpiderAnimator::ChangeSpiderLayer(int layer) {
    if (m_ZombieSpider) KelvoLayers::Set(*m_ZombieSpider, layer, true);
}

Engine::Task<> ZombieSpiderAnimator::SetJumpAnimation() {
    SetTrigger("Jump");
    while (!m_TakeOff) co_await Engine::Wait::NextFrame();
    // Used up after the wait, so that the next jump waits again instead of passing straight
    // through.
    m_TakeOff = false;
}

}  // namespace Kelvo
