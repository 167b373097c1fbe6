#pragma once
#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class Alliance;
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo::AlliancePage {

/// What a tap on an alliance opens: the player's own alliance on the alliance screen, every dialog closed; another
/// on its page, from which the player may ask to join, in the place of `below` (the dialog the tapped record stands
/// on) when one is given.
void Open(Tarnwick::Core::GUIModule& gui, Tarnwick::Core::GUIMenu& menu,
          const Engine::Ref<Alliances::AllianceManager>& alliances, Engine::Ref<Alliances::Alliance> alliance, bool own,
          Tarnwick::Core::GUIDialog* below = nullptr);

}  // namespace Kelvo::AlliancePage
