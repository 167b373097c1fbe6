#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class NetworkManager;

/// Marks an object that peers of a networked session share. It carries the id its manager gave it; until a
/// session exists the id stays 0 and the object plays alone.
class NetworkObject : public Component {
public:
    static void Describe(Type<NetworkObject>& type) { type.Name("Engine::NetworkObject").Base<Component>(); }

    uint32_t networkId() const { return m_NetworkId; }
    bool isSpawned() const { return m_NetworkId != 0; }

private:
    friend class NetworkManager;
    void OnDestroy() override;

    uint32_t m_NetworkId = 0;
    Weak<NetworkManager> m_Manager;
};

}  // namespace Engine
