/*
 * Declares a card that keeps a hero id, the image to draw it on and one loaded-texture object that
 * lives as long as the card needs it.
 */
#pragma once
#include <string>

#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/menu/features/carousel/FeatureWidgetRecord.h"

namespace Kelvo {

class HeroManager;
class RateUsDialog;

/// The rating prompt's card: a hero's big picture and a line; a press opens the rating dialog.
class RateUsFeatureWidgetRecord : public FeatureWidgetRecord {
public:
    static void Describe(Engine::Type<RateUsFeatureWidgetRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(Engine::Ref<FeatureData> data) override;
    void BeforeReturnToPool() override;

protected:
    void OnButtonClicked() override;

private:
    // The default id; Describe also registers the field by name, next to the image it is drawn on.
    std::string m_HeroId = "Nolan";
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<RateUsDialog>> m_RateUsDialog;
    // Made together with the card and not replaced by its methods, so Show and Clear work on the
    // same object each time the card is reused. A bare Ref would start out null.
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
};

}  // namespace Kelvo
