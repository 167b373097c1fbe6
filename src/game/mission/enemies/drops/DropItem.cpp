/*
 * Throws small pieces out of an enemy when it is hit or killed. ImpactDrop chooses the drop type
 * and count, rents that many pieces from the pool and hands each its throw through Preset. A piece
 * sets its own place, push, lifetime and trail, and later goes back to the pool. Since pieces are
 * reused, each throw has a number, and delayed actions from an earlier throw do nothing when it no
 * longer matches.
 */
#include "game/mission/enemies/drops/DropItem.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/SceneLineRenderer.h"
#include "framework/core/timers/Timer.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/drops/DropItemsInfo.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

KELVO_REGISTER(DropType);
KELVO_REGISTER(DropItemsInfo);
KELVO_REGISTER(DropItem);
KELVO_REGISTER(ImpactDrop);

namespace {

constexpr float kTinyLength = 1e-5f;
const Engine::Vector3 kUp(0, 1, 0);

// Dividing by a length near zero would give useless values, so such vectors become zero.
Engine::Vector3 NormalizedOrZero(Engine::Vector3 v) {
    const float length = glm::length(v);
    return length <= kTinyLength ? Engine::Vector3(0) : v / length;
}

}  // namespace

void DropType::Describe(Engine::Type<DropType>& type) {
    type.Name("Kelvo::DropType")
        .Base<Engine::DataAsset>()
        .Field("itemSkin", &DropType::itemSkin)
        .Field("material", &DropType::material)
        .Field("minDuration", &DropType::minDuration)
        .Field("maxDuration", &DropType::maxDuration)
        .Field("permanent", &DropType::permanent)
        .Field("minPushForce", &DropType::minPushForce)
        .Field("maxPushForce", &DropType::maxPushForce)
        .Field("scale", &DropType::scale)
        .Field("trailDuration", &DropType::trailDuration)
        .Field("trailColor", &DropType::trailColor);
}

// An authored material wins over the skin's first one. With neither, a new material is made, so
// the result can be copied without a null check.
Engine::Ref<Engine::Material> DropType::BaseMaterial() const {
    if (material) return material;
    auto renderer = itemSkin ? itemSkin->meshRenderer() : nullptr;
    if (!renderer || renderer->sharedMaterials().empty()) return Engine::New<Engine::Material>();
    return renderer->sharedMaterials().front();
}

// Gives one shared copy per glow colour of this type, leaving the base material unchanged. All
// four channels must match exactly, and a null entry is made again. A change to the returned
// material shows on every piece using it.
Engine::Ref<Engine::Material> DropType::GetMaterialInstance(Engine::Color glowColor) {
    const auto key = std::tuple(glowColor.r, glowColor.g, glowColor.b, glowColor.a);
    if (auto found = m_Cache.find(key); found != m_Cache.end() && found->second) return found->second;
    auto made = BaseMaterial()->Copy();
    made->properties.SetColor("_MKGlowColor", glowColor);
    m_Cache[key] = made;
    return made;
}

void DropItemsInfo::Describe(Engine::Type<DropItemsInfo>& type) {
    type.Name("Kelvo::DropItemsInfo")
        .Base<Engine::DataAsset>()
        .Field("dropTypeHit", &DropItemsInfo::dropTypeHit)
        .Field("dropItemsOnHit", &DropItemsInfo::dropItemsOnHit)
        .Field("dropTypeDeath", &DropItemsInfo::dropTypeDeath)
        .Field("dropItemsOnDeath", &DropItemsInfo::dropItemsOnDeath)
        .Field("dropItemsOnHeadshotDeath", &DropItemsInfo::dropItemsOnHeadshotDeath);
}

void DropItem::Describe(Engine::Type<DropItem>& type) {
    type.Name("Kelvo::DropItem").Base<Engine::Component>().Interface<Tarnwick::Core::IPooledObject>();
}

Engine::Ref<Engine::MeshRenderer> DropItem::meshRenderer() const {
    return GetComponentInChildren<Engine::MeshRenderer>(true);
}

Engine::Vector3 DropItem::ThrowDirection(const DamageInfo& info, float r1, float r2) {
    const float pi = std::numbers::pi_v<float>;
    // The heading is that of the surface normal, turned by up to a quarter circle either way for
    // the r1 that Preset passes.
    const float a = std::atan2(info.normal.z, info.normal.x) + pi * r1;
    // The tilt away from straight up, at most 45 degrees for Preset's range. With normal (1, 0,
    // 0), r1 = 0 and r2 = 0.25 the direction is about (0.71, 0.71, 0); with r2 = 0 it is (0, 1,
    // 0).
    const float b = pi * r2;
    Engine::Vector3 v(std::cos(a) * std::sin(b), std::cos(b), std::sin(a) * std::sin(b));
    // The kind of hit is compared whole: a flag combination is none of these.
    if (info.type == DamageInfo::Explosive)
        v += info.force;
    else if (info.type == DamageInfo::Critical)
        v += 0.2f * info.force;
    else if (info.type == DamageInfo::Common && info.headshot)
        v *= 0.7f;
    return v;
}

