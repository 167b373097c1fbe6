#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class NetworkObject;

/// Makes and removes the instances of one networked template, for the manager's template handler table: the
/// manager calls it whenever it spawns or removes an instance of that template, on host and client alike.
class INetworkPrefabInstanceHandler {
public:
    virtual ~INetworkPrefabInstanceHandler() = default;
    virtual Ref<NetworkObject> Instantiate(uint64_t ownerClientId, const Vector3& position,
                                           const Quaternion& rotation) = 0;
    virtual void Destroy(const Ref<NetworkObject>& networkObject) = 0;
};

}  // namespace Engine
