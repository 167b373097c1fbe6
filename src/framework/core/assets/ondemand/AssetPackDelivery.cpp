#include "framework/core/assets/ondemand/AssetPackDelivery.h"

namespace Tarnwick::Core {

namespace {

/// The desktop has no store delivery: nothing is requested from it, so nothing stalls.
class NoPackDelivery : public Engine::Object, public IAssetPackDelivery {
public:
    bool NeedsRestart() override { return false; }
    void AbortAllRequests() override {}
    void Restart() override {}
};

Engine::Ref<IAssetPackDelivery>& InstalledDelivery() {
    static Engine::Ref<IAssetPackDelivery> delivery;
    return delivery;
}

}  // namespace

IAssetPackDelivery& AssetPackDelivery::current() {
    static Engine::Ref<IAssetPackDelivery> none = Engine::New<NoPackDelivery>();
    return InstalledDelivery() ? *InstalledDelivery() : *none;
}

void AssetPackDelivery::Install(Engine::Ref<IAssetPackDelivery> delivery) { InstalledDelivery() = std::move(delivery); }

}  // namespace Tarnwick::Core
