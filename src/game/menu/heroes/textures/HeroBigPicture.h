#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"

namespace Kelvo {

/// A raw image of a window that shows one hero's big picture at a time: a new hero cancels the load of the last,
/// and clearing it cancels and unloads. Without a manager or an image it shows nothing.
class HeroBigPicture {
public:
    void Use(Engine::Ref<HeroBigTextureManager> manager);
    /// Shows the hero on the image, the loading indicator (if any) on while the picture comes.
    void Show(Engine::Ref<Hero> hero, Engine::Ref<Engine::RawImage> image,
              Engine::Ref<Engine::GameObject> loading = {});
    void Clear();

private:
    Engine::Ref<HeroBigTextureManager> m_Manager;
    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<HeroBigTextureManager::LoadedTexture> m_LoadedTexture;
    std::optional<Engine::CancellationSource> m_Cancellation;
};

}  // namespace Kelvo
