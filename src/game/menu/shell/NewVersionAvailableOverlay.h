#pragma once
#include <optional>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

class ExternalWebLinks;
class HeroManager;

/// Says the game must be updated, with a hero's picture and a button to the store page. It stays for good and the
/// back key cannot close it.
class NewVersionAvailableOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<NewVersionAvailableOverlay>& type) {
        type.Name("Kelvo::NewVersionAvailableOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_HeroId", &NewVersionAvailableOverlay::m_HeroId)
            .Field("m_PenelopeTextureAsset", &NewVersionAvailableOverlay::m_PenelopeTextureAsset)
            .Field("m_HeroImage", &NewVersionAvailableOverlay::m_HeroImage)
            .Field("m_GoToStore", &NewVersionAvailableOverlay::m_GoToStore);
    }
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                   Engine::Ref<ExternalWebLinks> externalWebLinks, Engine::Ref<HeroManager> heroManager);

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void GoToStore();
    /// The picture to show: the hero's, else the layout's own, else none.
    std::optional<Engine::AssetReference> Picture() const;

    std::string m_HeroId;
    /// Shown when the roster lacks the hero; none when empty.
    Engine::AssetReference m_PenelopeTextureAsset;
    Engine::Ref<Engine::RawImage> m_HeroImage;
    Engine::Ref<Engine::Button> m_GoToStore;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<ExternalWebLinks> m_ExternalWebLinks;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
};

}  // namespace Kelvo
