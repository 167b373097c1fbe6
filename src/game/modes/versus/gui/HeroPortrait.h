#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo::PVP {

/// A hero's card picture on the versus windows; without a hero, the outline of one in the window's tint.
struct HeroPortrait {
    static void Show(Engine::Image& image, const Hero* hero, const char* emptyTint) {
        Engine::Color color;
        if (!hero) color.ParseHex(emptyTint);
        image.SetSprite(hero ? hero->cardSpriteName() : "hero");
        image.SetColor(color);
    }
};

}  // namespace Kelvo::PVP
