#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/versus/gui/CountdownStep.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class MultiplayerSoloLeaderBoardClientCache;
class WaitingGui;
namespace PVP {
class PlayerVsPlayerData;
class PlayerVsPlayerManager;
}  // namespace PVP

/// What the versus season's dialogs share: the countdown to the season's end, the loading look with its waiting
/// ring while the versus data or the board loads, the close button, and showing again when the versus data's
/// loading ends or starts or the season's board of a bracket changes.
class MultiplayerCountdownDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<MultiplayerCountdownDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                   Engine::Optional<Engine::Ref<MultiplayerSoloLeaderBoardClientCache>> leaderboards);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The text id of the countdown, formatted with the time left.
    virtual const char* countdownTextId() const = 0;
    /// Shows the dialog's content anew.
    virtual void ShowContent() = 0;
    /// The season's board of the bracket `id` changed while the dialog shows.
    virtual void OnBoardUpdated(const std::string& id) = 0;

    /// The versus data; none while the versus service is missing.
    Engine::Ref<PVP::PlayerVsPlayerData> versusData() const;
    /// The versus service is missing or loads its data: the boards wait for it.
    bool isVersusLoading() const;
    /// Shows either the loading look with its turning ring or `content`.
    void ShowLoading(bool loading, Engine::GameObject* content);

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<PVP::PlayerVsPlayerManager> m_PlayerVsPlayerManager;
    Engine::Ref<MultiplayerSoloLeaderBoardClientCache> m_Leaderboards;

private:
    void ShowCountdown(bool forced);
    void OnClose();

    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<WaitingGui> m_WaitingGui;
    Engine::Ref<Engine::Button> m_CloseButton;

    PVP::CountdownStep m_Countdown;
    Engine::Disposable m_LoadingChanges;
    bool m_Connected = false;
    bool m_Subscribed = false;
};

}  // namespace Kelvo
