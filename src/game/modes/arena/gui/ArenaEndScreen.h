#pragma once
#include "game/modes/arena/gui/ArenaEndScreenOf.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Kelvo {

class ArenaAutoLaunchOverlayGui;
class ArenaManager;
class ArenaPlayButtonGui;
class ArenaScreen;
class FindCurrencyDialog;
class SettingsManager;

/// The end of a run of the day's arena, with a replay of the same team while the run's arena still runs; a run that
/// ended after the arena's midnight says the arena has changed and offers no replay. Above the lowest bracket an
/// auto-launch switch starts the next run by itself after a countdown, when the run was won and an entry is held.
// TODO(arena): the boss's damage counted up past the last wave.
class ArenaEndScreen : public ArenaEndScreenOf<ArenaManager, ArenaScreen, ArenaPlayButtonGui> {
public:
    static void Describe(Engine::Type<ArenaEndScreen>& type);
    void ConstructDialogs(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                          Engine::Optional<Engine::Ref<SettingsManager>> settings);

    /// Whether the next run may start by itself: the arena unchanged, an entry held and the run won; unless
    /// `ignoreLastRun`, not after the run that first hit the boss nor after the last free attempt was spent.
    static bool AutoLaunchAllowed(bool arenaChanged, bool affordable, bool won, bool firstBossRun, bool spentLastFree,
                                  bool ignoreLastRun);

private:
    void FirstInitialize() override;
    void OnDestroy() override;
    void ShowBottom() override;
    void OnAutoLaunchClicked();
    void ShowAutoLaunchSwitch();
    void ApplyAutoLaunch(bool canStartCounting, bool ignoreLastRun);
    bool autoLaunchEnabled() const;
    std::string ModeTitle() const override;
    bool replayAvailable() const override;
    bool MayReplay() override;

    Engine::Ref<Engine::GameObject> m_ArenaChangedPart;
    Engine::Ref<Engine::GameObject> m_AutoLaunchPart;
    Engine::Ref<Engine::Button> m_AutoLaunchButton;
    Engine::Ref<Engine::Text> m_OnText;
    Engine::Ref<Engine::Text> m_OffText;
    Engine::Ref<ArenaAutoLaunchOverlayGui> m_ArenaAutoLaunchOverlayGui;
    Engine::Ref<SettingsManager> m_Settings;
    bool m_SwitchConnected = false;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
};

}  // namespace Kelvo
