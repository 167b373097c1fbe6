#pragma once
#include <functional>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/scenes/GameManager.h"

namespace Engine {
class GameObject;
class RawImage;
}  // namespace Engine
namespace Tarnwick::Core {
class AssetsLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;

/// Puts heroes' big pictures on raw images for any window: fetches the picture's content silently when the device
/// lacks it, shows the window's loading indicator meanwhile and honours the window's cancellation. The windows own
/// one loaded-texture record per image; the texture loader decides from it which load may still touch the image,
/// so the latest request on an image always wins. The manager keeps no state of its own.
class HeroBigTextureManager : public Tarnwick::Core::GameManager {
public:
    using LoadedTexture = Tarnwick::Core::MenuTexturesLoader::LoadedTexture;
    using Callback = std::function<void()>;
    using Heroes = std::vector<Engine::Ref<Hero>>;
    using Images = std::vector<Engine::Ref<Engine::RawImage>>;
    using LoadedTextures = std::vector<Engine::Ref<LoadedTexture>>;

    static void Describe(Engine::Type<HeroBigTextureManager>& type) {
        type.Name("Kelvo::HeroBigTextureManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                   Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader);

    Engine::Task<> SetUpHeroTextureAsync(Engine::Ref<Hero> hero, Engine::Ref<Engine::RawImage> image,
                                         Engine::Ref<Engine::GameObject> loading,
                                         Engine::Ref<LoadedTexture> loadedTexture, Engine::CancellationToken token,
                                         Callback beforeLoadingTexture = {}, Callback afterLoadingTexture = {});
    /// The same for a picture named directly.
    Engine::Task<> SetUpTextureAsync(Engine::AssetReference texture, Engine::Ref<Engine::RawImage> image,
                                     Engine::Ref<Engine::GameObject> loading, Engine::Ref<LoadedTexture> loadedTexture,
                                     Engine::CancellationToken token, Callback beforeLoadingTexture = {},
                                     Callback afterLoadingTexture = {});
    void SetUpHeroTexture(Engine::Ref<Hero> hero, Engine::Ref<Engine::RawImage> image,
                          Engine::Ref<Engine::GameObject> loading, Engine::Ref<LoadedTexture> loadedTexture,
                          Engine::CancellationToken token, Callback beforeLoadingTexture = {},
                          Callback afterLoadingTexture = {});
    /// Index for index; an empty hero entry leaves its image hidden and its record as it was.
    Engine::Task<> SetUpHeroesTexturesAsync(Heroes heroes, Images images, Engine::Ref<Engine::GameObject> loading,
                                            LoadedTextures loadedTextures, Engine::CancellationToken token,
                                            Callback beforeLoadingTexture = {}, Callback afterLoadingTexture = {});
    void SetUpHeroesTextures(Heroes heroes, Images images, Engine::Ref<Engine::GameObject> loading,
                             LoadedTextures loadedTextures, Engine::CancellationToken token,
                             Callback beforeLoadingTexture = {}, Callback afterLoadingTexture = {});

    /// Shows the loading indicator and gives the image's texture back at once.
    void UnloadTexture(const Engine::Ref<Engine::RawImage>& image, const Engine::Ref<Engine::GameObject>& loading,
                       const Engine::Ref<LoadedTexture>& loadedTexture);
    void UnloadTextures(const Images& images, const Engine::Ref<Engine::GameObject>& loading,
                        const LoadedTextures& loadedTextures);

    static bool IsLoaded(const Hero& hero, const LoadedTexture& loadedTexture);
    /// Empty hero entries count as loaded: they have nothing to show.
    static bool IsAllLoaded(const Heroes& heroes, const LoadedTextures& loadedTextures);

private:
    Engine::Task<> ShowWhenLoaded(Engine::AssetReference texture, Engine::Ref<Engine::RawImage> image,
                                  Engine::Ref<Engine::GameObject> loading, Engine::Ref<LoadedTexture> loadedTexture,
                                  Engine::CancellationToken token);
    Engine::Task<> DownloadData(std::vector<std::string> keys, Engine::CancellationToken token);

    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
};

}  // namespace Kelvo
