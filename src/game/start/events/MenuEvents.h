#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The menu scene has started: the player is in the menu.
class MenuEntered : public Engine::Object {
public:
    static void Describe(Engine::Type<MenuEntered>& type) { type.Name("Kelvo::MenuEntered"); }
};

/// The menu scene is going: the player leaves the menu (for a mission, say).
class MenuLeft : public Engine::Object {
public:
    static void Describe(Engine::Type<MenuLeft>& type) { type.Name("Kelvo::MenuLeft"); }
};

}  // namespace Kelvo
