/*
 * Declares the panel's state and the calls its owner makes. FirstInitialize is meant to run once,
 * since a second call would add the click handlers again; Initialize runs for each mission or
 * difficulty shown, CleanOnDisable when the panel hides and BeforeDestroy at the end. SetWindows
 * supplies the dialogs in which refusals and results appear. The mission, difficulty and energy
 * cost set by Initialize are what later clicks work on.
 */
#pragma once
#include <array>
#include <cstdint>
#include <vector>
#include "game/menu/tutorial/menu/MenuTutorialQuickWin.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWinHard.h"

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class AdvertisementManager;
class CampaignManager;
class CampaignMission;
class CampaignQuickPlayButton;
class CampaignWindows;
class DialogCache;
class EnergyManager;
class VipManager;
class OutOfVipLevelGuiManager;
class Wallet;

/// The quick-play panel of the mission dialog: wins a mission again at once, for tickets and energy, once it has
/// three stars at the difficulty shown. Closed, it is one button; open, it shows three buttons of wins (and at
/// Normal the ad's free wins) over the dialog's challenges.
class CampaignQuickPlayGui : public Engine::Component {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    // Zero-based, so it is the middle button: 3 wins at Normal, 2 at Hard.
    static constexpr int TUTORIAL_BUTTON_INDEX = 1;
    // Duration shared by all the panel's fades, so that groups crossing over finish together.
    static constexpr float kFade = 0.25f;

    static void Describe(Engine::Type<CampaignQuickPlayGui>& type);
    void Construct(Engine::Ref<Wallet> wallet, Engine::Ref<VipManager> vipManager,
                   Engine::Ref<EnergyManager> energyManager, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWin>> quickWinTutorial = {},
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWinHard>> quickWinHardTutorial = {},
                   Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevel = {});

    /// The wins each of the three buttons buys at a difficulty.
    static std::array<int32_t, 3> WinsOf(Difficulty difficulty) {
        // The position matches the index in m_Buttons, and the third entry is the one a VIP level
        // can lock.
        return difficulty == Difficulty::Hard ? std::array<int32_t, 3>{1, 2, 3} : std::array<int32_t, 3>{1, 3, 10};
    }

    // May be left unset: each use checks for null, and the panel then refuses or plays without
    // opening a dialog.
    void SetWindows(Engine::Ref<CampaignWindows> windows) { m_Windows = std::move(windows); }
    void FirstInitialize();
    void Initialize(Engine::Ref<CampaignMission> campaign, Difficulty difficulty);
    void CleanOnDisable();
    void BeforeDestroy();
    void SetQuickWinTutorial();
    void TutorialClickQuickWin();
    // True from the moment opening starts, before the fade has finished.
    bool isOpen() const { return m_Open; }
    const Engine::Ref<Engine::RectTransform>& tutorialButtonRectTransform() const;
    /// The opened buttons' panel.
    const Engine::Ref<Engine::RectTransform>& buttonsRectTransform() const { return m_ButtonsRectTransform; }

private:
    /// A quick-win lesson's free quick win, when one runs; false when none does.
    bool TutorialQuickPlay(int32_t wins, bool hard);
    void OnAdStateUpdate() { SetAdPart(); }
    void SetAdPart();
    bool showAd() const;
    void Show(bool open);
    void OnOpenClicked();
    void OnCloseClicked();
    void OnAdClicked();
    void OnQuickPlay(int index);
    void KillFades();
    // The two flags are applied when the fade completes, not when it starts.
    void FadeGroup(const Engine::Ref<Engine::CanvasGroup>& group, float to, bool activeAfter, bool interactableAfter);
    int32_t starsShown() const;

    Engine::Ref<Engine::Button> m_OpenButton;
    Engine::Ref<Engine::CanvasGroup> m_OpenCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_ButtonsRectTransform;
    Engine::Ref<Engine::CanvasGroup> m_ButtonsCanvasGroup;
    // Order matters: the index picks the wins, the VIP-locked button and the tutorial button.
    // Entries may be null.
    std::vector<Engine::Ref<CampaignQuickPlayButton>> m_Buttons;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_AdButton;
    Engine::Ref<Engine::Text> m_AdText;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::CanvasGroup> m_ChallengesCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_BoostedCanvasGroup;

    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<OutOfVipLevelGuiManager> m_OutOfVipLevel;
    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<MenuTutorialQuickWin> m_QuickWinTutorial;
    Engine::Ref<MenuTutorialQuickWinHard> m_QuickWinHardTutorial;
    Engine::Ref<CampaignWindows> m_Windows;

    Engine::Ref<CampaignMission> m_Campaign;
    Difficulty m_Difficulty = Difficulty::Normal;
    // Energy for one win at the current difficulty; OnQuickPlay multiplies it by the wins, so 10
    // wins at 6 need 60.
    int32_t m_EnergyCost = 0;
    bool m_ConnectedEvents = false;
    bool m_Open = false;
    // Holds the fades so they can be ended together; completed ones stay listed until the next
    // KillFades.
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
