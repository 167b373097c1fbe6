#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class NetworkBehaviour;
class NetworkManager;

/// Marks an object that peers of a networked session share. It carries the id its manager gave it and the client
/// that owns it; until a session exists the id stays 0 and the object plays alone. Its template key names the
/// template that peers make their copy of it from.
class NetworkObject : public Component {
public:
    static void Describe(Type<NetworkObject>& type) {
        type.Name("Engine::NetworkObject").Base<Component>().Field("templateKey", &NetworkObject::m_TemplateKey);
    }

    uint32_t networkId() const { return m_NetworkId; }
    bool isSpawned() const { return m_NetworkId != 0; }
    uint64_t ownerClientId() const { return m_Owner; }
    /// Whether the local client owns the object.
    bool isOwner() const;
    const std::string& templateKey() const { return m_TemplateKey; }
    void SetTemplateKey(std::string key) { m_TemplateKey = std::move(key); }
    /// The networked behaviours of the object, in the order their indices follow.
    std::vector<Ref<NetworkBehaviour>> behaviours() const;
    Ref<NetworkManager> manager() const { return m_Manager.Lock(); }

private:
    friend class NetworkManager;
    void OnDestroy() override;

    uint32_t m_NetworkId = 0;
    uint64_t m_Owner = 0;
    std::string m_TemplateKey;
    Weak<NetworkManager> m_Manager;
};

}  // namespace Engine
