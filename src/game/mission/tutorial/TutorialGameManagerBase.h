#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BeforeMissionEndedEvent;
class CheckPoint;
class Hud;
class IMission;
class Map;
class MissionStartedEvent;
class PlayerController;
class SettingsManager;
class TutorialManager;
class TutorialOverlay;
class ZombieSpawner;

/// The base of the lessons that run inside a mission, one manager per lesson in the mission scene. Each looks at
/// the scene's first mission start, runs its script beside the mission when the lesson belongs to it, and marks
/// the lesson done when the mission ends, however it ends. Every mission also hides its auto-play control until
/// the auto-play lesson is done, unless auto-play is on from the start.
class TutorialGameManagerBase : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<TutorialGameManagerBase>& type) {
        type.Name("Kelvo::TutorialGameManagerBase").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                   Engine::Optional<Engine::Ref<PlayerController>> playerController,
                   Engine::Optional<Engine::Ref<SettingsManager>> settingsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Hud>> hud,
                   Engine::Optional<Engine::Ref<TutorialOverlay>> tutorialOverlay);

    Engine::Task<> InitAsync() override;

    virtual std::string tutorialId() const = 0;
    bool isTutorialRunning() const { return m_TutorialRunning; }

protected:
    void OnDestroy() override;
    virtual void CleanUp();
    virtual bool CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const = 0;
    virtual Engine::Task<> TutorialRoutine() = 0;
    virtual void InitTutorial() {}
    /// Marks the lesson done on the device; the campaign's end request carries it to the server.
    virtual void TutorialFinished();

    /// Shows the guide's bubble with a translated hint at a place on the screen.
    void ShowHint(const std::string& textId, Engine::Vector2 position = {0.5f, 0.8f});
    void HideHint();
    /// Changes the text of the hint that shows, where it shows.
    void ReplaceHint(const std::string& textId);

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Hud> m_Hud;
    Engine::Ref<TutorialOverlay> m_TutorialOverlay;
    Engine::Ref<Map> m_Map;
    Engine::Ref<ZombieSpawner> m_Spawner;
    std::vector<Engine::Ref<CheckPoint>> m_Checkpoints;
    Engine::Vector2 m_HintPosition{0.5f, 0.8f};

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<BeforeMissionEndedEvent>& ended);

    Engine::Disposable m_MissionStarted;
    Engine::Disposable m_MissionEnded;
    bool m_TutorialRunning = false;
};

}  // namespace Kelvo
