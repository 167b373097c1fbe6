#pragma once
#include <vector>

#include "engine/assets/AssetReference.h"

namespace Tarnwick::Core {

/// Anything that names the catalogue keys it needs on the device, so that they can be downloaded before use.
class IAssetsCollect {
public:
    virtual ~IAssetsCollect() = default;
    virtual std::vector<Engine::AssetReference> CollectAssets() const = 0;
};

}  // namespace Tarnwick::Core
