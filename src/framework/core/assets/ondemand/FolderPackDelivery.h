#pragma once
#include <filesystem>

#include "framework/core/assets/ondemand/OnDemandResourcesLoadQueue.h"

namespace Tarnwick::Core::OnDemandResources {

/// Delivers packs from a folder holding one sub-folder per tag, a frame after they are asked for, and
/// stores them in the pack cache before it reports them delivered.
class FolderPackDelivery : public Engine::Object, public IPackDelivery {
public:
    explicit FolderPackDelivery(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    void Download(Engine::Ref<OnDemandResourcesLoadAssetOperation> operation) override;
    std::filesystem::path GetPath(const OnDemandResourcesLoadAssetOperation& operation,
                                  const std::string& file) const override;
    int started = 0;

private:
    Engine::Task<> Deliver(Engine::Ref<OnDemandResourcesLoadAssetOperation> operation);

    std::filesystem::path m_Folder;
};

/// Reads the pack table, registers the cached packs and gives the catalogue's bundle locations the pack size
/// rule and the cached paths. A missing or unreadable table leaves every location as it is, with a warning.
class OnDemandResourcesInitialization {
public:
    static bool LoadFromAssetPacksIfAvailable(const std::filesystem::path& table, bool logWarnings = true);
};

}  // namespace Tarnwick::Core::OnDemandResources
