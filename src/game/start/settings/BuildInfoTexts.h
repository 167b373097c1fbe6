#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PlayerManager;

/// The lines a player quotes to support: the player id, the app's version and the configurations' base. The
/// settings dialog and the pause screen show them alike.
struct BuildInfoTexts {
    Engine::Ref<Engine::Text> playerId, version, configuration;

    void Show(Tarnwick::Core::LocalizationModule& localization, const Engine::Ref<PlayerManager>& players,
              const Engine::Ref<Tarnwick::Core::ConfigurationsModule>& configurations) const;
};

}  // namespace Kelvo
