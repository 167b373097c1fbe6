/*
 * Declares the thank-you dialog, whose hero id, image and close button are fields registered in
 * Describe, while the texture loader and the hero manager come in through Construct.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine

namespace Kelvo {

class HeroManager;

/// Thanks the player for rating the game, with a hero's picture.
class RateUsThankYouDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<RateUsThankYouDialog>& type);
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                   Engine::Ref<HeroManager> heroManager);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClose();

    // The hero looked up unless the registered field is given another id; an id the hero manager
    // does not know leaves the image hidden.
    std::string m_HeroId = "Nolan";
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<HeroManager> m_HeroManager;
    // Created along with the dialog, so it exists before the first Initialize and stays the same
    // object for each Show and Clear.
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
};

}  // namespace Kelvo
