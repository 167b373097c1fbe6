#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "game/modes/versus/room/LobbySearchState.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {
class SettingsManager;
}

namespace Kelvo::PVP {
class MultiplayerPlayerPart;
class PlayerVsPlayerManager;
class PlayerVsPlayerRoomManager;
}  // namespace Kelvo::PVP

namespace Kelvo {

/// The versus search over the lobby: while searching, the player's own card, the estimate and a close button;
/// once the opponent is found and the server has taken the match, both cards and the battle's loading.
class MultiplayerLoadingOverlay : public Tarnwick::Core::GUIOverlay {
public:
    enum class State : int32_t { Searching = 0, Found = 1 };

    static void Describe(Engine::Type<MultiplayerLoadingOverlay>& type);
    void Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerRoomManager>> roomManager,
                   Engine::Optional<Engine::Ref<SettingsManager>> settingsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);

    void ShowOverlay();
    /// A fraction from 0 to 1 of the battle's loading.
    void UpdateProgress(float progress);
    State currentState() const { return m_CurrentState; }

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnBack() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLobbyStateChanged(PVP::LobbySearchState state);
    void OnQuited();
    void OnCloseClicked();
    void ShowState();
    void ShowEstimate();
    /// The emblem pulses while the search runs.
    void StartEmblem();
    void StopEmblem();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_SubTitle;
    Engine::Ref<PVP::MultiplayerPlayerPart> m_Myself;
    Engine::Ref<PVP::MultiplayerPlayerPart> m_Opponent;
    Engine::Ref<Engine::GameObject> m_RankedIcon;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<Engine::Text> m_LoadingProgress;
    Engine::Ref<Engine::Image> m_WideGlow;
    Engine::Ref<Engine::Image> m_NarrowGlow;
    Engine::Ref<Engine::Image> m_VersusBackground;
    Engine::Ref<Engine::Image> m_VersusIcon;
    std::vector<Engine::Tween> m_TweenList;
    /// The glow's alpha as the layout gives it; negative until first read.
    float m_GlowAlpha = -1;
    float m_NarrowGlowAlpha = -1;

    Engine::Ref<PVP::PlayerVsPlayerManager> m_Versus;
    Engine::Ref<PVP::PlayerVsPlayerRoomManager> m_RoomManager;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    State m_CurrentState = State::Searching;
    double m_StartTime = 0;
    float m_EstimatedSeconds = 0;
    int32_t m_ShownTime = -1;
    int32_t m_ShownPercent = -1;
    bool m_Connected = false;
};

}  // namespace Kelvo
