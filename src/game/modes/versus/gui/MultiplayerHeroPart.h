#pragma once
#include "game/menu/heroes/textures/HeroBigPictureGui.h"

namespace Kelvo {

/// A hero's big picture on a player card of the versus search, glowing in the colour of the hero's element and
/// loaded in the background over a waiting mark.
class MultiplayerHeroPart : public HeroBigPictureGui {
public:
    static void Describe(Engine::Type<MultiplayerHeroPart>& type);
    /// No hero leaves the frame empty.
    void InitializeHero(const Engine::Ref<Hero>& hero);
};

}  // namespace Kelvo
