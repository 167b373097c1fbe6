#pragma once
#include "engine/core/Ref.h"

namespace Tarnwick::Core {

/// The app store's delivery of asset packs, on the phones that have one. Its requests can stall, and then it
/// has to be restarted.
class IAssetPackDelivery {
public:
    virtual ~IAssetPackDelivery() = default;
    /// True when the delivery has stalled and has to be restarted.
    virtual bool NeedsRestart() = 0;
    virtual void AbortAllRequests() = 0;
    virtual void Restart() = 0;
};

/// The process's asset-pack delivery: one that never stalls, until a stand-in is installed.
class AssetPackDelivery {
public:
    static IAssetPackDelivery& current();
    /// Installs a replacement; an empty one brings back the delivery that never stalls.
    static void Install(Engine::Ref<IAssetPackDelivery> delivery);
};

}  // namespace Tarnwick::Core
