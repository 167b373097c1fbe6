/*
 * Ties the waiting ring to the overlay's life cycle: Initialize starts the pulsing and OnDisable
 * stops it.
 */
#include "game/menu/shell/WaitingOverlay.h"

#include "engine/ui/Text.h"
#include "game/menu/shell/WaitingGui.h"

namespace Kelvo {

KELVO_REGISTER(WaitingOverlay);

void WaitingOverlay::Describe(Engine::Type<WaitingOverlay>& type) {
    type.Name("Kelvo::WaitingOverlay")
        .Base<Tarnwick::Core::GUIOverlay>()
        .Field("m_WaitingGui", &WaitingOverlay::m_WaitingGui)
        .Field("m_DebugText", &WaitingOverlay::m_DebugText);
}

void WaitingOverlay::Awake() {
    GUIOverlay::Awake();
    if (m_DebugText) m_DebugText->SetText("");
}

void WaitingOverlay::OnDisable() {
    GUIOverlay::OnDisable();
    // Passing false also switches off the ring's animation part, which the ring's own OnDisable
    // leaves alone.
    if (m_WaitingGui) m_WaitingGui->Initialize(false);
}

void WaitingOverlay::Initialize() { m_WaitingGui->Initialize(true); }

}  // namespace Kelvo
