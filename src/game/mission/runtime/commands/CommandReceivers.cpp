/*
 * Carries out the two messages of the receivers, on a chosen component or on the receiver's own
 * object. The comparison is exact and case-sensitive, and any other message is ignored without an
 * error.
 */
#include "game/mission/runtime/commands/CommandReceivers.h"

namespace Kelvo {

KELVO_REGISTER(ManageComponentCommandReceiver);
KELVO_REGISTER(ManageGameObjectCommandReceiver);

void ManageComponentCommandReceiver::OnCommandFrom(Engine::GameObject& /*sender*/, const std::string& message) {
    // With no component assigned, both messages do nothing.
    if (!m_Behaviour) return;
    if (message == "enable")
        m_Behaviour->SetEnabled(true);
    else if (message == "disable")
        m_Behaviour->SetEnabled(false);
}

void ManageGameObjectCommandReceiver::OnCommandFrom(Engine::GameObject& /*sender*/, const std::string& message) {
    if (message == "enable")
        gameObject().SetActive(true);
    else if (message == "disable")
        gameObject().SetActive(false);
}

}  // namespace Kelvo
