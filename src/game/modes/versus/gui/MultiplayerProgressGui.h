#pragma once
#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/mission/hud/countdown/CountdownPop.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {
class ButtonInGame;
}

namespace Kelvo::PVP {

class PlayerVsPlayerInGameManager;
class PlayerVsPlayerRoomManager;

/// The HUD's parts of a versus match below its progress panel: the countdown to the start, each of its last three
/// seconds ticking as it pops in the middle of the screen, then the start word, and the button that sends the
/// opponent a zombie at its trigger points, which pops up at a random spot of its area with a ring that runs out
/// with the chance.
class MultiplayerProgressGui : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerProgressGui>& type);
    void Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
                   Engine::Optional<Engine::Ref<PlayerVsPlayerInGameManager>> inGameManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds = {});

    /// The countdown's step for the seconds left before the start: the whole seconds rounded up from 3 down to 1,
    /// 0 for the start word (until a second after the start), -1 for nothing.
    static int32_t CountdownStep(double secondsLeft);

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnSendClicked();
    void ShowCountdown(double secondsLeft);
    void ShowSendChance(bool shown);
    /// The button pops up at a random spot of its area.
    void PlaceSendButton();
    std::string Text(const char* id) const;

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Text> m_CountdownText;
    Engine::AnimationCurve m_CountDownTextAlpha = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_CountDownTextScale = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_CountdownSound;
    Engine::Ref<Engine::GameObject> m_SendPart;
    Engine::Ref<ButtonInGame> m_SendButton;
    Engine::Ref<Engine::RectTransform> m_SendArea;
    Engine::Ref<Engine::RectTransform> m_SendHolder;
    Engine::Ref<Engine::Image> m_SendProgress;
    Engine::AnimationCurve m_SendStartCurve = Engine::AnimationCurve::UnitEaseInOut();

    Engine::Ref<PlayerVsPlayerRoomManager> m_RoomManager;
    Engine::Ref<PlayerVsPlayerInGameManager> m_InGameManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    CountdownPop m_CountDown;
    int32_t m_LastShownCountDown = -1;
    // The button's spots are drawn apart from the game's shared draws, so that where it shows changes nothing else.
    Engine::Random m_SendSpots;
    Engine::Tween m_SendPop;
};

}  // namespace Kelvo::PVP
