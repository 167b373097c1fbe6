#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {
class ButtonInGame;
}

namespace Kelvo::PVP {

class PlayerVsPlayerInGameManager;
class PlayerVsPlayerRoomManager;

/// The HUD's parts of a versus match below its progress panel: the countdown to the start, the final stretch once
/// either side is close to the end, and the button that sends the opponent a zombie at its trigger points.
class MultiplayerProgressGui : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerProgressGui>& type);
    void Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
                   Engine::Optional<Engine::Ref<PlayerVsPlayerInGameManager>> inGameManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Kills left at which the final stretch shows.
    static constexpr int32_t kFinalStretch = 15;

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnSendClicked();
    void ShowCountdown(double secondsLeft);
    void ShowFinalStretch();
    std::string Text(const char* id) const;
    std::string Format(const char* id, const std::string& value) const;

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::GameObject> m_FinalStretchPart;
    Engine::Ref<Engine::Text> m_FinalStretchText;
    Engine::Ref<Engine::Text> m_CountdownText;
    Engine::Ref<Engine::GameObject> m_SendPart;
    Engine::Ref<ButtonInGame> m_SendButton;

    Engine::Ref<PlayerVsPlayerRoomManager> m_RoomManager;
    Engine::Ref<PlayerVsPlayerInGameManager> m_InGameManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::string m_ShownCountdown;
};

}  // namespace Kelvo::PVP