void DropItem::Preset(const DamageInfo& dmgInfo, Engine::Ref<DropType> dropType,
                      Engine::Ref<Engine::Material> material) {
    m_DropType = std::move(dropType);
    // Must change before the timers below are set, since they capture it to recognise their own
    // throw.
    const uint32_t throwNumber = ++m_Throws;
    auto& random = Engine::Random::Shared();
    transform().SetLocalScale(Engine::Vector3(m_DropType->scale));
    const Engine::Vector3 u = NormalizedOrZero(random.insideUnitSphere());
    // Starts the piece behind the struck surface: 0.4 against a unit normal, then 0.2 in a random
    // direction, so it lies 0.2 to 0.6 from the hit point.
    transform().SetPositionAndRotation(dmgInfo.hitPosition + 0.2f * (u - 2.f * dmgInfo.normal), random.rotation());

    const Engine::Vector3 v = ThrowDirection(dmgInfo, random.Range(-0.5f, 0.5f), random.Range(-0.25f, 0.25f));
    const float force = random.Range(m_DropType->minPushForce, m_DropType->maxPushForce);
    // The factor weakens flat throws and turns downward ones up: (0.6, -0.8, 0) has an upward
    // share of -0.8 and becomes (-0.48, 0.64, 0) before the force is applied. The length of v
    // still counts, so a common headshot's 0.7 shortens the push.
    if (auto body = GetComponent<Engine::Rigidbody>())
        body->AddForce(v * glm::dot(NormalizedOrZero(v), kUp) * force, Engine::ForceMode::Force);

    // Permanent pieces get no return timer and stay until something else returns or destroys them.
    if (!m_DropType->permanent) {
        Tarnwick::Core::Timer::In(
            random.Range(m_DropType->minDuration, m_DropType->maxDuration),
            [piece = Engine::Weak<DropItem>(this), throwNumber] {
                auto alive = piece.Lock();
                // A piece returned early and thrown again has a higher number, so the old timer
                // cannot cut the new throw short.
                if (alive && alive->m_Throws == throwNumber) alive->ReturnToPool();
            },
            &gameObject());
    }
    StartTrail();
    if (auto renderer = meshRenderer(); renderer && material) renderer->SetSharedMaterials({material});
}

void DropItem::StartTrail() {
    auto trail = GetComponentInChildren<Engine::SceneTrailRenderer>(true);
    if (!trail) return;
    // Removes the ribbon left from the previous use before the piece is seen at its new place.
    trail->Clear();
    trail->SetColors(m_DropType->trailColor, m_DropType->trailColor.WithAlpha(0));
    trail->SetTime(0);
    // The trail starts once the piece has left the wound, so it does not streak from where it was parked.
    Tarnwick::Core::Timer::In(
        0.3f,
        [piece = Engine::Weak<DropItem>(this), throwNumber = m_Throws] {
            auto alive = piece.Lock();
            if (!alive || alive->m_Throws != throwNumber) return;
            // The ribbon is looked up again when the delay ends, so the callback holds no
            // reference to it in the meantime.
            if (auto ribbon = alive->GetComponentInChildren<Engine::SceneTrailRenderer>(true))
                ribbon->SetTime(alive->m_DropType->trailDuration);
        },
        &gameObject());
}

void DropItem::ReturnToPool() {
    if (gameObject().destroying()) return;
    // Makes both pending timers stale at once, even while the piece rests in the pool and has not
    // been thrown again.
    ++m_Throws;
    // A piece that belongs to no pool is destroyed instead.
    if (auto owner = pool()) {
        owner->Return(Engine::Ref<Engine::Component>(this));
        return;
    }
    Engine::Destroy(gameObject());
}

void ImpactDrop::Describe(Engine::Type<ImpactDrop>& type) { type.Name("Kelvo::ImpactDrop").Base<Engine::Component>(); }

void ImpactDrop::ReceiveHit(const DamageInfo& info, const Engine::Ref<KelvoPool>& pool,
                            const Engine::Ref<DropItemsInfo>& dropInfo, const Engine::Ref<ZombieSkin>& skin) {
    if (!dropInfo || dropInfo->dropItemsOnHit < 1) return;
    Drop(info, pool, dropInfo->dropTypeHit, dropInfo->dropItemsOnHit, skin);
}

void ImpactDrop::Killed(const DamageInfo& info, const Engine::Ref<KelvoPool>& pool,
                        const Engine::Ref<DropItemsInfo>& dropInfo, const Engine::Ref<ZombieSkin>& skin) {
    if (!dropInfo) return;
    // A headshot kill uses its own count in place of the normal one; the two are not added.
    const int count = info.headshot ? dropInfo->dropItemsOnHeadshotDeath : dropInfo->dropItemsOnDeath;
    if (count < 1) return;
    Drop(info, pool, dropInfo->dropTypeDeath, count, skin);
}

void ImpactDrop::Drop(const DamageInfo& info, const Engine::Ref<KelvoPool>& pool, const Engine::Ref<DropType>& type,
                      int count, const Engine::Ref<ZombieSkin>& skin) {
    if (!type || !type->itemSkin || !pool) return;
    const Engine::Color glow = skin ? skin->GetGlowColor() : Engine::Color{1, 1, 1, 1};
    // The skin's object name is the pool's key, so the pool must hold pieces under that same name.
    const std::string& poolName = type->itemSkin->gameObject().name();
    for (int i = 0; i < count; ++i) {
        // With the same glow for the whole burst, every piece after the first gets the cached
        // material.
        auto material = type->GetMaterialInstance(glow);
        auto piece = pool->Rent<DropItem>(poolName);
        // An empty or missing pool has said so; the rest of the burst would fail the same way.
        if (!piece) return;
        piece->Preset(info, type, material);
    }
}

}  // namespace Kelvo
