/*
 * Drives the screen at a mission's end from the finish state that ShowScreen stores. Initialize
 * turns that state into colours, icon and texts, and Show then picks the arena panel, the win
 * card, the loss card or none of them, so Initialize has to run first. The cards are sets of
 * separate tweens, ordered by their delays and held in one list so that they can be stopped
 * together. Leaving is a chain: the end controller's event calls StartFade, the finished fade
 * calls LeaveForMenu, and a task waits for the loading overlay before it asks the controller to
 * swap the scenes.
 */
#include "game/mission/hud/GameEndScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shell/SeamlessLoadingOverlay.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/modes/arena/IArenaMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/versus/IPlayerVsPlayerMission.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/missionend/EndController.h"

namespace Kelvo {

KELVO_REGISTER(GameEndScreen);

namespace {

using Engine::UiTweens;
// One card frame in seconds, so that times below read as frame counts: 24 * F is 24/60 = 0.4 s.
constexpr float F = GameEndScreen::kCardFrame;
/// Every part of the card starts after the card group's fade-in.
constexpr float kCardIn = 0.3f;

// A scale target for tweens with z at 1; SetScale below keeps the z the graphic already has.
Engine::Vector3 Flat(float scale) { return {scale, scale, 1}; }

void SetScale(const Engine::Ref<Engine::Graphic>& graphic, float scale) {
    if (graphic) graphic->transform().SetLocalScale({scale, scale, graphic->transform().localScale().z});
}

}  // namespace

// Binds the widgets and curves to names. The members left out are filled by Construct or hold the
// state of the running screen.
void GameEndScreen::Describe(Engine::Type<GameEndScreen>& type) {
    type.Name("Kelvo::GameEndScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_ArenaCanvasGroup", &GameEndScreen::m_ArenaCanvasGroup)
        .Field("m_WinLoseCanvasGroup", &GameEndScreen::m_WinLoseCanvasGroup)
        .Field("m_BackgroundCanvasGroup", &GameEndScreen::m_BackgroundCanvasGroup)
        .Field("m_WinLoseGlow", &GameEndScreen::m_WinLoseGlow)
        .Field("m_WhiteHex", &GameEndScreen::m_WhiteHex)
        .Field("m_WinLoseHex", &GameEndScreen::m_WinLoseHex)
        .Field("m_WinLoseIcon", &GameEndScreen::m_WinLoseIcon)
        .Field("m_WinLoseText", &GameEndScreen::m_WinLoseText)
        .Field("m_WinLoseHint", &GameEndScreen::m_WinLoseHint)
        .Field("m_SkipButton", &GameEndScreen::m_SkipButton)
        .Field("m_VersusWinTextCurve", &GameEndScreen::m_VersusWinTextCurve)
        .Field("m_VersusHintTextCurve", &GameEndScreen::m_VersusHintTextCurve)
        .Field("m_VersusWhiteHexCurve", &GameEndScreen::m_VersusWhiteHexCurve)
        .Field("m_VersusColorHexCurve", &GameEndScreen::m_VersusColorHexCurve)
        .Field("m_VersusLoseTextCurve", &GameEndScreen::m_VersusLoseTextCurve)
        .Field("m_VersusLoseHintTextCurve", &GameEndScreen::m_VersusLoseHintTextCurve)
        .Field("m_VersusLoseIconCurve", &GameEndScreen::m_VersusLoseIconCurve);
}

// The mission manager and the overlay may be null. Without the manager neither the arena panel nor
// a versus card shows; without the overlay the scene swap has nothing to wait for.
void GameEndScreen::Construct(Engine::Ref<EndController> endController,
                              Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                              Engine::Ref<EffectAndAnimationManager> effectManager,
                              Engine::Optional<Engine::Ref<SeamlessLoadingOverlay>> seamlessLoadingOverlay) {
    m_EndController = std::move(endController);
    m_MissionManager = std::move(missionManager.value);
    m_EffectManager = std::move(effectManager);
    m_SeamlessLoadingOverlay = std::move(seamlessLoadingOverlay.value);
}

// The state is stored before the module is asked, because Initialize and Show read it. Without a
// module the state is still kept, but no screen is requested.
void GameEndScreen::ShowScreen(GameFinishState state) {
    m_GameFinishState = state;
    if (m_GuiModule) m_GuiModule->ShowScreen(Engine::Ref<GameEndScreen>(this));
}

void GameEndScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_SkipButton) m_SkipButton->onClick.Add(this, &GameEndScreen::OnSkipButtonClicked);
    // The groups start transparent, so that the later fades to 1 have something to reveal.
    for (const auto& group : {m_ArenaCanvasGroup, m_WinLoseCanvasGroup, m_BackgroundCanvasGroup})
        if (group) group->SetAlpha(0);
}

