#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/assets/MenuTexturesLoader.h"

namespace Engine {
class RawImage;
}  // namespace Engine
namespace Tarnwick::Core {
class AssetsLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HeroBigTextureManager;
class HeroManager;

/// The big hero pictures that decorate the screens of a player without an alliance. The pictures' content may
/// have to be fetched first: the screen's openers wait for it before they show the screen, and stay where they are
/// when the player declines or the download fails.
class AllianceHeroPictures : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceHeroPictures>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroes,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader);

    /// True once the pictures of the roster's heroes among the ids are on the device or queued.
    Engine::Task<bool> PreDownload(std::string debugName);
    /// Starts loading the pictures; a load still under way is cancelled first.
    void Show();
    /// Cancels a load under way and gives the pictures' textures back.
    void Hide();

private:
    std::vector<std::string> TextureKeys() const;

    std::vector<std::string> m_HeroIds;
    std::vector<Engine::Ref<Engine::RawImage>> m_HeroImages;

    Engine::Ref<HeroManager> m_Heroes;
    Engine::Ref<HeroBigTextureManager> m_HeroTextures;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    std::vector<Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>> m_LoadedTextures;
    std::optional<Engine::CancellationSource> m_Loading;
};

}  // namespace Kelvo
