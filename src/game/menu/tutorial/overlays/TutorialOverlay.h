#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

class HeroManager;

/// A hint in a bubble, spoken by a hero whose picture and name stand beside it.
class TutorialOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<TutorialOverlay>& type) {
        type.Name("Kelvo::TutorialOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_RectTransform", &TutorialOverlay::m_RectTransform)
            .Field("m_HeroTexture", &TutorialOverlay::m_HeroTexture)
            .Field("m_UnderHero", &TutorialOverlay::m_UnderHero)
            .Field("m_Text", &TutorialOverlay::m_Text)
            .Field("m_OverlayShown", &TutorialOverlay::m_OverlayShown);
    }
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);

    /// Places the bubble at a fraction of the screen, with an already translated text and the speaking hero
    /// turned by an angle about the vertical axis; an unknown hero leaves the picture and empties the name.
    void SetText(Engine::Vector2 textPosition, const std::string& localizedTextWithColors, const std::string& heroId,
                 float yAngle);
    const Engine::Ref<Engine::Text>& text() const { return m_Text; }
    const Engine::Ref<Engine::Text>& heroName() const { return m_UnderHero; }
    const Engine::Ref<Engine::RectTransform>& bubble() const { return m_RectTransform; }
    /// A hint that shows beside play: the back key goes on to the pause screen and the dialogs over it.
    bool isIncludedInBackButtonSystem() const override { return false; }

protected:
    void Show() override;
    void OnDestroy() override;

private:
    Engine::Task<> LoadPicture(std::string heroId);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Engine::Text> m_UnderHero;
    Engine::Ref<Engine::Text> m_Text;
    Tarnwick::Core::SoundsManager::Sound m_OverlayShown;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    int m_PictureRequest = 0;
};

}  // namespace Kelvo
