#pragma once
#include <optional>
#include <vector>

#include "engine/tasks/Disposable.h"
#include "framework/core/scenes/GameManager.h"

namespace Engine {
class GameObject;
class Texture;
}  // namespace Engine
namespace Tarnwick::Core {
class IGDPRModule;
class IGetDataServerAction;
class LocalizationModule;
class SceneLoadedEvent;
class SceneLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

class KelvoGdprManager;
class PlayerManager;
class TutorialManager;

/// Runs the game's start-up behind the white start-up background: the asset catalogue, the system menu, the
/// translations and the player's consent, then the menu for a player who has finished the main tutorial, or the
/// first tutorial mission. It keeps what the bus carries until the system menu can take it over, and lets go of
/// what only the start-up showed once the background is gone.
class GameLauncher : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<GameLauncher>& type);
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::SceneLoader> sceneLoader,
                   Engine::Ref<TutorialManager> tutorialManager,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<Tarnwick::Core::IGDPRModule> gdprModule, Engine::Ref<KelvoGdprManager> gdprManager);
    Engine::Task<> InitAsync() override;

    /// Ends the keeping of early events; the system menu calls it once it has replayed them.
    void ClearLoadingEvents();

    bool isFirstStartUp() const { return m_IsFirstStartUp; }
    bool playerDataLoaded() const { return m_PlayerDataLoaded; }
    bool openMenuOnStartUp() const { return m_OpenMenuOnStartUp; }
    /// What the bus carried so far; none once the system menu took it over.
    const std::optional<std::vector<Engine::Ref<Engine::Object>>>& loadingEventsList() const {
        return m_LoadingEventsList;
    }

    /// Pictures that only the start-up shows; they leave memory with the white background.
    std::vector<Engine::Ref<Engine::Texture>> objectsToUnload;

private:
    static Engine::Task<> StartAssetCatalogue();
    Engine::Task<> LoadTutorial();
    void OnGetData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void OnSceneLoaded(const Engine::Ref<Tarnwick::Core::SceneLoadedEvent>& loaded);
    void OnLoadingEvent(const Engine::Ref<Engine::Object>& event);
    Engine::Task<> DisableWhiteBg(double seconds);

    Engine::Ref<Engine::GameObject> m_WhiteBgr;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::SceneLoader> m_SceneLoader;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
    Engine::Ref<KelvoGdprManager> m_GdprManager;
    bool m_IsFirstStartUp = false;
    Engine::Disposable m_LoadData, m_SceneLoaded, m_LoadingEvents;
    bool m_PlayerDataLoaded = false;
    bool m_OpenMenuOnStartUp = false;
    std::optional<std::vector<Engine::Ref<Engine::Object>>> m_LoadingEventsList{std::in_place};
};

}  // namespace Kelvo
