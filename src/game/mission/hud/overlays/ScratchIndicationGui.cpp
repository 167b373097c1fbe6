/*
 * Listens to the player's health and answers hits from nearby zombies with a pooled scratch
 * record. The zombie's position is projected to the viewport, turned into a horizontal place on
 * the widget, and from there into a tilt for the record. FirstInitialize prepares the pool and
 * attaches the handler, and BeforeDestroy detaches it; the stored body tells whether the handler
 * is attached.
 */
#include "game/mission/hud/overlays/ScratchIndicationGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/hud/overlays/ScratchIndicationRecord.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

KELVO_REGISTER(ScratchIndicationGui);

void ScratchIndicationGui::Describe(Engine::Type<ScratchIndicationGui>& type) {
    type.Name("Kelvo::ScratchIndicationGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &ScratchIndicationGui::m_RectTransform)
        .Field("m_RecordTemplate", &ScratchIndicationGui::m_RecordTemplate);
}

void ScratchIndicationGui::Construct(Engine::Ref<KelvoPool> pool, Engine::Ref<PlayerController> playerController) {
    m_Pool = std::move(pool);
    m_PlayerController = std::move(playerController);
}

void ScratchIndicationGui::FirstInitialize() {
    if (m_Pool && m_RecordTemplate && !m_Pool->PoolContainsObject(*m_RecordTemplate))
        m_Pool->AddPrefabToPool(m_RecordTemplate, "");
    // A body already stored means the handler is attached, so repeated calls do not double the
    // scratches.
    if (m_DestroyableObject || !m_PlayerController) return;
    m_DestroyableObject = m_PlayerController->destroyableObject();
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Add(this, &ScratchIndicationGui::OnHealthChanged);
}

void ScratchIndicationGui::BeforeDestroy() {
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Remove(this, &ScratchIndicationGui::OnHealthChanged);
    // Clearing the body makes a second call harmless and lets FirstInitialize attach again.
    m_DestroyableObject = {};
}

// On a widget 1000 units wide, h is 500: x = 0 gives 45, x = 750 gives -22.5, and x = 1200 is held
// at -45. A missing or zero-width rectangle gives no tilt.
float ScratchIndicationGui::GetAngle(float x) const {
    const float h = m_RectTransform ? m_RectTransform->size().x / 2 : 0.0f;
    if (h <= 0) return 0;
    return std::clamp(x - h, -h, h) * -45 / h;
}

void ScratchIndicationGui::OnHealthChanged(const std::optional<DamageInfo>& info) {
    // Absorbed damage counts too, so a hit that was soaked up completely still leaves a scratch.
    if (!info || info->damageAmount + info->damageAbsorbed <= 0) return;
    Engine::Ref<Zombie> zombie;
    // Fills in the zombie when the hit came from one; hits from other sources end here.
    if (!info->IsFrom(zombie)) return;
    // Reach is measured to the part that was hit, or to the player's own position when the hit
    // names no part.
    const Engine::Vector3 hitPlace =
        info->part ? info->part->transform().position() : m_PlayerController->transform().position();
    if (glm::distance(zombie->transform().position(), hitPlace) >= kScratchReach) return;
    auto camera = m_PlayerController->gameCamera();
    if (!camera || !camera->mainCamera()) return;
    // The angle is measured in the widget's own units, whatever the window's pixels.
    const Engine::Vector3 viewport = camera->mainCamera()->WorldToViewportPoint(zombie->transform().position());
    // The screen width only stands in for a missing rectangle, and in that case GetAngle returns 0
    // whatever x is.
    const float width =
        m_RectTransform ? m_RectTransform->size().x : static_cast<float>(Engine::Canvas::screenSize().x);
    // An attacker at 0.75 across a 1000-unit widget gives x = 750.
    const float x = SideOnScreen(viewport) * width;
    auto record = m_Pool ? m_Pool->Rent<ScratchIndicationRecord>() : Engine::Ref<ScratchIndicationRecord>();
    if (!record) return;
    record->transform().SetParent(&transform(), false);
    record->transform().SetLocalScale({1, 1, 1});
    record->Initialize(m_Pool, GetAngle(x));
}

}  // namespace Kelvo
