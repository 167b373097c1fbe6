/*
 * Collects the code points of names that no earlier request covered and passes them as one encoded
 * string to `preloadSystemText`, which `Construct` points at the localization module. Each
 * data-server event runs `PreloadOwnNames`, which sends the player's name through the same
 * `Preload` that is open to other callers. The set of covered code points grows once a request has
 * returned without throwing.
 */
#include "game/start/profile/PreloadedNameCharactersManager.h"

#include "engine/core/Log.h"
#include "engine/text/Unicode.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(PreloadedNameCharactersManager);

void PreloadedNameCharactersManager::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                               Engine::Ref<PlayerDetailManager> playerDetailManager) {
    m_PlayerDetailManager = std::move(playerDetailManager);
    preloadSystemText = [localization](std::string_view text) { localization->RequestSystemText(text); };
}

Engine::Task<> PreloadedNameCharactersManager::InitAsync() {
    co_await GameManager::InitAsync();
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { PreloadOwnNames(); }));
}

void PreloadedNameCharactersManager::Preload(const std::vector<std::string>& names) {
    std::u32string text;
    // The set knows earlier calls alone, so a letter repeated within one call is sent repeatedly:
    // "Anna" sends all four letters, and a later "Nina" sends just "Ni".
    for (const std::string& name : names)
        for (char32_t codePoint : Engine::Unicode::Decode(name))
            if (!m_PreloadedCharacters.contains(codePoint)) text.push_back(codePoint);
    if (text.empty()) return;
    try {
        preloadSystemText(Engine::Unicode::Encode(text));
    } catch (const std::exception& error) {
        Engine::Log::Error("During preloading name characters from system fonts this exception happened:\n{}",
                           error.what());
        return;
    }
    m_PreloadedCharacters.insert(text.begin(), text.end());
}

void PreloadedNameCharactersManager::PreloadOwnNames() {
    if (const auto& data = m_PlayerDetailManager->data()) Preload({data->playerName()});
}

}  // namespace Kelvo
