#pragma once
#include "game/menu/heroes/textures/HeroBigPictureGui.h"

namespace Kelvo {

class ElementGauge;

/// One hero of the hero-assembly card: the gauge's element glow and icon, and the hero's big picture, fetched only
/// once the card shows.
class HeroAssemblyWidgetHeroGui : public HeroBigPictureGui {
public:
    static void Describe(Engine::Type<HeroAssemblyWidgetHeroGui>& type);

    void Initialize(const Engine::Ref<ElementGauge>& gauge);
    void ShowHero(const Engine::Ref<Hero>& hero) { ShowPicture(hero); }

private:
    Engine::Ref<Engine::Image> m_ElementIcon;
};

}  // namespace Kelvo
