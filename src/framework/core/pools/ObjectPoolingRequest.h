#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {

/// Game data asking the game's own pool to have instances of an asset ready in a pool group.
struct ObjectPoolingRequest {
    static void Describe(Engine::Type<ObjectPoolingRequest>& type) {
        type.Name("Tarnwick::Core::ObjectPoolingRequest")
            .Field("asset", &ObjectPoolingRequest::asset)
            .Field("requiredCount", &ObjectPoolingRequest::requiredCount)
            .Field("poolGroupName", &ObjectPoolingRequest::poolGroupName)
            .Field("autoInject", &ObjectPoolingRequest::autoInject);
    }

    Engine::AssetReference asset;
    int requiredCount = 1;
    std::string poolGroupName;
    bool autoInject = false;
};

}  // namespace Tarnwick::Core
