#include "game/mission/weapons/effects/MuzzleFlash.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kelvo {

KELVO_REGISTER(MuzzleFlash);

void MuzzleFlash::Awake() { ShowChildren(false); }

void MuzzleFlash::ShowChildren(bool show) {
    for (size_t i = 0; i < transform().childCount(); ++i) transform().GetChild(i).gameObject().SetActive(show);
}

void MuzzleFlash::Shoot() {
    const Engine::Quaternion roll = Engine::Quaternions::AngleAxis(Engine::Random::Shared().value() * 360, {0, 0, 1});
    for (size_t i = 0; i < transform().childCount(); ++i) transform().GetChild(i).SetLocalRotation(roll);
    ShowChildren(true);
    m_Left = showTime;
}

void MuzzleFlash::Update() {
    if (m_Left <= 0) return;
    // Real time: a flash is a moment on screen even in slow motion.
    m_Left -= Engine::Time::unscaledDeltaTime();
    if (m_Left <= 0) ShowChildren(false);
}

}  // namespace Kelvo