// Null when there is no manager, no selected mission or a mission of another kind; callers take
// null as "no versus card". The pointer does not own the mission.
const IPlayerVsPlayerMission* GameEndScreen::versusMission() const {
    if (!m_MissionManager) return nullptr;
    return dynamic_cast<const IPlayerVsPlayerMission*>(m_MissionManager->selectedMission().get());
}

void GameEndScreen::Initialize() {
    GUIScreen::Initialize();
    const auto* versus = versusMission();
    if (!versus) return;
    // A state that was never set compares unequal to Win, so it counts as a loss here.
    m_IsWin = m_GameFinishState == GameFinishState::Win;
    m_IsMultiplayerPlayerKilled = versus->playerWasKilled();
    const Engine::Color accent = m_IsWin ? KelvoColors::winGlow() : KelvoColors::loseGlow();
    // Only the hue changes: each image keeps its own alpha, which the card's reset and tweens
    // control.
    for (const auto& image : {m_WinLoseGlow, m_WinLoseHex})
        if (image) image->SetColor(accent.WithAlpha(image->alpha()));
    if (m_WinLoseIcon) {
        m_WinLoseIcon->SetSprite(m_IsWin ? "kelvo-game-versus-win-star" : "kelvo-game-versus-lose-skull");
        // Comes after the new sprite is set, since the native size is that of the sprite in place.
        m_WinLoseIcon->SetNativeSize();
    }
    // Without a localization the bare key is shown, so the text is never left over from an earlier
    // match.
    const std::string title = m_IsWin ? "ID_YouWin" : "ID_YouLose";
    if (m_WinLoseText) m_WinLoseText->SetText(localization ? localization->Localize(title) : title);
    if (m_WinLoseHint) {
        // A win has one hint; a loss has two, chosen by whether the player was killed. The
        // opponent's name goes into the localized text as its format argument.
        const std::string key = m_IsWin                       ? "ID_VersusWinHint"
                                : m_IsMultiplayerPlayerKilled ? "ID_VersusLoseHintZombies"
                                                              : "ID_VersusLoseHintOpponent";
        const std::string opponent = versus->opponentName();
        m_WinLoseHint->SetColor(accent);
        m_WinLoseHint->SetText(localization ? localization->LocalizeFormat(key, {opponent}) : key);
    }
}

// Needs a win in an arena mission with waves still to come: wave 5 of 10 gives true, wave 10 of 10
// gives false. An unset state gives false as well.
bool GameEndScreen::ShowsArenaPanel() const {
    if (m_GameFinishState != GameFinishState::Win || !m_MissionManager) return false;
    const auto mission = m_MissionManager->selectedMission();
    const auto* arena = dynamic_cast<const IArenaMission*>(mission.get());
    return arena && arena->reachedWave() < arena->maxWave();
}

void GameEndScreen::Show() {
    GUIScreen::Show();
    // The mission keeps the interface's pointer input off unless it is paused; the skip button needs it.
    if (auto* events = Engine::EventSystem::current()) events->SetEnabled(true);
    // The arena panel is tested first and ends the method, so it never shares the screen with a
    // versus card.
    if (ShowsArenaPanel()) {
        if (!m_ArenaCanvasGroup) return;
        // An earlier fade is killed first, so that two tweens never write the same alpha.
        m_ArenaTween.Kill();
        m_ArenaTween = Engine::UiTweens::Fade(*m_ArenaCanvasGroup, 1, kArenaFadeSeconds).SetUpdate(true);
        return;
    }
    if (!versusMission()) return;
    if (m_IsWin)
        PlayWinCard();
    else
        PlayLoseCard();
}

// Takes over the tween and puts it in the list that StopCard empties. The delay counts in seconds
// from this call, and the card has no other sequencing: parts overlap or follow one another purely
// by their delays.
void GameEndScreen::Card(Engine::Tween tween, float delay) {
    m_WinLoseTween.push_back(std::move(tween.SetDelay(delay).SetUpdate(true)));
}

// The curve replaces the tween's easing, so it shapes how the value travels within the given
// duration.
void GameEndScreen::CardCurve(Engine::Tween tween, float delay, const Engine::AnimationCurve& curve) {
    Card(std::move(tween.SetEase(curve)), delay);
}

// The list is cleared after the kills, so that the next card starts with an empty one.
void GameEndScreen::StopCard() {
    for (auto& tween : m_WinLoseTween) tween.Kill();
    m_WinLoseTween.clear();
}

// Brings both cards to a common hidden start. The old tweens are stopped first, since one still
// running would overwrite the values reset here.
void GameEndScreen::HideVersusStuff() {
    StopCard();
    for (const auto& graphic : std::initializer_list<Engine::Ref<Engine::Graphic>>{
             m_WinLoseText, m_WinLoseHint, m_WhiteHex, m_WinLoseHex, m_WinLoseIcon})
        if (graphic) graphic->SetAlpha(0);
    // The glow is hidden by size instead of alpha: it shrinks to 1 by 1 and the cards reveal it by
    // growing it.
    if (auto glow = m_WinLoseGlow ? Engine::RectTransform::Of(m_WinLoseGlow->gameObject()) : nullptr)
        glow->SetSizeDelta({1, 1});
}

