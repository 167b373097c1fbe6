#pragma once
#include "engine/scene/Component.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

/// A hero's big picture on a card, over a glow the card tints, loaded in the background over a waiting mark; the
/// cards that show heroes large share it.
class HeroBigPictureGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroBigPictureGui>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager);
    /// Cancels a load under way and gives the picture back.
    void BeforeHide() { m_Picture.Clear(); }

protected:
    /// No hero leaves the frame empty.
    void ShowPicture(const Engine::Ref<Hero>& hero);
    const Engine::Ref<Engine::Image>& glow() const { return m_Glow; }

private:
    void OnDestroy() override { BeforeHide(); }

    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::RawImage> m_HeroImage;
    Engine::Ref<Engine::GameObject> m_LoadingPart;
    HeroBigPicture m_Picture;
};

}  // namespace Kelvo
