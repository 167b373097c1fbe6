#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Container;
}  // namespace Engine

namespace Kelvo {

class AbilityInfoGui;
class KelvoGameManager;
class PlayerController;
class SettingsManager;

/// The HUD's ability buttons: the player's hero's and, when the mission allows several abilities, one for each
/// wingman. They sit in the bottom corner of the playing hand and dim together while the player is stunned.
class AbilitiesInfoGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AbilitiesInfoGui>& type);
    static constexpr float kStunnedAlpha = 0.5f;

    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerController> playerController,
                   Engine::Ref<KelvoGameManager> kelvoGameManager, Engine::Ref<SettingsManager> settingsManager);

    void Initialize();
    void BeforeHide();
    void StartAnimateAbilityButtons();
    void StopAnimateAbilityButtons();
    void SetStunned(bool stunned, float duration);
    void SetLook(bool stunned, float duration);
    const std::vector<Engine::Ref<AbilityInfoGui>>& abilities() const { return m_Abilities; }
    /// The buttons' shared alpha: 1 normally, dimmed while the player is stunned.
    float lookAlpha() const;

private:
    void CompleteLook();

    Engine::Ref<Engine::CanvasGroup> m_ButtonCanvasGroup;
    std::vector<Engine::Ref<AbilityInfoGui>> m_Abilities;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<KelvoGameManager> m_KelvoGameManager;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Tween m_Tween;
    bool m_IsLeftHand = false;
};

}  // namespace Kelvo
