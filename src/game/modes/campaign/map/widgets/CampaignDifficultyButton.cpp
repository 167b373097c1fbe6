/*
 * Runs the switch between Normal and Hard on the campaign screen. Initialize paints a given
 * difficulty, at once or with tweens, and subscribes to the campaign manager's lock event, which
 * refreshes the padlock and the notification marks. A click either opens the locked dialog or
 * flips the stored difficulty and passes it to the manager; it repaints nothing itself, which is
 * left to Initialize. FirstInitialize pairs with BeforeDestroy for the click handler, and
 * Initialize with BeforeHide for the lock event and the tweens.
 */
#include "game/modes/campaign/map/widgets/CampaignDifficultyButton.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(CampaignDifficultyButton);

namespace {
using GameMode = GameModesGui::GameMode;

// Reads the current colour through the getter, so a change made halfway through another one goes
// on from the colour on screen.
Engine::Tween ColorTo(const Engine::Ref<Engine::Graphic>& graphic, Engine::Color color, float seconds) {
    if (!graphic) return {};
    return Engine::Tween::To(
        graphic.get(), [graphic] { return graphic->color(); },
        [graphic](Engine::Color value) { graphic->SetColor(value); }, color, seconds);
}
void SetColor(const Engine::Ref<Engine::Graphic>& graphic, Engine::Color color) {
    if (graphic) graphic->SetColor(color);
}
template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
}  // namespace

void CampaignDifficultyButton::Describe(Engine::Type<CampaignDifficultyButton>& type) {
    type.Name("Kelvo::CampaignDifficultyButton")
        .Base<Engine::Component>()
        .Field("m_Button", &CampaignDifficultyButton::m_Button)
        .Field("m_Border", &CampaignDifficultyButton::m_Border)
        .Field("m_NormalText", &CampaignDifficultyButton::m_NormalText)
        .Field("m_NotificationNormalMode", &CampaignDifficultyButton::m_NotificationNormalMode)
        .Field("m_HardText", &CampaignDifficultyButton::m_HardText)
        .Field("m_HardLock", &CampaignDifficultyButton::m_HardLock)
        .Field("m_NotificationHardMode", &CampaignDifficultyButton::m_NotificationHardMode)
        .Field("m_SwitchToHardDifficultySound", &CampaignDifficultyButton::m_SwitchToHardDifficultySound);
}

// The campaign manager is the one service not wrapped in Optional. The others may be empty, and
// the methods that use them test for that.
void CampaignDifficultyButton::Construct(Engine::Ref<CampaignManager> campaignManager,
                                         Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                         Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_CampaignManager = std::move(campaignManager);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_SoundsManager = std::move(soundsManager.value);
    m_GuiModule = std::move(guiModule.value);
    m_SelectCampaignManager = std::move(selectCampaignManager.value);
    // The menu itself is not kept. The dialog stays a reference that is resolved with Value at the
    // click.
    if (menu.value) m_GameModeLockedDialog = menu.value->Reference<GameModeLockedDialog>();
}

Engine::Ref<Engine::RectTransform> CampaignDifficultyButton::rectTransform() const {
    return GetComponent<Engine::RectTransform>();
}

void CampaignDifficultyButton::FirstInitialize() {
    // The flag keeps a repeated call from adding the handler twice, which would flip the
    // difficulty back within one click.
    if (m_Button && !m_ClickConnected) {
        m_Button->onClick.Add(this, &CampaignDifficultyButton::OnDifficultyClicked);
        m_ClickConnected = true;
    }
}

void CampaignDifficultyButton::StopTweens() {
    for (auto& tween : std::exchange(m_TweenList, {})) tween.Kill();
}

