#include "engine/net/objects/NetworkVariable.h"

#include "engine/net/objects/NetworkBehaviour.h"
#include "engine/net/objects/NetworkManager.h"

namespace Engine {

bool NetworkVariableBase::Write(int32_t raw) {
    const auto manager = m_Owner ? m_Owner->networkManager() : Ref<NetworkManager>();
    // Before a session the value is the object's own; in one, the host's alone.
    if (manager && manager->isListening() && !manager->isServer()) return false;
    m_Raw = raw;
    if (manager) manager->SendVariable(*m_Owner, *this);
    return true;
}

}  // namespace Engine
