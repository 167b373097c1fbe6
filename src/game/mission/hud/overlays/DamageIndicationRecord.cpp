/*
 * Draws one hit as a partly filled image, turned towards the attacker and faded to nothing. The
 * hit's share of maximum health picks a sector width, which becomes the fill amount, and the
 * attacker's place relative to the camera gives the rotation. The end of the fade releases the
 * record to the pool it was given, so the caller keeps no track of it.
 */
#include "game/mission/hud/overlays/DamageIndicationRecord.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

KELVO_REGISTER(DamageIndicationRecord);

void DamageIndicationRecord::Describe(Engine::Type<DamageIndicationRecord>& type) {
    type.Name("Kelvo::DamageIndicationRecord")
        .Base<Engine::Component>()
        .Field("m_Transform", &DamageIndicationRecord::m_Transform)
        .Field("m_Image", &DamageIndicationRecord::m_Image)
        .Field("m_Duration", &DamageIndicationRecord::m_Duration)
        .Field("m_LowDamagePercent", &DamageIndicationRecord::m_LowDamagePercent)
        .Field("m_MediumDamagePercent", &DamageIndicationRecord::m_MediumDamagePercent)
        .Field("m_LowDamageSector", &DamageIndicationRecord::m_LowDamageSector)
        .Field("m_MediumDamageSector", &DamageIndicationRecord::m_MediumDamageSector)
        .Field("m_HighDamageSector", &DamageIndicationRecord::m_HighDamageSector);
}

float DamageIndicationRecord::SectorFor(float share) const {
    if (share < m_LowDamagePercent) return m_LowDamageSector;
    if (share < m_MediumDamagePercent) return m_MediumDamageSector;
    return m_HighDamageSector;
}

// Expects unit vectors, so that both dot products lie between -1 and 1. The angle is linear in the
// sideways part f: ahead, f = 0.5 gives -pi/4. Behind, the formula comes to pi + f * pi/2, so f =
// 1 gives 3pi/2, the same direction as the -pi/2 that the front half gives at the right edge.
float DamageIndicationRecord::DirectionAngle(const Engine::Vector3& toAttacker, const Engine::Vector3& right,
                                             const Engine::Vector3& forward) {
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
    const float f = glm::dot(toAttacker, right);
    const float h = glm::dot(toAttacker, forward);
    return h >= 0 ? -kHalfPi * f : (1 - f) * -kHalfPi + 3 * kHalfPi;
}

void DamageIndicationRecord::ShowDamageIndication(Engine::Ref<KelvoPool> pool, const PlayerController& player,
                                                  const GameCamera* camera, const DamageInfo& info) {
    m_Pool = std::move(pool);
    // Without its transform or image nothing can be drawn and no fade would ever end, so the
    // record is given back at once.
    if (!m_Transform || !m_Image) return Release();
    m_Transform->SetAnchoredPosition({0, 0});
    m_Transform->transform().SetLocalScale({1, 1, 1});
    if (auto imageRect = Engine::RectTransform::Of(m_Image->gameObject())) imageRect->SetAnchoredPosition({0, 0});
    m_Image->transform().SetLocalScale({1, 1, 1});

    auto body = player.destroyableObject();
    const float maxHealth = body ? body->maxHP() : 0.0f;
    // With no known maximum health the hit counts as a full share and gets the widest arc.
    const float share = maxHealth > 0 ? info.damageAmount / maxHealth : 1.0f;
    // A fill of 1 stands for 90 degrees, so a 25-degree sector fills about 0.28 of the image.
    const float fill = std::clamp(SectorFor(share) / 90.0f, 0.0f, 1.0f);
    m_Image->SetFillAmount(fill);

    // Stays at zero, straight ahead, when the hit has no attacker, there is no camera, or both
    // stand at the same point.
    float angle = 0;
    auto attacker = info.damageFrom ? info.damageFrom->destroyableObject() : Engine::Ref<DestroyableObject>();
    if (attacker && camera) {
        const Engine::Transform& view = camera->transform();
        const Engine::Vector3 offset = attacker->GetCenterPosition() - view.position();
        const float length = glm::length(offset);
        if (length > 0) angle = DirectionAngle(offset / length, view.right(), view.forward());
    }
    // The first term is half the arc's width, 12.5 degrees for a 25-degree sector, so that the arc
    // straddles the direction instead of starting at it.
    m_Transform->transform().SetLocalEulerAngles({0, 0, fill * 45 + angle * 180 / std::numbers::pi_v<float>});

    // A fade left from an earlier showing would otherwise complete during this one and release the
    // record too soon.
    m_Tween.Kill();
    m_Image->SetAlpha(1);
    m_Tween = Engine::UiTweens::Fade(*m_Image, 0, m_Duration).OnComplete([this] { Release(); });
}

// A record that was given no pool destroys its own object instead.
void DamageIndicationRecord::Release() {
    if (m_Pool)
        m_Pool->Return(Engine::Ref<Engine::Component>(this));
    else
        Engine::Destroy(gameObject());
}

}  // namespace Kelvo