void GameEndScreen::PlayWinCard() {
    HideVersusStuff();
    if (m_WinLoseCanvasGroup) Card(UiTweens::Fade(*m_WinLoseCanvasGroup, 1, kCardIn), 0);
    if (m_WinLoseText) {
        SetScale(m_WinLoseText, 1);
        CardCurve(UiTweens::ScaleTo(m_WinLoseText->transform(), Flat(1.52f), 24 * F), kCardIn, m_VersusWinTextCurve);
        Card(UiTweens::Fade(*m_WinLoseText, 1, 8 * F), kCardIn);
    }
    if (auto hint = m_WinLoseHint ? Engine::RectTransform::Of(m_WinLoseHint->gameObject()) : nullptr) {
        hint->SetAnchoredPosition({hint->anchoredPosition().x, -51});
        CardCurve(UiTweens::AnchoredY(*hint, -125, 18 * F), 20 * F + kCardIn, m_VersusHintTextCurve);
        Card(UiTweens::Fade(*m_WinLoseHint, 1, 6 * F), 20 * F + kCardIn);
    }
    if (auto glow = m_WinLoseGlow ? Engine::RectTransform::Of(m_WinLoseGlow->gameObject()) : nullptr) {
        // Three steps back to back: one frame to 100 by 100 (10 to 11), a burst to 1600 by 300 (11
        // to 26), then a settling to 1100 by 200 (26 to 40). Changing one duration means moving
        // the delays after it, or the steps would overlap on the same size.
        Card(UiTweens::SizeTo(*glow, {100, 100}, F), 10 * F + kCardIn);
        Card(UiTweens::SizeTo(*glow, {1600, 300}, 15 * F), 11 * F + kCardIn);
        Card(UiTweens::SizeTo(*glow, {1100, 200}, 14 * F), 26 * F + kCardIn);
    }
    if (m_WinLoseIcon) {
        SetScale(m_WinLoseIcon, 1);
        if (auto icon = Engine::RectTransform::Of(m_WinLoseIcon->gameObject()))
            icon->SetAnchoredPosition({icon->anchoredPosition().x, 114});
        // Two yoyo loops of 8 frames grow the icon to 1.45 and bring it back to 1. Together they
        // take 16 frames, the length of the fade below.
        Card(std::move(
                 UiTweens::ScaleTo(m_WinLoseIcon->transform(), Flat(1.45f), 8 * F).SetLoops(2, Engine::LoopType::Yoyo)),
             15 * F + kCardIn);
        Card(UiTweens::Fade(*m_WinLoseIcon, 1, 16 * F), 15 * F + kCardIn);
    }
    if (m_WhiteHex) {
        SetScale(m_WhiteHex, 0.7f);
        // The white hex runs from frame 7 to 29 and the coloured one from 19 to 37, so they
        // overlap for 10 frames.
        Card(UiTweens::ScaleTo(m_WhiteHex->transform(), Flat(1.63f), 22 * F), 7 * F + kCardIn);
        CardCurve(UiTweens::Fade(*m_WhiteHex, 1, 22 * F), 7 * F + kCardIn, m_VersusWhiteHexCurve);
    }
    if (m_WinLoseHex) {
        SetScale(m_WinLoseHex, 0.76f);
        Card(UiTweens::ScaleTo(m_WinLoseHex->transform(), Flat(1.4f), 18 * F), 19 * F + kCardIn);
        CardCurve(UiTweens::Fade(*m_WinLoseHex, 1, 18 * F), 19 * F + kCardIn, m_VersusColorHexCurve);
    }
}

