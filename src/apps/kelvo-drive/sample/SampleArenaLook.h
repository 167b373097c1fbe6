#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/core/assets/MenuTexturesLoader.h"

namespace Kelvo::Sample {

/// The tour's arena look: the pictures of a remote sprite atlas, asked for when the window shows. Until the atlas
/// has been downloaded its images are hidden and the loading sign shows; when the loader announces the atlas,
/// its sprites take the sign's place. Hiding the window gives the atlas back.
class SampleArenaLook : public Engine::Component {
public:
    static void Describe(Engine::Type<SampleArenaLook>& type) {
        type.Name("Kelvo::Sample::SampleArenaLook")
            .Base<Engine::Component>()
            .Field("atlasId", &SampleArenaLook::m_AtlasId)
            .Field("images", &SampleArenaLook::m_Images)
            .Field("sprites", &SampleArenaLook::m_Sprites)
            .Field("loading", &SampleArenaLook::m_Loading);
    }
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> loader) { m_Loader = std::move(loader); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAtlasReady(std::string id);
    void SetLook();
    void ShowSprites(bool shown);

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_Loader;
    std::string m_AtlasId;
    /// Each image shows the sprite of the same place in `sprites`.
    std::vector<Engine::Ref<Engine::Image>> m_Images;
    std::vector<std::string> m_Sprites;
    Engine::Ref<Engine::GameObject> m_Loading;
};

}  // namespace Kelvo::Sample
