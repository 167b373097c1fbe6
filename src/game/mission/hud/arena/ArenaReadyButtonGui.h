/*
 * Declares the component with its widget references, its injected services and the small memory
 * that lets a per-frame poll act only on changes.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class ArenaProgressReporter;
class ButtonInGame;
class MissionModes;
class PlayerController;
class SettingsManager;

/// The button that lets the player skip an arena's wait for its next wave. It shows when a wave has ended and
/// leaves when the next one starts.
class ArenaReadyButtonGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaReadyButtonGui>& type);
    void Construct(Engine::Ref<PlayerController> playerController, Engine::Ref<MissionModes> missionModes,
                   Engine::Ref<SettingsManager> settingsManager);

    void FirstInitialize();
    void Initialize();
    void BeforeHide() {
        // Completing the fade leaves the alpha at its target, so the widget is not hidden half way
        // through a change of look.
        if (m_Tween.IsActive()) m_Tween.Complete();
    }
    void BeforeDestroy();
    void SetStunned(bool stunned, float duration);
    void SetLook(bool stunned, float duration);

    bool isButtonShown() const;
    bool isButtonEnabled() const;

private:
    void Update() override;
    void OnDestroy() override { BeforeDestroy(); }
    void OnProgressReporterChanged(const Engine::Ref<Engine::Object>& reporter);
    void OnReadyClicked();
    void ShowButton(bool show);
    void EnableButton(bool enable);

    Engine::Ref<Engine::CanvasGroup> m_ButtonCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_ButtonRectTransform;
    Engine::Ref<ButtonInGame> m_ReadyButton;

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<MissionModes> m_MissionModes;
    Engine::Ref<SettingsManager> m_SettingsManager;

    // Stays empty until an arena wave reporter arrives; Update does nothing before that.
    Engine::Ref<ArenaProgressReporter> m_WaveReporter;
    // The last count from 0 to 3 that Update handled. The -1 equals none of them, so the first one
    // is always handled.
    int m_LastShownCountDown = -1;
    int m_LastShownWaveNumber = -1;
    Engine::Tween m_Tween;
    // Set when a boss reporter arrives; from then on a new wave number no longer brings the button
    // up.
    bool m_IsBoss = false;
    bool m_Subscribed = false;
};

}  // namespace Kelvo
