#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::PVP {
class MultiplayerPlayerEndScreen;
class PlayerVsPlayerManager;
}  // namespace Kelvo::PVP

namespace Kelvo {

class GameReward;
class MultiplayerScreen;

/// The menu's screen after a versus match: the local player on the left and the opponent on the right, each
/// named winner or runner-up with the winner's time or the loser's zombies left, what the match paid, and
/// continue back to the versus lobby.
class MultiplayerEndScreen : public MissionEndScreenBase {
public:
    static void Describe(Engine::Type<MultiplayerEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void HideForPresentation() override;
    void Present() override;
    void StopPresentation() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBack() override { OnContinueClicked(); }
    void OnContinueClicked();
    /// The screen's own title and its glow swell in from nothing, the glow first.
    void StartAnimations();
    void Claim();
    /// The developer's unattended recording runs: the screen is neither filled nor left.
    bool isPreRecording() const;

    Engine::Ref<PVP::MultiplayerPlayerEndScreen> m_Left;
    Engine::Ref<PVP::MultiplayerPlayerEndScreen> m_Right;
    Engine::Ref<Engine::RectTransform> m_TitleTransform;
    Engine::Ref<Engine::RectTransform> m_TitleGlowTransform;
    Engine::AnimationCurve m_TitleCurve;
    Engine::AnimationCurve m_TitleGlowCurve;

    Engine::Ref<PVP::PlayerVsPlayerManager> m_Versus;
    Engine::Ref<Tarnwick::Core::GUIReference<MultiplayerScreen>> m_MultiplayerScreen;
    bool m_Connected = false;
};

}  // namespace Kelvo
