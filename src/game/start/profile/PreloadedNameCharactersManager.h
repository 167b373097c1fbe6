#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class PlayerDetailManager;

/// Loads the characters of names from the machine's fonts before they are shown, each character once: names may
/// hold scripts and symbols that the game's own fonts lack. Screens that show other players' names call
/// `Preload` first; the player's own name is preloaded after every player-data reply, the alliance's name with its tag
/// whenever the alliance comes or changes.
class PreloadedNameCharactersManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PreloadedNameCharactersManager>& type) {
        type.Name("Kelvo::PreloadedNameCharactersManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<PlayerDetailManager> playerDetailManager);

    Engine::Task<> InitAsync() override;

    /// Hands the characters of the names that were never handed over to the font loading, in one request. A
    /// failing request is logged and marks nothing, so the same characters are asked for again next time.
    void Preload(const std::vector<std::string>& names);

    /// Where the characters go; the translations' loading from the machine's fonts unless replaced.
    std::function<void(std::string_view text)> preloadSystemText;

private:
    void PreloadOwnNames();

    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    std::set<char32_t> m_PreloadedCharacters;
};

}  // namespace Kelvo