// Can be called again for every change of difficulty: it drops the tweens still running, so an old
// target colour cannot overwrite the new one. dur matters only when animate is set.
void CampaignDifficultyButton::Initialize(Difficulty newDifficulty, bool animate, float dur) {
    StopTweens();
    m_Difficulty = newDifficulty;
    const bool hard = newDifficulty == Difficulty::Hard;
    const Engine::Color normalColor = hard ? KelvoColors::grayDifficulty() : KelvoColors::azure();
    const Engine::Color hardColor = hard ? KelvoColors::pink() : KelvoColors::grayDifficulty();
    // The frame sits at plus kFrameY for Normal and at minus kFrameY for Hard; its x is left as it
    // is.
    const float frameY = hard ? -kFrameY : kFrameY;
    const auto frame =
        m_Border ? m_Border->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    if (animate) {
        m_TweenList.push_back(ColorTo(m_NormalText, normalColor, dur));
        m_TweenList.push_back(ColorTo(m_HardText, hardColor, dur));
        if (m_Border) {
            // The frame fades out, jumps while invisible, and fades back in on the chosen side.
            auto border = m_Border;
            // Two yoyo loops of half the duration: with a dur of 0.4 the frame fades out for 0.2
            // seconds and back in for 0.2, ending together with the text colours. The step
            // callback fires after both loops; the first moves the frame at alpha 0, and the
            // second sets the same place again.
            m_TweenList.push_back(Engine::Tween::To(
                                      this, [border] { return border->alpha(); },
                                      [border](float alpha) { border->SetAlpha(alpha); }, 0.f, dur * 0.5f)
                                      .SetLoops(2, Engine::LoopType::Yoyo)
                                      .OnStepComplete([frame, frameY] {
                                          if (frame) frame->SetAnchoredPosition({frame->anchoredPosition().x, frameY});
                                      }));
        }
    } else {
        SetColor(m_NormalText, normalColor);
        SetColor(m_HardText, hardColor);
        // A fade killed above may have left the frame partly transparent, so its alpha is restored
        // along with the position.
        if (m_Border) m_Border->SetAlpha(1);
        if (frame) frame->SetAnchoredPosition({frame->anchoredPosition().x, frameY});
    }
    if (m_CampaignManager) {
        // Removing before adding leaves one subscription however many times Initialize runs.
        m_CampaignManager->UpdateCampaignScreenHardLockGui.Remove(this, &CampaignDifficultyButton::SetHardDifficulty);
        m_CampaignManager->UpdateCampaignScreenHardLockGui.Add(this, &CampaignDifficultyButton::SetHardDifficulty);
        m_HardLockSubscribed = true;
    }
}

// Despite its name this changes no difficulty. It is the handler of the lock event and brings the
// padlock and the marks up to date; without an unlock manager the padlock is hidden.
void CampaignDifficultyButton::SetHardDifficulty() {
    Show(m_HardLock, m_GameModesUnlockManager && m_GameModesUnlockManager->isHardModeLocked());
    SetNotifications();
}

bool CampaignDifficultyButton::hardLockShown() const { return m_HardLock && m_HardLock->gameObject().activeSelf(); }

// One district with a crate notification is enough to light the mark of that difficulty. The Hard
// mark also lights for the unlock notice of Hard mode itself. With neither manager present both
// marks are hidden.
void CampaignDifficultyButton::SetNotifications() {
    bool normal = false, hard = false;
    if (m_SelectCampaignManager)
        for (const auto& district : m_SelectCampaignManager->districts()) {
            if (!district) continue;
            // The flag is tested first, so once a district has set it the remaining ones are not
            // asked for this difficulty.
            normal = normal || district->HasCrateNotification(Difficulty::Normal);
            hard = hard || district->HasCrateNotification(Difficulty::Hard);
        }
    if (m_GameModesUnlockManager && m_GameModesUnlockManager->data())
        hard = hard || m_GameModesUnlockManager->data()->IsScreenUnlockNotification(GameMode::HardMode);
    Show(m_NotificationNormalMode, normal);
    Show(m_NotificationHardMode, hard);
}

// Only the way from Normal to Hard can be refused, and only that way has a sound; going back to
// Normal always passes.
void CampaignDifficultyButton::OnDifficultyClicked() {
    if (!m_CampaignManager) return;
    if (m_Difficulty == Difficulty::Normal && m_GameModesUnlockManager &&
        m_GameModesUnlockManager->isHardModeLocked()) {
        // The requested mode is stored before the dialog is shown, so it is already there when the
        // dialog opens.
        m_GameModesUnlockManager->requestedGameMode = GameMode::HardMode;
        m_GameModesUnlockManager->overrideLocalizations = false;
        const auto dialog =
            m_GameModeLockedDialog ? m_GameModeLockedDialog->Value() : Engine::Ref<GameModeLockedDialog>();
        if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog);
        // Returns even when no dialog could be shown, so a locked Hard mode is never selected
        // here.
        return;
    }
    if (m_Difficulty == Difficulty::Normal && m_SoundsManager && m_SwitchToHardDifficultySound)
        m_SoundsManager->PlayMenuSound(m_SwitchToHardDifficultySound);
    // Stored before the manager is told, so anything SetDifficulty calls back into finds the new
    // value here.
    m_Difficulty = m_Difficulty == Difficulty::Normal ? Difficulty::Hard : Difficulty::Normal;
    m_CampaignManager->SetDifficulty(m_Difficulty);
}

// Undoes what Initialize set up. The click handler stays connected, so showing the button again
// takes another Initialize but no FirstInitialize.
void CampaignDifficultyButton::BeforeHide() {
    StopTweens();
    if (m_HardLockSubscribed && m_CampaignManager)
        m_CampaignManager->UpdateCampaignScreenHardLockGui.Remove(this, &CampaignDifficultyButton::SetHardDifficulty);
    m_HardLockSubscribed = false;
}

// The handler was added with this object's raw pointer, so it has to go before the object does.
// The flag makes a second call do nothing.
void CampaignDifficultyButton::BeforeDestroy() {
    if (m_ClickConnected && m_Button) m_Button->onClick.Remove(this, &CampaignDifficultyButton::OnDifficultyClicked);
    m_ClickConnected = false;
}

}  // namespace Kelvo
