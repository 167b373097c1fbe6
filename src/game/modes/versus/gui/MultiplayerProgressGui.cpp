/*
 * Polls the in-game manager every frame and shows the match's countdown and send chance from what
 * it reports. Update decides whether a match is on, then passes that to ShowSendChance and the
 * time left to ShowCountdown. Both compare the new state with what is already on screen, so a pop
 * starts on a change and not on each frame. A click on the send button goes straight to the
 * in-game manager, and the button vanishes once no send time is left.
 */
#include "game/modes/versus/gui/MultiplayerProgressGui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/modes/versus/ingame/PlayerVsPlayerInGameManager.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MultiplayerProgressGui);

namespace {
constexpr int32_t kCountDownFrom = 3;
constexpr float kSendPopSeconds = 0.32f;
}  // namespace

void MultiplayerProgressGui::Describe(Engine::Type<MultiplayerProgressGui>& type) {
    using S = MultiplayerProgressGui;
    type.Name("Kelvo::PVP::MultiplayerProgressGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &S::m_CanvasGroup)
        .Field("m_CountdownText", &S::m_CountdownText)
        .Field("m_CountDownTextAlpha", &S::m_CountDownTextAlpha)
        .Field("m_CountDownTextScale", &S::m_CountDownTextScale)
        .Field("m_CountdownSound", &S::m_CountdownSound)
        .Field("m_SendPart", &S::m_SendPart)
        .Field("m_SendButton", &S::m_SendButton)
        .Field("m_SendArea", &S::m_SendArea)
        .Field("m_SendHolder", &S::m_SendHolder)
        .Field("m_SendProgress", &S::m_SendProgress)
        .Field("m_SendStartCurve", &S::m_SendStartCurve);
}

void MultiplayerProgressGui::Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
                                       Engine::Optional<Engine::Ref<PlayerVsPlayerInGameManager>> inGameManager,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds) {
    m_Sounds = std::move(sounds.value);
    m_RoomManager = std::move(roomManager.value);
    m_InGameManager = std::move(inGameManager.value);
    m_Localization = std::move(localization.value);
}

void MultiplayerProgressGui::Start() {
    if (m_SendButton) m_SendButton->Clicked.Add(this, &MultiplayerProgressGui::OnSendClicked);
}

// The countdown and the button's pop are stopped while the texts and transforms they animate are
// still held by this component.
void MultiplayerProgressGui::OnDestroy() {
    m_CountDown.Stop(nullptr);
    m_SendPop.Kill();
    if (m_SendButton) m_SendButton->Clicked.Remove(this, &MultiplayerProgressGui::OnSendClicked);
    Component::OnDestroy();
}

void MultiplayerProgressGui::OnSendClicked() {
    if (m_InGameManager) m_InGameManager->SendSurprise();
}

// Without localization the id itself is shown.
std::string MultiplayerProgressGui::Text(const char* id) const {
    return m_Localization ? m_Localization->Localize(id) : std::string(id);
}

// Hiding works through the group's alpha and not by deactivating this object, so Update keeps
// running and can show the group again when a mission appears.
void MultiplayerProgressGui::Update() {
    const bool shown = m_InGameManager && m_InGameManager->mission() && m_RoomManager;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(shown ? 1 : 0);
    ShowSendChance(shown);
    if (shown) ShowCountdown(m_InGameManager->timeToMatchStart());
}

// When not shown, the time counts as 0: that hides the send part and also keeps a null in-game
// manager from being read.
void MultiplayerProgressGui::ShowSendChance(bool shown) {
    const double left = shown ? m_InGameManager->sendTimeLeft() : 0;
    // True only when the part has to switch on or off, so the button gets one spot per chance and
    // does not jump about each frame.
    if (m_SendPart && m_SendPart->activeSelf() != (left > 0)) {
        m_SendPart->SetActive(left > 0);
        if (left > 0) PlaceSendButton();
    }
    // The ring's fill is the share of the chance still left: half of kSendSeconds gives 0.5.
    if (m_SendProgress && left > 0)
        m_SendProgress->SetFillAmount(static_cast<float>(left / PlayerVsPlayerInGameManager::kSendSeconds));
}

// The area's size is spread evenly around its centre: with a width of 200 and a centre x of 30,
// the button lands between -70 and 130. Without an area it pops up where it already is.
void MultiplayerProgressGui::PlaceSendButton() {
    if (!m_SendHolder) return;
    if (m_SendArea) {
        const Engine::Vector2 size = m_SendArea->rect().size();
        const Engine::Vector2 centre = m_SendArea->anchoredPosition();
        m_SendHolder->SetAnchoredPosition(
            {m_SendSpots.Range(-0.5f, 0.5f) * size.x + centre.x, m_SendSpots.Range(-0.5f, 0.5f) * size.y + centre.y});
    }
    // An earlier pop is killed first, or it would go on driving the scale that is reset to zero
    // here.
    m_SendPop.Kill();
    m_SendHolder->transform().SetLocalScale({0, 0, 1});
    m_SendPop =
        Engine::UiTweens::ScaleTo(m_SendHolder->transform(), {1, 1, 1}, kSendPopSeconds).SetEase(m_SendStartCurve);
}

int32_t MultiplayerProgressGui::CountdownStep(double secondsLeft) {
    // Before the start is agreed the time left is vast: nothing counts down until the last three seconds.
    if (secondsLeft > kCountDownFrom || secondsLeft <= -1) return -1;
    // 2.4 gives 3, 0.5 gives 1, and both 0 and -0.7 give 0, while 3.2 and -1 have already returned
    // -1 above.
    return std::max(0, static_cast<int32_t>(std::ceil(secondsLeft)));
}

// Runs every frame, yet pops once per step: from 2.9 to 2.1 the step stays 3 and the call returns
// early. The step is recorded only when there is a text to show it on.
void MultiplayerProgressGui::ShowCountdown(double secondsLeft) {
    const int32_t step = CountdownStep(secondsLeft);
    if (step < 0 || step == m_LastShownCountDown || !m_CountdownText) return;
    m_LastShownCountDown = step;
    m_CountdownText->gameObject().SetActive(true);
    // The game stands still under the countdown: the pop keeps real time.
    m_CountDown.Pop(*m_CountdownText, step == 0 ? Text("ID_Start") : std::to_string(step), m_CountDownTextAlpha,
                    m_CountDownTextScale, true);
    // The start word, step 0, comes without a tick.
    if (step > 0) CountdownPop::Tick(m_Sounds.get(), m_CountdownSound);
}

}  // namespace Kelvo::PVP
