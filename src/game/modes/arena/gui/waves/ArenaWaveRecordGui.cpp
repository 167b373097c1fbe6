/*
 * Shows a wave as finished or future through its icon's sprite, and keeps the flag even without an
 * icon, so isCompleted answers either way.
 */
#include "game/modes/arena/gui/waves/ArenaWaveRecordGui.h"

#include "engine/ui/Image.h"

namespace Kelvo {

KELVO_REGISTER(ArenaWaveRecordGui);

void ArenaWaveRecordGui::Describe(Engine::Type<ArenaWaveRecordGui>& type) {
    type.Name("Kelvo::ArenaWaveRecordGui").Base<Engine::Component>().Field("m_Icon", &ArenaWaveRecordGui::m_Icon);
}

void ArenaWaveRecordGui::Initialize(bool completed) {
    m_Completed = completed;
    if (m_Icon)
        m_Icon->SetSprite(completed ? "kelvo-menu-arena-wave-icon-finished" : "kelvo-menu-arena-wave-icon-future");
}

}  // namespace Kelvo
