#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "engine/tasks/Cancellation.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

class AdvertisementManager;
class GameController;
class GamePlayAdsManager;
class TimeScaler;

/// The one place that pauses and resumes the mission: the HUD's and the pause screen's buttons and the end of the
/// mission call it, and it pauses by itself when the game comes back to the foreground in the middle of a fight.
class PauseManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PauseManager>& type) {
        type.Name("Kelvo::PauseManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<TimeScaler> timeScaleManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<GameController> gameController, Engine::Ref<AdvertisementManager> advertisementManager,
                   Engine::Ref<GamePlayAdsManager> gamePlayAdsManager);

    void SetPause(bool pause);
    bool isPaused() const { return m_Paused; }

    Engine::Event<bool> PauseChanged;

private:
    void OnApplicationPause(bool paused) override;
    // A desktop window regains its focus where a phone returns from the background.
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;
    void StartResumeCheck();
    Engine::Task<> PauseWhenBack(Engine::CancellationToken token);
    bool ShouldPauseOnReturn() const;

    Engine::Ref<TimeScaler> m_TimeScaleManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<GameController> m_GameController;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<GamePlayAdsManager> m_GamePlayAdsManager;
    std::optional<Engine::CancellationSource> m_CancellationTokenSource;
    bool m_Paused = false;
};

}  // namespace Kelvo
