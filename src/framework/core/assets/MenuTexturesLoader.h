#pragma once
#include <optional>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/assets/RemoteResourceAsset.h"
#include "framework/core/scenes/GameManager.h"

namespace Engine {
class GameObject;
class RawImage;
}  // namespace Engine

namespace Tarnwick::Core {

/// One built-in menu texture, shared by name and unloaded when its last user lets go.
class LoadedResource : public Engine::Object {
public:
    explicit LoadedResource(std::string path);
    const Engine::Ref<Engine::Texture>& texture() const { return m_Texture; }
    int32_t instances() const { return m_Instances; }
    void IncreaseUsage();
    void Free();

private:
    Engine::Ref<Engine::Texture> m_Texture;
    int32_t m_Instances = 1;
    std::string m_Path;
};

/// The scene's service through which windows put large pictures on raw images and give them back: built-in
/// textures of "Textures/Menu/", catalogue texture references, and remote textures and atlases that announce
/// their arrival with `TextureReadyToShow` and `SpriteAtlasReadyToShow`. Windows keep what they show in their
/// own fields and hand them over to be updated.
class MenuTexturesLoader : public GameManager {
public:
    static constexpr const char* kPathToFolder = "Textures/Menu/";

    /// The catalogue reference a caller's slot shows now.
    class LoadedTexture : public Engine::Object {
    public:
        std::optional<Engine::AssetReference> reference;
        /// Whether the texture of `reference` has been put on the image; false while it is on its way.
        bool arrived = false;
    };

    static void Describe(Engine::Type<MenuTexturesLoader>& type) {
        type.Name("Tarnwick::Core::MenuTexturesLoader").Base<GameManager>();
    }

    void SetTexture(const std::string& textureName, std::string& loadedTextureName, Engine::RawImage& image);
    void SetTexture(std::optional<Engine::AssetReference> toLoad, Engine::Ref<LoadedTexture> loadedTexture,
                    Engine::Ref<Engine::RawImage> image);
    Engine::Task<> SetTextureTask(std::optional<Engine::AssetReference> toLoad,
                                  Engine::Ref<LoadedTexture> loadedTexture, Engine::Ref<Engine::RawImage> image);
    /// An empty id gives the shown texture back.
    void SetRemoteTexture(const std::string& textureId, std::string& loadedTextureId, Engine::RawImage& image,
                          Engine::GameObject& loading);
    /// The atlas, or empty while it is not downloaded.
    Engine::Ref<Engine::SpriteAtlas> GetRemoteAtlas(const std::string& atlasId);
    void FreeRemoteAtlas(const std::string& atlasId);

    const Engine::OrderedMap<std::string, Engine::Ref<LoadedResource>>& loadedTextures() const {
        return m_LoadedTextures;
    }
    const Engine::OrderedMap<std::string, Engine::Ref<RemoteResourceTexture>>& remoteTextures() const {
        return m_RemoteTextures;
    }

    Engine::Event<std::string> TextureReadyToShow;
    Engine::Event<std::string> SpriteAtlasReadyToShow;

private:
    void OnDestroy() override;
    void LoadTexture(const std::string& name, Engine::RawImage& image);
    void FreeTexture(std::string& name, Engine::RawImage& image);
    void FreeRemoteTexture(std::string& id, Engine::RawImage& image);
    bool LoadRemoteTexture(const std::string& id);
    bool LoadRemoteAtlas(const std::string& id);
    void OnTextureDownloaded(std::string id) { TextureReadyToShow.Raise(id); }
    void OnAtlasDownloaded(std::string id) { SpriteAtlasReadyToShow.Raise(id); }

    Engine::OrderedMap<std::string, Engine::Ref<LoadedResource>> m_LoadedTextures;
    Engine::OrderedMap<std::string, Engine::Ref<RemoteResourceTexture>> m_RemoteTextures;
    Engine::OrderedMap<std::string, Engine::Ref<RemoteResourceSpriteAtlas>> m_RemoteAtlases;
};

}  // namespace Tarnwick::Core
