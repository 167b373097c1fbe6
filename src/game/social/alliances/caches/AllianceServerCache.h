#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class HeroManager;
class PlayerManager;
class PreloadedNameCharactersManager;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceManager;

/// What the alliance's lists kept from the server share: the services they fetch with and follow the menus by,
/// the server clock their entries age by, and the loop that fetches them again while they are shown.
class AllianceServerCache : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<AllianceServerCache>& type);
    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<AllianceManager> alliances,
                   Engine::Ref<PlayerManager> players, Engine::Optional<Engine::Ref<HeroManager>> heroes = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> names = {});

protected:
    /// The server's time in whole seconds; 0 before the first player data.
    int64_t now() const;
    /// Has the characters of names the lists will show loaded from the machine's fonts first.
    void PreloadNames(const std::vector<std::string>& names);

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<AllianceManager> m_Alliances;
    Engine::Ref<PlayerManager> m_Players;
    Engine::Ref<HeroManager> m_Heroes;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<PreloadedNameCharactersManager> m_Names;
    double m_NextUpdateTime = 0;
    std::optional<Engine::CancellationSource> m_RefreshDataCancellationToken;
};

}  // namespace Kelvo::Alliances
