/*
 * Covers the lobby while an opponent is sought and then while the battle loads. ShowOverlay starts
 * the clock and fetches the estimate before the GUI module shows the overlay. ShowState derives
 * Searching or Found from the room manager's lobby state, on Initialize and on lobby changes while
 * shown, and sets the texts, both player cards and the emblem's pulse to match. During a search
 * Update keeps the estimate current, while UpdateProgress takes the loading fraction from its
 * caller. Closing quits the search through the versus manager and hides the overlay.
 */
#include "game/modes/versus/gui/MultiplayerLoadingOverlay.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/gui/MultiplayerPlayerPart.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerLoadingOverlay);

using PVP::LobbySearchState;

void MultiplayerLoadingOverlay::Describe(Engine::Type<MultiplayerLoadingOverlay>& type) {
    using S = MultiplayerLoadingOverlay;
    type.Name("Kelvo::MultiplayerLoadingOverlay")
        .Base<Tarnwick::Core::GUIOverlay>()
        .Field("m_Title", &S::m_Title)
        .Field("m_SubTitle", &S::m_SubTitle)
        .Field("m_Myself", &S::m_Myself)
        .Field("m_Opponent", &S::m_Opponent)
        .Field("m_RankedIcon", &S::m_RankedIcon)
        .Field("m_CloseButton", &S::m_CloseButton)
        .Field("m_LoadingPart", &S::m_LoadingPart)
        .Field("m_LoadingProgress", &S::m_LoadingProgress)
        .Field("m_WideGlow", &S::m_WideGlow)
        .Field("m_NarrowGlow", &S::m_NarrowGlow)
        .Field("m_VersusBackground", &S::m_VersusBackground)
        .Field("m_VersusIcon", &S::m_VersusIcon);
}

void MultiplayerLoadingOverlay::Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                                          Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerRoomManager>> roomManager,
                                          Engine::Optional<Engine::Ref<SettingsManager>> settingsManager,
                                          Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    m_Versus = std::move(versus.value);
    m_RoomManager = std::move(roomManager.value);
    m_SettingsManager = std::move(settingsManager.value);
    m_GuiModule = std::move(guiModule.value);
}

void MultiplayerLoadingOverlay::FirstInitialize() {
    GUIOverlay::FirstInitialize();
    // The handlers are added once, each only if its source exists; OnDestroy makes the same checks
    // when removing them.
    if (m_Connected) return;
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &MultiplayerLoadingOverlay::OnCloseClicked);
    if (m_RoomManager) m_RoomManager->LobbyStateChanged.Add(this, &MultiplayerLoadingOverlay::OnLobbyStateChanged);
    if (m_Versus) m_Versus->Quited.Add(this, &MultiplayerLoadingOverlay::OnQuited);
    m_Connected = true;
}

void MultiplayerLoadingOverlay::ShowOverlay() {
    // The clock and the remembered values are reset before the overlay is shown, so a second
    // search neither counts from the first one's start nor skips a text because it equals the last
    // one written.
    m_StartTime = Engine::Time::realtimeSinceStartup();
    m_EstimatedSeconds = m_Versus ? m_Versus->botSearchTime() : 0;
    m_ShownTime = -1;
    m_ShownPercent = -1;
    if (m_GuiModule) m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void MultiplayerLoadingOverlay::Initialize() {
    GUIOverlay::Initialize();
    // The icon follows the player's ranked setting and is hidden when there are no settings to
    // read.
    if (m_RankedIcon)
        m_RankedIcon->SetActive(m_SettingsManager && m_SettingsManager->data() &&
                                m_SettingsManager->data()->isRankedMatch());
    if (m_LoadingProgress) m_LoadingProgress->SetText({});
    ShowState();
}

void MultiplayerLoadingOverlay::ShowState() {
    // Ready and Playing both count as Found, and the remaining states as Searching. Without a room
    // manager the overlay stays in Searching.
    const auto state = m_RoomManager ? m_RoomManager->lobbyState() : LobbySearchState::Searching;
    m_CurrentState =
        state == LobbySearchState::Ready || state == LobbySearchState::Playing ? State::Found : State::Searching;
    const bool found = m_CurrentState == State::Found;
    const auto text = [this](const char* id) { return localization ? localization->Localize(id) : std::string(id); };
    if (m_Title) m_Title->SetText(text(found ? "ID_OpponentFound" : "ID_SearchingForOpponent"));
    if (found && m_SubTitle) m_SubTitle->SetText(text("ID_LoadingBattle"));
    // The close button goes away once an opponent is found, which also turns off OnBack.
    if (m_CloseButton) m_CloseButton->gameObject().SetActive(!found);
    if (m_LoadingPart) m_LoadingPart->SetActive(found);
    if (m_Myself) m_Myself->Initialize(m_RoomManager ? m_RoomManager->localPlayerProgress() : nullptr);
    // The opponent's card gets null until one is found, so a fall back to searching clears the
    // former opponent.
    if (m_Opponent) m_Opponent->Initialize(found && m_RoomManager ? m_RoomManager->opponentPlayerProgress() : nullptr);
    // Forgetting the shown seconds makes ShowEstimate write the subtitle again if the lobby falls
    // back from Found to Searching, where the battle loading text would otherwise stay until the
    // number changed.
    m_ShownTime = -1;
    // Stopping first keeps repeated state changes from stacking endless tweens on the same images.
    StopEmblem();
    if (!found) StartEmblem();
}

void MultiplayerLoadingOverlay::StartEmblem() {
    // The glow fades to a third of its own alpha as the emblem swells, a moment later, and both come back.
    constexpr float kFrame = 1.0f / 60.0f;
    if (m_WideGlow) {
        // The alpha is read only once, while the field is still negative. Reading it again in
        // mid-fade would take a dimmed value for the layout's own. An alpha of 0.9 fades to about
        // 0.3.
        if (m_GlowAlpha < 0) m_GlowAlpha = m_WideGlow->color().a;
        m_TweenList.push_back(
            Engine::UiTweens::Fade(*m_WideGlow, m_GlowAlpha * 0.33f, 50 * kFrame).SetLoops(-1, Engine::LoopType::Yoyo));
    }
    if (m_NarrowGlow) {
        if (m_NarrowGlowAlpha < 0) m_NarrowGlowAlpha = m_NarrowGlow->color().a;
        m_TweenList.push_back(
            Engine::UiTweens::Fade(*m_NarrowGlow, 0, 50 * kFrame).SetLoops(-1, Engine::LoopType::Yoyo));
    }
    // Times are counted in frames of a sixtieth of a second: the background waits 42.5 frames,
    // about 0.71 seconds, then grows for 52.5, about 0.88. Its delay and length differ from the
    // icon's, so the two do not swell in step.
    if (m_VersusBackground)
        m_TweenList.push_back(
            Engine::UiTweens::ScaleTo(m_VersusBackground->transform(), {1.05f, 1.05f, 1}, 52.5f * kFrame)
                .SetDelay(42.5f * kFrame)
                .SetLoops(-1, Engine::LoopType::Yoyo));
    if (m_VersusIcon)
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_VersusIcon->transform(), {1.13f, 1.13f, 1}, 50 * kFrame)
                                  .SetDelay(2.5f * kFrame)
                                  .SetLoops(-1, Engine::LoopType::Yoyo));
}