// Same build as the win card with its own times. Text, hint and icon movement all end at frame 54
// (4 + 50, 24 + 30, 19 + 35), which is 1.2 s after the start.
void GameEndScreen::PlayLoseCard() {
    HideVersusStuff();
    if (m_WinLoseCanvasGroup) Card(UiTweens::Fade(*m_WinLoseCanvasGroup, 1, kCardIn), 0);
    if (m_WinLoseText) {
        SetScale(m_WinLoseText, 0.001f);
        CardCurve(UiTweens::ScaleTo(m_WinLoseText->transform(), Flat(1), 50 * F), 4 * F + kCardIn,
                  m_VersusLoseTextCurve);
        Card(UiTweens::Fade(*m_WinLoseText, 1, 8 * F), 4 * F + kCardIn);
    }
    if (auto hint = m_WinLoseHint ? Engine::RectTransform::Of(m_WinLoseHint->gameObject()) : nullptr) {
        hint->SetAnchoredPosition({hint->anchoredPosition().x, -60});
        CardCurve(UiTweens::AnchoredY(*hint, -125, 30 * F), 24 * F + kCardIn, m_VersusLoseHintTextCurve);
        Card(UiTweens::Fade(*m_WinLoseHint, 1, 5 * F), 24 * F + kCardIn);
    }
    if (auto glow = m_WinLoseGlow ? Engine::RectTransform::Of(m_WinLoseGlow->gameObject()) : nullptr) {
        Card(UiTweens::SizeTo(*glow, {100, 100}, F), 14 * F + kCardIn);
        Card(UiTweens::SizeTo(*glow, {1200, 300}, 14 * F), 15 * F + kCardIn);
    }
    if (m_WinLoseIcon) {
        SetScale(m_WinLoseIcon, 1);
        if (auto icon = Engine::RectTransform::Of(m_WinLoseIcon->gameObject())) {
            icon->SetAnchoredPosition({icon->anchoredPosition().x, 118});
            CardCurve(UiTweens::AnchoredY(*icon, 140, 35 * F), 19 * F + kCardIn, m_VersusLoseIconCurve);
        }
        Card(UiTweens::Fade(*m_WinLoseIcon, 1, 6 * F), 19 * F + kCardIn);
    }
    // The lose card has no white hex.
    if (m_WinLoseHex) {
        SetScale(m_WinLoseHex, 0.48f);
        Card(UiTweens::ScaleTo(m_WinLoseHex->transform(), Flat(1.35f), 26 * F), kCardIn);
        // The coloured hex fades by the white hex's curve here, so editing that curve changes both
        // cards.
        CardCurve(UiTweens::Fade(*m_WinLoseHex, 1, 26 * F), kCardIn, m_VersusWhiteHexCurve);
    }
}

// The flag keeps a repeated call from adding the handler twice, which would call StartFade twice
// per event.
void GameEndScreen::ConnectEvents() {
    if (m_EventsConnected || !m_EndController) return;
    m_EndController->FadeInSeamlessLoading.Add(this, &GameEndScreen::StartFade);
    m_EventsConnected = true;
}

void GameEndScreen::DisconnectEvents() {
    if (m_EventsConnected && m_EndController)
        m_EndController->FadeInSeamlessLoading.Remove(this, &GameEndScreen::StartFade);
    m_EventsConnected = false;
}

// Only passes the wish on; the fade itself begins when the controller raises its event.
void GameEndScreen::OnSkipButtonClicked() {
    if (m_EndController) m_EndController->SkipRequested();
}

void GameEndScreen::StartFade() {
    // The exchange sets the flag and tests its old value in one step, so later calls return here
    // and the menu is not loaded twice.
    if (std::exchange(m_Fading, true)) return;
    // With no background to fade, the screen leaves at once instead of getting stuck.
    if (!m_BackgroundCanvasGroup) return LeaveForMenu();
    m_Tween =
        Engine::UiTweens::Fade(*m_BackgroundCanvasGroup, 1, kBackgroundFadeSeconds).SetUpdate(true).OnComplete([this] {
            LeaveForMenu();
        });
}

// The end effects are stopped and the overlay requested before the waiting task starts, as that
// task reads the overlay's state.
void GameEndScreen::LeaveForMenu() {
    Engine::Log::Info("GameEndScreen seamless loading in \"Game End Screen\" shown");
    if (m_EndController && m_EffectManager) m_EndController->StopGameEndEffects(m_EffectManager);
    if (m_GuiModule && m_SeamlessLoadingOverlay)
        m_GuiModule->ShowOverlay(m_SeamlessLoadingOverlay.As<Tarnwick::Core::GUIOverlay>());
    SwapScenesOnceCovered().Forget();
}

// Checks the overlay once a frame and swaps the scenes when it is no longer busy, so the change
// happens behind the cover. With no overlay the loop is skipped.
Engine::Task<> GameEndScreen::SwapScenesOnceCovered() {
    while (m_SeamlessLoadingOverlay && m_SeamlessLoadingOverlay->isBusy()) co_await Engine::Wait::NextFrame();
    Engine::Log::Info("GameEndScreen seamless loading in \"Seamless Loading Overlay\" shown");
    if (m_EndController) m_EndController->DestroysGameSceneAndLoadsMenuScene();
}

// Removes the handlers bound to this screen and kills its tweens, among them the background fade,
// whose completion calls back into this object.
void GameEndScreen::OnDestroy() {
    GUIScreen::OnDestroy();
    if (m_SkipButton) m_SkipButton->onClick.Remove(this, &GameEndScreen::OnSkipButtonClicked);
    DisconnectEvents();
    m_Tween.Kill();
    m_ArenaTween.Kill();
    StopCard();
}

}  // namespace Kelvo
