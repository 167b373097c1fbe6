/*
 * Plays one scratch at a given angle and hands itself back to the pool once the particles have
 * died out. Initialize starts a showing and Update watches for its end, with the living flag
 * marking the time between.
 */
#include "game/mission/hud/overlays/ScratchIndicationRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

KELVO_REGISTER(ScratchIndicationRecord);

void ScratchIndicationRecord::Describe(Engine::Type<ScratchIndicationRecord>& type) {
    type.Name("Kelvo::ScratchIndicationRecord")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &ScratchIndicationRecord::m_RectTransform)
        .Field("m_AngleRectTransform", &ScratchIndicationRecord::m_AngleRectTransform)
        .Field("m_ScratchParticle", &ScratchIndicationRecord::m_ScratchParticle);
}

void ScratchIndicationRecord::Initialize(Engine::Ref<KelvoPool> pool, float angle) {
    m_Pool = std::move(pool);
    if (m_RectTransform) m_RectTransform->SetAnchoredPosition({0, 0});
    if (m_AngleRectTransform) m_AngleRectTransform->transform().SetLocalEulerAngles({0, 0, angle});
    m_Living = true;
    // Update switches the object off before returning it, so a reused record must be switched on
    // again before its particles play.
    gameObject().SetActive(true);
    if (m_ScratchParticle) m_ScratchParticle->Play();
}

void ScratchIndicationRecord::Update() {
    // With no particle effect set, the showing ends at the first update.
    if (!m_Living || (m_ScratchParticle && m_ScratchParticle->isAlive())) return;
    // Cleared before the return, so that one showing gives the record back only once.
    m_Living = false;
    gameObject().SetActive(false);
    if (m_Pool) m_Pool->Return(Engine::Ref<Engine::Component>(this));
}

}  // namespace Kelvo
