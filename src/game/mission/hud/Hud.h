#pragma once
#include "framework/gui/windows/GUIScreen.h"

namespace Kelvo {

/// The screen shown while a mission is played; its widgets hold everything the player sees over the world.
// TODO(mission): the HUD's sections, widgets and layouts.
class Hud : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<Hud>& type) { type.Name("Kelvo::Hud").Base<Tarnwick::Core::GUIScreen>(); }
};

}  // namespace Kelvo
