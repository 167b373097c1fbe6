#include "game/mission/runtime/commands/MissionCommands.h"

namespace Kelvo {

KELVO_REGISTER(CommandReceiver);
KELVO_REGISTER(MissionCommands);

void MissionCommands::InvokeAll(Engine::GameObject& from) const {
    // A receiver may edit the list it is called from (a checkpoint's commands switching their own object):
    // walk a copy.
    const std::vector<CommandReceiver> entries = m_Listeners;
    for (const CommandReceiver& entry : entries)
        if (entry.receiver) entry.receiver->OnCommandFrom(from, entry.method);
}

bool MissionCommands::CheckForNullInstances(const Engine::Ref<MissionCommands>& listeners) {
    if (!listeners) return true;
    for (const CommandReceiver& entry : listeners->m_Listeners)
        if (!entry.receiver) return false;
    return true;
}

}  // namespace Kelvo
