#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class NetworkObject;

/// Keeps the networked objects of this program and hands each a session-wide id when it is spawned. The game has
/// no peers yet, so the manager only numbers and lists its objects; a transport joins here once one is needed.
class NetworkManager : public Component {
public:
    static void Describe(Type<NetworkManager>& type) { type.Name("Engine::NetworkManager").Base<Component>(); }

    /// Numbers the object and lists it; an object spawned before keeps its id.
    void Spawn(NetworkObject& object);
    /// Takes the object off the list; its id goes back to 0.
    void Despawn(NetworkObject& object);
    /// The live spawned objects, in spawn order.
    std::vector<Ref<NetworkObject>> spawned() const;

private:
    std::vector<Weak<NetworkObject>> m_Spawned;
    uint32_t m_LastId = 0;
};

}  // namespace Engine
