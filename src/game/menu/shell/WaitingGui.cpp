/*
 * Builds a ring of pulsing points from one laid-out point and switches the pulsing on and off.
 * Start and Initialize both go through FirstInitialize, whose flag keeps the copies from being
 * made twice. The active state of m_AnimationPart doubles as the record of whether the ring is
 * animating.
 */
#include "game/menu/shell/WaitingGui.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/menu/shell/WaitingPointGui.h"

namespace Kelvo {

KELVO_REGISTER(WaitingGui);

void WaitingGui::Describe(Engine::Type<WaitingGui>& type) {
    type.Name("Kelvo::WaitingGui")
        .Base<Engine::Component>()
        .Field("m_WaitingPoints", &WaitingGui::m_WaitingPoints)
        .Field("m_AnimationPart", &WaitingGui::m_AnimationPart)
        .Field("m_Dur", &WaitingGui::m_Dur);
}

void WaitingGui::FirstInitialize() {
    // An empty list returns before the flag is set, so a later call can still build the ring.
    if (m_IsInitialized || m_WaitingPoints.empty()) return;
    m_IsInitialized = true;
    // Held by value: push_back below may reallocate the vector, and a reference into it would
    // dangle.
    const Engine::Ref<WaitingPointGui> first = m_WaitingPoints.front();
    Engine::GameObject& original = first->gameObject();
    for (int n = 2; n <= POINTS_COUNT; ++n) {
        auto clone = Engine::Instantiate(original, original.transform().parent());
        clone->transform().SetLocalScale({1, 1, 1});
        clone->SetName(original.name() + " " + std::to_string(n));
        auto point = clone->GetComponent<WaitingPointGui>();
        point->FirstInitialize(n - 1, kSide);
        m_WaitingPoints.push_back(point);
    }
    first->FirstInitialize(0, kSide);
}

void WaitingGui::Initialize(bool animate) {
    FirstInitialize();
    if (m_AnimationPart) m_AnimationPart->SetActive(animate);
    for (const auto& point : m_WaitingPoints) {
        if (!point) continue;
        if (animate)
            point->Initialize(m_Dur, 8);
        else
            point->AfterHide();
    }
}

void WaitingGui::Hide() {
    if (isAnimating()) Initialize(false);
}

bool WaitingGui::isAnimating() const { return m_AnimationPart && m_AnimationPart->activeSelf(); }

// Leaves m_AnimationPart as it is, so isAnimating does not change here.
void WaitingGui::OnDisable() {
    for (const auto& point : m_WaitingPoints)
        if (point) point->AfterHide();
}

}  // namespace Kelvo
