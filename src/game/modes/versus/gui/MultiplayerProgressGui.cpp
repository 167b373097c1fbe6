#include "game/modes/versus/gui/MultiplayerProgressGui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/modes/versus/ingame/PlayerVsPlayerInGameManager.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MultiplayerProgressGui);

void MultiplayerProgressGui::Describe(Engine::Type<MultiplayerProgressGui>& type) {
    using S = MultiplayerProgressGui;
    type.Name("Kelvo::PVP::MultiplayerProgressGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &S::m_CanvasGroup)
        .Field("m_FinalStretchPart", &S::m_FinalStretchPart)
        .Field("m_FinalStretchText", &S::m_FinalStretchText)
        .Field("m_CountdownText", &S::m_CountdownText)
        .Field("m_SendPart", &S::m_SendPart)
        .Field("m_SendButton", &S::m_SendButton);
}

void MultiplayerProgressGui::Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
                                       Engine::Optional<Engine::Ref<PlayerVsPlayerInGameManager>> inGameManager,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_RoomManager = std::move(roomManager.value);
    m_InGameManager = std::move(inGameManager.value);
    m_Localization = std::move(localization.value);
}

void MultiplayerProgressGui::Start() {
    if (m_SendButton) m_SendButton->Clicked.Add(this, &MultiplayerProgressGui::OnSendClicked);
}

void MultiplayerProgressGui::OnDestroy() {
    if (m_SendButton) m_SendButton->Clicked.Remove(this, &MultiplayerProgressGui::OnSendClicked);
    Component::OnDestroy();
}

void MultiplayerProgressGui::OnSendClicked() {
    if (m_InGameManager) m_InGameManager->SendSurprise();
}

std::string MultiplayerProgressGui::Text(const char* id) const {
    return m_Localization ? m_Localization->Localize(id) : std::string(id);
}

std::string MultiplayerProgressGui::Format(const char* id, const std::string& value) const {
    return m_Localization ? m_Localization->LocalizeFormat(id, {value}) : value;
}

void MultiplayerProgressGui::Update() {
    const bool shown = m_InGameManager && m_InGameManager->mission() && m_RoomManager;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(shown ? 1 : 0);
    const bool canSend = shown && m_InGameManager->canSendSurprise();
    if (m_SendPart && m_SendPart->activeSelf() != canSend) m_SendPart->SetActive(canSend);
    if (!shown) return;
    ShowCountdown(m_RoomManager->timeLeftBeforeMatchStarts());
    ShowFinalStretch();
}

void MultiplayerProgressGui::ShowCountdown(double secondsLeft) {
    // The last whole seconds count down, then "Start" stays for one second.
    std::string shown;
    if (secondsLeft > 0 && secondsLeft <= 3)
        shown = std::to_string(static_cast<int32_t>(std::ceil(secondsLeft)));
    else if (secondsLeft <= 0 && secondsLeft > -1)
        shown = Text("ID_Start");
    if (shown == m_ShownCountdown || !m_CountdownText) return;
    m_ShownCountdown = shown;
    m_CountdownText->gameObject().SetActive(!shown.empty());
    m_CountdownText->SetText(shown);
}

void MultiplayerProgressGui::ShowFinalStretch() {
    const int32_t closest = std::min(m_RoomManager->localPlayerProgress()->remainingKills(),
                                     m_RoomManager->opponentPlayerProgress()->remainingKills());
    const bool finalStretch = closest > 0 && closest <= kFinalStretch;
    if (m_FinalStretchPart) m_FinalStretchPart->SetActive(finalStretch);
    if (finalStretch && m_FinalStretchText)
        m_FinalStretchText->SetText(Format("ID_OnlyXZombiesLeft", std::to_string(closest)));
}

}  // namespace Kelvo::PVP
