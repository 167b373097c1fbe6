#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GuiTutorialOverlays;
class PlayerLevelUpDialog;
class RelogEvent;
class TutorialManager;

/// One guided step of the menus that follow the first mission. It decides when its step may run (its own flag
/// unset, the one before it in the chain set), starts it, skips it once the chain has moved past it and ends it
/// through the tutorial manager, which stores the flag, tells the server and hands over to the next step. A step
/// class gives its id and its script, which runs from the step's start as a routine of this manager.
class GuiTutorial : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<GuiTutorial>& type) {
        type.Name("Kelvo::GuiTutorial").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<TutorialManager> tutorialManager);

    Engine::Task<> InitAsync() override;

    /// From the start of the step to its end or its skip.
    bool isRunning() const { return m_IsRunning; }
    bool skipped() const { return m_Skipped; }
    /// Starts the step and its script.
    void StartTutorial();

protected:
    virtual std::string m_Id() const { return {}; }
    /// What the step does, from its start to its end; the base's does nothing.
    virtual Engine::Task<> Script();
    /// The reward set the server grants with the step's end; empty for none.
    virtual std::string m_RewardId() const { return {}; }
    /// Whether the step starts in the very raise that ends the step before it.
    virtual bool m_CanStartRightAfterPrevious() const { return false; }

    void EndTutorial();
    /// The step's menu part is over; the server hears of it once the campaign mission with that id has ended.
    void EndMenuPartOfTutorial(int32_t missionId);
    const Engine::Ref<TutorialManager>& tutorialManager() const { return m_TutorialManager; }

    /// Tested at once and after every frame; the wait also ends once the step no longer runs.
    Engine::FrameWait Until(std::function<bool()> condition);
    Engine::FrameWait While(std::function<bool()> condition);
    /// The player-level-up dialog stands over the screen: once it takes input, point at its continue button and
    /// wait until it has closed.
    Engine::Task<> IsLevelUpAsync(Engine::Ref<PlayerLevelUpDialog> dialog, Engine::Ref<GuiTutorialOverlays> overlays);

    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void TryStart();
    void OnTutorialStepEnded(std::string idEnded);
    void OnGetPlayerDataEvent(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void OnReLog(const Engine::Ref<RelogEvent>& event);
    Engine::Task<> StartNextFrame(bool skipIfDone);
    void SkipTutorial();
    void GuiTutorialStepCompleteAnalyticEvent();
    void Disconnect();

    Engine::Ref<TutorialManager> m_TutorialManager;
    bool m_IsRunning = false;
    bool m_Skipped = false;
    float m_GuiTutorialStartTime = 0;
    bool m_ConnectedEvent = false;
    /// The game is closing: a step it ends mid-way is taken up again from its first line at the next start.
    bool m_Quitting = false;
};

}  // namespace Kelvo
