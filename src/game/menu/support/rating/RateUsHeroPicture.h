#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/assets/MenuTexturesLoader.h"

namespace Engine {
class RawImage;
}

namespace Kelvo {

class HeroManager;

/// The big picture of a hero that the rating windows show: hidden until the picture is downloaded, then put on the
/// image; given back when the window goes.
class RateUsHeroPicture {
public:
    using LoadedTexture = Tarnwick::Core::MenuTexturesLoader::LoadedTexture;

    /// A hero the roster lacks, or a picture that cannot be fetched, leaves the image hidden.
    static Engine::Task<> Show(Engine::Ref<HeroManager> heroes, Engine::Ref<Tarnwick::Core::MenuTexturesLoader> loader,
                               std::string heroId, Engine::Ref<Engine::RawImage> image,
                               Engine::Ref<LoadedTexture> loaded);
    static void Clear(Tarnwick::Core::MenuTexturesLoader* loader, const Engine::Ref<Engine::RawImage>& image,
                      const Engine::Ref<LoadedTexture>& loaded);
};

}  // namespace Kelvo
