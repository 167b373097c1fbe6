#pragma once
#include <functional>
#include <string>
#include "game/start/launcher/GameLauncher.h"

#include "engine/core/Ref.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameLauncher;
class GuiTutorialOverlays;
class PlayerLevelUpDialog;

/// A short guided lesson of the menus that runs once the first-run steps are behind the player, when its own
/// condition holds. It arms its triggers once the player's data is there, keeps the running flag that the menu's
/// other features read to hold themselves back, and reports its start and end to analytics under its name.
class MenuTutorial : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<MenuTutorial>& type) {
        type.Name("Kelvo::MenuTutorial").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<GameLauncher>> gameLauncher);

    Engine::Task<> InitAsync() override;

    bool isRunning() const { return m_IsRunning; }
    virtual bool isCompleted() const { return m_IsCompleted; }
    virtual bool willRun() const { return false; }

protected:
    virtual void isCompleted(bool value) { m_IsCompleted = value; }
    virtual std::string tutorialId() const { return {}; }
    virtual void StartCheck() {}
    virtual bool Check() { return false; }
    virtual void StartTutorial();
    virtual void EndTutorial();
    void CheckAndStartTutorial();

    /// Tested at once and after every frame; the wait also ends once the tutorial no longer runs, so that a
    /// script stopped from outside goes no further than its next line.
    Engine::FrameWait Until(std::function<bool()> condition);
    Engine::FrameWait While(std::function<bool()> condition);
    /// The level-up interlude, when the player-level-up dialog stands over the screen.
    Engine::Task<> LevelUpIfShownAsync(Engine::Ref<PlayerLevelUpDialog> levelUp,
                                       Engine::Ref<GuiTutorialOverlays> overlays);

private:
    void OnGetPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void Report(const char* status);

    Engine::Ref<GameLauncher> m_GameLauncher;
    bool m_IsRunning = false;
    bool m_IsCompleted = false;
};

}  // namespace Kelvo
