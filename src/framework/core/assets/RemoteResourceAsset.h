#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"

namespace Engine {
class SpriteAtlas;
class Texture;
}  // namespace Engine

namespace Tarnwick::Core {

/// A remotely hosted asset by catalogue key: downloaded on first use, counted by its users once it is there,
/// and released when the last one lets go. `AssetDownloaded` announces its arrival with the id.
template <class T>
class RemoteResourceAssetOf : public Engine::Object {
public:
    void SetId(std::string id) {
        m_Id = std::move(id);
        m_Instances = 0;
    }
    const std::string& id() const { return m_Id; }
    const Engine::Ref<T>& asset() const { return m_Asset; }
    bool isDownloaded() const { return static_cast<bool>(m_Asset); }
    int32_t instances() const { return m_Instances; }

    void Download() {
        if (!m_RequestedAsset) DownloadAsset(m_Generation).Forget();
    }
    void IncreaseUsage() {
        ++m_Instances;
        Engine::Log::Info("#Assets# Remote {} used by {}", m_Id, m_Instances);
    }
    void Free() {
        if (m_Instances > 0) {
            --m_Instances;
            Engine::Log::Info("#Assets# Remote {} used by {}", m_Id, m_Instances);
        }
        if (m_Instances == 0 && (isDownloaded() || m_RequestedAsset)) FreeUpAsset();
    }
    /// Releases the asset whatever its users, when it has any.
    void CleanUp() {
        if (m_Instances <= 0) return;
        m_Instances = 0;
        FreeUpAsset();
    }

    Engine::Event<std::string> AssetDownloaded;

private:
    Engine::Task<> DownloadAsset(uint64_t generation) {
        Engine::Log::Info("#Assets# Downloading remote {}", m_Id);
        m_RequestedAsset = true;
        // Until the remote catalogue has arrived no catalogue knows the id: that is a failed download too.
        const auto locations = Engine::Assets::Locate(m_Id);
        auto download = Engine::Assets::DownloadDependencies(locations);
        while (!download->isDone()) co_await Engine::Wait::NextFrame();
        if (generation != m_Generation) {
            Engine::Log::Info("#Assets# Remote {} is no longer valid and thus failed to download", m_Id);
            co_return;
        }
        if (download->succeeded() && !locations.empty()) m_Asset = Engine::Assets::Load<T>(m_Id);
        if (!m_Asset) {
            Engine::Log::Info("#Assets# Remote {} failed to download", m_Id);
            m_RequestedAsset = false;
            co_return;
        }
        m_Loaded = true;
        Engine::Log::Info("#Assets# Remote {} downloaded", m_Id);
        AssetDownloaded.Raise(m_Id);
    }
    void FreeUpAsset() {
        Engine::Log::Info("#Assets# Remote {} freed", m_Id);
        m_Asset = {};
        m_RequestedAsset = false;
        ++m_Generation;  // a download still running is no longer wanted
        if (m_Loaded) Engine::Assets::Release<T>(m_Id);
        m_Loaded = false;
    }

    Engine::Ref<T> m_Asset;
    std::string m_Id;
    int32_t m_Instances = 0;
    bool m_RequestedAsset = false;
    bool m_Loaded = false;
    uint64_t m_Generation = 0;
};

using RemoteResourceTexture = RemoteResourceAssetOf<Engine::Texture>;
using RemoteResourceSpriteAtlas = RemoteResourceAssetOf<Engine::SpriteAtlas>;

}  // namespace Tarnwick::Core