void MultiplayerLoadingOverlay::StopEmblem() {
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
    // Alphas and scales are put back by hand so that the next pulse starts from the resting look.
    // A glow whose alpha was never read is left alone, as there is nothing to restore.
    if (m_WideGlow && m_GlowAlpha >= 0) m_WideGlow->SetAlpha(m_GlowAlpha);
    if (m_NarrowGlow && m_NarrowGlowAlpha >= 0) m_NarrowGlow->SetAlpha(m_NarrowGlowAlpha);
    for (const auto& image : {m_VersusBackground, m_VersusIcon})
        if (image) image->transform().SetLocalScale({1, 1, 1});
}

void MultiplayerLoadingOverlay::Update() {
    if (isOverlayShown() && m_CurrentState == State::Searching) ShowEstimate();
}

void MultiplayerLoadingOverlay::ShowEstimate() {
    const auto since = static_cast<int32_t>(Engine::Time::realtimeSinceStartup() - m_StartTime);
    // The estimate is rounded up and the elapsed time down: with an estimate of 12.4 and 5.8
    // seconds gone, 13 - 5 shows 8.
    int32_t seconds = static_cast<int32_t>(std::ceil(m_EstimatedSeconds)) - since;
    if (seconds < 0) seconds = 1;
    // Update calls this each frame, but the text is formatted and set only when the whole second
    // changes.
    if (seconds == m_ShownTime || !m_SubTitle || !localization) return;
    m_ShownTime = seconds;
    m_SubTitle->SetText(localization->LocalizeFormat(
        "ID_EstimatedTimeX", {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *localization)}));
}

void MultiplayerLoadingOverlay::UpdateProgress(float progress) {
    // The fraction is cut, not rounded: 0.457 shows 45 percent, and 100 appears only at a full 1.
    const auto percent = static_cast<int32_t>(progress * 100);
    if (percent == m_ShownPercent || !m_LoadingProgress) return;
    m_ShownPercent = percent;
    m_LoadingProgress->SetText(Tarnwick::Core::NumberFormatting::FormatPercent(percent));
}

void MultiplayerLoadingOverlay::OnLobbyStateChanged(LobbySearchState) {
    // The passed state is ignored because ShowState asks the room manager itself. Changes while
    // hidden are skipped, and Initialize reads the state afresh.
    if (isOverlayShown()) ShowState();
}

void MultiplayerLoadingOverlay::OnQuited() {
    // This runs on the manager's Quited event and also directly from OnCloseClicked; the shown
    // check drops the second call if the first has already hidden the overlay.
    if (isOverlayShown() && m_GuiModule) m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void MultiplayerLoadingOverlay::OnCloseClicked() {
    // A match the server is starting is played: the overlay stays for its loading.
    if (m_Versus && m_Versus->isStarting()) return;
    if (m_Versus) m_Versus->QuitSearching();
    // The direct call hides the overlay even when there is no versus manager to raise the event.
    OnQuited();
}

void MultiplayerLoadingOverlay::OnBack() {
    // Back acts as the close button and does nothing while that button is hidden.
    if (m_CloseButton && m_CloseButton->gameObject().activeSelf()) OnCloseClicked();
}

void MultiplayerLoadingOverlay::OnDisable() {
    if (m_Myself) m_Myself->BeforeHide();
    if (m_Opponent) m_Opponent->BeforeHide();
    // The pulse loops without end, so it has to be stopped when the overlay is disabled.
    StopEmblem();
    GUIOverlay::OnDisable();
}

void MultiplayerLoadingOverlay::OnDestroy() {
    if (m_Connected) {
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
        if (m_RoomManager) m_RoomManager->LobbyStateChanged.RemoveAll(this);
        if (m_Versus) m_Versus->Quited.RemoveAll(this);
    }
    GUIOverlay::OnDestroy();
}

}  // namespace Kelvo
