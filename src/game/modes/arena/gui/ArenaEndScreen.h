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
/// A run past the last wave counts the day's total boss damage up from what it was before the run.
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
    void Initialize() override;
    void Present() override;
    void StopPresentation() override;
    void OnDestroy() override;
    void ShowTotalDamage(int64_t damage);
    /// The run got past the bracket's last wave.
    bool reachedTheBoss() const;
    void ShowBottom() override;
    void OnAutoLaunchClicked();
    void ShowAutoLaunchSwitch();
    void ApplyAutoLaunch(bool canStartCounting, bool ignoreLastRun);
    bool autoLaunchEnabled() const;
    std::string ModeTitle() const override;
    bool replayAvailable() const override;
    bool MayReplay() override;

    Engine::Ref<Engine::GameObject> m_ArenaChangedPart;
    Engine::Ref<Engine::GameObject> m_TotalDamagePart;
    Engine::Ref<Engine::Text> m_TotalDamageText;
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
