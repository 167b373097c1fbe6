#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "engine/tween/RealTimeTweens.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/menu/badges/BackButtonBadge.h"
#include "game/menu/rewards/RewardDetails.h"
#include "game/modes/campaign/dialog/TeamPowerCountUp.h"
#include "game/modes/campaign/heroselect/TeamSlotChoice.h"
#include "game/modes/versus/gui/MultiplayerDogTagGui.h"
#include "game/modes/versus/gui/VersusRewardCard.h"
#include "game/modes/zones/gui/ZoneHeroOffer.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class AssetsLoader;
class GUIMenu;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::PVP {
class MultiplayerRequirementGui;
class PlayerVsPlayerManager;
class VersusStore;
}  // namespace Kelvo::PVP

namespace Kelvo::Offers {
class OffersManager;
}  // namespace Kelvo::Offers

namespace Kelvo {

class BoostedElementMultiplayerRecordGui;
class GameModesScreen;
class GameModesUnlockManager;
class GuiNotificationManager;
class Hero;
class HeroManager;
class DialogCache;
class MultiplayerInfoDialog;
class MultiplayerLeaderBoardDialog;
class MultiplayerRankDialog;
class MultiplayerHeroGui;
class MultiplayerHeroSelectOverlayGUI;
class MultiplayerLoadingOverlay;
class OffersGuiManager;
class SettingsManager;
class StoreDialog;

/// The versus lobby: the day's map and boosted elements, the time to the versus reset, the team of three (the
/// leader first) with its power and dog tags, what a victory and a defeat pay, the token pool, the ranked switch,
/// play, which starts the search for an opponent, and the versus store. When no hero can lead the day's line-up, a
/// running pack of a locked hero who could is offered beside the team.
/// The first visit after versus opened explains the mode.
class MultiplayerScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<MultiplayerScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<SettingsManager>> settingsManager,
                   Engine::Optional<Engine::Ref<MultiplayerLoadingOverlay>> loadingOverlay,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<PVP::VersusStore>> store,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager = {},
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader = {},
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications = {});

    /// The three slots in order, an empty slot giving none.
    std::vector<Engine::Ref<Hero>> equippedHeroes() const { return m_Heroes; }
    bool isAllSlotsFilled() const;
    /// The pool's count as the lobby writes it: bare when a victory fits, amber when only a defeat does, red
    /// below that.
    static std::string PoolCountText(int32_t remaining, int32_t victory, int32_t defeat);
    /// The team is the best one: as many heroes set as the best team has places (an empty leader's counted), each
    /// of them in it.
    static bool IsAutoFillHeroes(const std::vector<Engine::Ref<Hero>>& equipped,
                                 const std::vector<Engine::Ref<Hero>>& best);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnBack() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnCloseClicked();
    void OnInfoClicked();
    void OnLeaderboardsClicked();
    void OnRanksClicked();
    void OnStoreClicked();
    void OnPlayClicked();
    /// Every versus map and every hero's match and big pictures, downloaded before a search may start; false when
    /// the player declined or the download failed.
    Engine::Task<bool> PreDownloadGuiAssets();
    Engine::Task<> Play();
    void OnRankedModeToggle();
    void OnAutoFillClicked();
    /// Versus data began or ended loading: the whole screen is drawn again.
    void OnLoadingStateChanged();
    /// Both token buttons explain the token a victory pays.
    void OnRewardClicked();
    /// The strongest team that can play: the day's leader first, then the two strongest others.
    std::vector<Engine::Ref<Hero>> BestTeam() const;
    /// A list cut or filled with empty places to the team's three.
    static std::vector<Engine::Ref<Hero>> TeamOf(std::vector<Engine::Ref<Hero>> heroes);
    /// The best team again, told to the offers, so that a day without a leader can fire the pack of one.
    void UpdateAutofillHeroes();
    void UpdateHeroOffer();
    void FillHeroes();
    void OpenOverlay(size_t slot);
    /// Each card of the hero selection shows its hero's dog tags, and whether it rests.
    void SelectHero(const Engine::Ref<Hero>& hero, bool selected);
    std::vector<Engine::Ref<Hero>> AutoFillHeroes();
    /// A hero may take the slot being chosen: it can play, and a leader carries the day's weapon kind.
    bool IsHeroOk(const Hero& hero) const;
    /// Redraws the team; the boosted rows of the selected hero's element flash, of every boosted hero's when none
    /// is given.
    void ShowHeroes(const Engine::Ref<Hero>& selectedHero = {});
    /// Draws slot `i`'s hero and adds its power against the day's enemies; true when the slot's hero is the
    /// selected one and boosted.
    bool ShowSlot(size_t i, const Engine::Ref<Hero>& selectedHero, int32_t& power, int32_t& bonusPower);
    /// The boosted rows of an element flash once the team has been drawn.
    void AnimateBoost(ElementType element);
    void SetTokenPoolRewards();
    void CreateTokenPoolRewards();
    /// The ranked switch and the play button in the look of the chosen mode; animated, each part slides or
    /// fades there.
    void InitializeAutoLaunchButton(bool animate);
    /// The trophy's size and the knob's side.
    void MoveSwitch(bool ranked, bool animate);
    void ShowBestTeamMark();
    void ShowInfoAtFirstVisit();
    void ShowRewards();
    void UpdatePlayButton();
    void ShowTimers(bool force);
    bool isRanked() const;
    std::string Format(const char* id, const std::string& value) const;

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::GameObject> m_MenuNotification;
    // The lobby has no badge of its own: the close button's tells of anything waiting elsewhere in the menu.
    BackButtonBadge m_BackBadge{typeid(MultiplayerScreen)};
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_StoreButton;
    Engine::Ref<Engine::Button> m_LeaderboardButton;
    Engine::Ref<Engine::Button> m_RanksButton;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<Engine::GameObject> m_ActivePart;
    Engine::Ref<Engine::Image> m_MapImage;
    Engine::Ref<Engine::Text> m_MapName;
    std::vector<Engine::Ref<BoostedElementMultiplayerRecordGui>> m_ElementRecords;
    Engine::Ref<PVP::MultiplayerRequirementGui> m_LeaderRequirement;
    std::vector<Engine::Ref<MultiplayerHeroGui>> m_HeroSlots;
    Engine::Ref<Engine::Text> m_TeamPower;
    TeamPowerCountUp m_PowerCountUp;
    Engine::Ref<Engine::Button> m_AutoFillButton;
    Engine::Ref<Engine::GameObject> m_BestTeamPart;
    Engine::Ref<Engine::Button> m_VictoryTokenButton;
    Engine::Ref<Engine::Button> m_DefeatTokenButton;
    Engine::Ref<Engine::GameObject> m_VictoryRectTransform;
    Engine::Ref<Engine::GameObject> m_RankedVictoryRectTransform;
    Engine::Ref<Engine::Text> m_VictoryTokenText;
    /// The unranked part's token amount; the ranked part writes its own.
    Engine::Ref<Engine::Text> m_VictoryTrophyText;
    Engine::Ref<Engine::GameObject> m_DefeatRectTransform;
    VersusRewardCard m_VictoryReward;
    VersusRewardCard m_DefeatReward;
    Engine::Ref<Engine::GameObject> m_RankedDefeatRectTransform;
    Engine::Ref<Engine::Text> m_DefeatTokenText;
    Engine::Ref<Engine::Text> m_DefeatTrophyText;
    Engine::Ref<Engine::Text> m_TokenPoolText;
    Engine::Ref<Engine::Text> m_TokenTimeText;
    Engine::Ref<Engine::GameObject> m_TokenTimeBackground;
    Engine::Ref<Engine::GameObject> m_RankMode;
    Engine::Ref<Engine::Button> m_RankModeButton;
    Engine::Ref<Engine::Image> m_OnOffTrophyIcon;
    Engine::Ref<Engine::Image> m_OnOffTrophyGlow;
    Engine::Ref<Engine::Text> m_RankedText;
    Engine::Ref<Engine::Text> m_OnText;
    Engine::Ref<Engine::Image> m_OnOffSlideImage;
    Engine::RealTimeTweens m_OnOffTweenList;
    Engine::Ref<Engine::GameObject> m_WarningPlayPart;
    Engine::Ref<Engine::Button> m_PlayButton;
    Engine::Ref<Engine::Image> m_PlayButtonBackground;
    Engine::Ref<MultiplayerHeroSelectOverlayGUI> m_HeroSelectOverlay;
    Engine::Ref<Engine::GameObject> m_HeroOfferPart;
    Engine::Ref<Engine::Button> m_HeroOfferButton;
    ZoneHeroOffer m_HeroOffer;

    Engine::Ref<PVP::PlayerVsPlayerManager> m_Versus;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    bool m_Starting = false;
    Engine::Ref<MultiplayerLoadingOverlay> m_LoadingOverlay;
    Engine::Ref<Tarnwick::Core::GUIReference<MultiplayerInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<MultiplayerLeaderBoardDialog>> m_LeaderboardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<MultiplayerRankDialog>> m_RankDialog;
    Engine::Ref<DialogCache> m_DialogCache;
    RewardDetails m_RewardDetails;
    Engine::Ref<PVP::VersusStore> m_Store;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    std::vector<Engine::Ref<Hero>> m_Heroes;
    std::vector<Engine::Ref<Hero>> m_AutofillHeroes;
    TeamSlotChoice m_Choice;
    int64_t m_ShownTime = -2;
    int64_t m_PoolShownTime = -2;
    bool m_IsLoadingMultiplayer = false;
    bool m_Connected = false;
    Engine::Disposable m_LoadingChanges;
};

}  // namespace Kelvo
