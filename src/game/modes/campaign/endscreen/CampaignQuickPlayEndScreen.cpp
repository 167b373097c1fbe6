/*
 * Shows what a batch of quick wins brought and lets the player start the next batch from the same
 * screen. Initialize reads the campaign manager's last rewards, fills the grids and the bar and
 * hides the parts that Present fades in. A press on a quick-play button passes the checks in
 * OnQuickPlayClicked, and the event that follows leads through OnQuickPlay back to Initialize. The
 * rewards are claimed at whichever comes first: the end of the reward part, the next quick-play
 * press, continue or disabling.
 */
#include "game/modes/campaign/endscreen/CampaignQuickPlayEndScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/dialog/CampaignWindows.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"
#include "game/modes/campaign/quickplay/CampaignQuickPlayButton.h"
#include "game/modes/campaign/quickplay/CampaignQuickPlayGui.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

KELVO_REGISTER(CampaignQuickPlayEndScreen);

void CampaignQuickPlayEndScreen::Describe(Engine::Type<CampaignQuickPlayEndScreen>& type) {
    type.Name("Kelvo::CampaignQuickPlayEndScreen")
        .Base<CampaignEndScreenBase>()
        .Field("m_PossibleRewardsCanvasGroup", &CampaignQuickPlayEndScreen::m_PossibleRewardsCanvasGroup)
        .Field("m_PooledGrid", &CampaignQuickPlayEndScreen::m_PooledGrid)
        .Field("m_OneButtonPart", &CampaignQuickPlayEndScreen::m_OneButtonPart)
        .Field("m_OtherButtonPart", &CampaignQuickPlayEndScreen::m_OtherButtonPart)
        .Field("m_QuickWinTitle", &CampaignQuickPlayEndScreen::m_QuickWinTitle)
        .Field("m_QuickWinHint", &CampaignQuickPlayEndScreen::m_QuickWinHint)
        .Field("m_AdButton", &CampaignQuickPlayEndScreen::m_AdButton)
        .Field("m_AdText", &CampaignQuickPlayEndScreen::m_AdText)
        .Field("m_WatchAdIcon", &CampaignQuickPlayEndScreen::m_WatchAdIcon)
        .Field("m_QuickPlayButtons", &CampaignQuickPlayEndScreen::m_QuickPlayButtons);
}

// Each of these services may be absent, and its step then drops out: without an energy manager or
// a wallet that cost is not checked, and without a VIP manager the quick-play buttons are placed
// but not filled.
void CampaignQuickPlayEndScreen::Construct(Engine::Optional<Engine::Ref<EnergyManager>> energyManager,
                                           Engine::Optional<Engine::Ref<Wallet>> wallet,
                                           Engine::Optional<Engine::Ref<VipManager>> vipManager,
                                           Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> guiMenu,
                                           Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                           Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                                           Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevel) {
    m_OutOfVipLevel = std::move(outOfVipLevel.value);
    m_EnergyManager = std::move(energyManager.value);
    m_Wallet = std::move(wallet.value);
    m_VipManager = std::move(vipManager.value);
    m_GuiMenu = std::move(guiMenu.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_NotificationManager = std::move(notificationManager.value);
}

void CampaignQuickPlayEndScreen::FirstInitialize() {
    CampaignEndScreenBase::FirstInitialize();
    if (m_ButtonsConnected) return;
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &CampaignQuickPlayEndScreen::OnContinueClicked);
    // The windows the bar opens read what every window base has received by now.
    m_Windows = Engine::New<CampaignWindows>(m_GuiMenu, m_GuiModule, localization, m_DialogCache, m_ConfirmDialog,
                                             m_EnergyManager, m_NotificationManager);
    if (m_AdButton) m_AdButton->onClick.Add(this, &CampaignQuickPlayEndScreen::OnAdClicked);
    // The number is read at the click, not here, because SetUpQuickPlayButtons gives the buttons
    // other counts when the difficulty changes. Indices start at 0, so i == 2 marks the third
    // button, the one VIP can lock.
    for (size_t i = 0; i < m_QuickPlayButtons.size(); ++i)
        if (m_QuickPlayButtons[i] && m_QuickPlayButtons[i]->button())
            m_QuickPlayButtons[i]->button()->onClick.Add(this, [this, i] {
                if (m_QuickPlayButtons[i]) OnQuickPlayClicked(m_QuickPlayButtons[i]->number(), i == 2);
            });
    m_ButtonsConnected = true;
    // Subscribed here and not in ConnectEvents, so the event can also arrive while the screen is
    // inactive; OnQuickPlay filters that case.
    lifeTimeDisposables().Add(
        m_EventAggregator->Subscribe<CampaignQuickPlayEvent>(this, &CampaignQuickPlayEndScreen::OnQuickPlay));
}

void CampaignQuickPlayEndScreen::Initialize() {
    CampaignEndScreenBase::Initialize();
    // Stays false when no mission is found, and turns true only after everything is filled and
    // hidden.
    m_ReadyForStart = false;
    if (!LoadPlayedMission("CampaignQuickPlayEndScreen: no campaign mission has been quick-played")) return;
    m_WinAnimation = true;
    m_StopMenuSoundForResult = true;
    ShowHeader(WorldName(), m_CurrentCampaign->missionName(), true, m_Difficulty == Difficulty::Hard);

    m_Rewards.clear();
    for (const auto& reward : m_CampaignManager->lastCampaignRewards())
        if (GameRewardParsing::IsEndScreenReward(reward)) m_Rewards.push_back(reward);
    // Sorting comes before the grid is filled, as the tiles follow this order, and m_Rewards must
    // be complete before FillPossibleRewards hands it to the cards.
    GameRewardParsing::Sort(m_Rewards, &GameRewardParsing::SortRewards);
    FillRewardGrid(m_Rewards);
    FillPossibleRewards();
    InitializeBottomBar();
    // Comes after the fills because it hides the reward tiles, which have to exist by then.
    HideForPresentation();
    m_ReadyForStart = true;
}

// The cards receive the address of m_Rewards, not a copy, so the list has to remain a member that
// outlives the call. The grid is emptied first because Initialize runs again for each new batch on
// the same screen.
void CampaignQuickPlayEndScreen::FillPossibleRewards() {
    m_PossibleRewards =
        m_Difficulty == Difficulty::Hard ? m_CurrentCampaign->hardRewards() : m_CurrentCampaign->rewards();
    if (!m_PooledGrid) return;
    m_PooledGrid->MakeEmpty();
    // Each card also shows how much of it the wins just brought.
    FillRewardCells<RewardCardGui>(
        *m_PooledGrid, m_GuiPool, nullptr, m_PossibleRewards,
        [this](RewardCardGui& card, const Engine::Ref<GameReward>& reward) { card.Initialize(reward, &m_Rewards); });
}

void CampaignQuickPlayEndScreen::InitializeBottomBar() {
    // Reset and ad events can call this before a mission has been loaded.
    if (!m_CurrentCampaign) return;
    const bool noPlaysLeft = ShowHardPlaysLeft();
    // Exactly one of the two parts is shown. With no plays left the quick-play buttons are not set
    // up; a reset calls this method again and they are filled then.
    if (m_OneButtonPart) m_OneButtonPart->SetActive(noPlaysLeft);
    if (m_OtherButtonPart) m_OtherButtonPart->SetActive(!noPlaysLeft);
    if (!noPlaysLeft) SetUpQuickPlayButtons();
}

bool CampaignQuickPlayEndScreen::adOffered() const {
    // Hard never offers the ad, whatever the advertisement and campaign managers report.
    return m_Difficulty == Difficulty::Normal && m_AdvertisementManager && m_AdvertisementManager->isAdAvailable() &&
           m_CampaignManager && m_CampaignManager->showNormalQuickWinForAd();
}

void CampaignQuickPlayEndScreen::SetUpQuickPlayButtons() {
    const bool hard = m_Difficulty == Difficulty::Hard;
    // With an ad offered the title goes from y 606 to 680, the first two buttons from 444 and 265
    // to 390 and 238, and the ad button is shown instead of the hint.
    const BarLayout layout = BarLayoutFor(adOffered());
    auto placeY = [](Engine::RectTransform* rect, float y) {
        if (rect) rect->SetAnchoredPosition(Engine::Vector2(rect->anchoredPosition().x, y));
    };
    if (m_QuickWinTitle) placeY(&m_QuickWinTitle->rectTransform(), layout.titleY);
    if (m_QuickWinHint) m_QuickWinHint->gameObject().SetActive(layout.hintShown);
    if (m_AdButton) m_AdButton->gameObject().SetActive(!layout.hintShown);
    const float buttonY[] = {layout.button0Y, layout.button1Y};
    // The bound of 2 matches the two entries of buttonY; a third button keeps its place in both
    // layouts.
    for (size_t i = 0; i < m_QuickPlayButtons.size() && i < 2; ++i)
        if (m_QuickPlayButtons[i]) placeY(m_QuickPlayButtons[i]->rectTransform().get(), buttonY[i]);
    // A manager that grants 3 wins gives "x3". Without a manager the text is "x0", but the ad
    // button is hidden then.
    const int32_t adWins = m_AdvertisementManager ? m_AdvertisementManager->normalCampaignQuickWinAdWins() : 0;
    if (m_AdText) m_AdText->SetText("x" + Tarnwick::Core::NumberFormatting::Format(adWins));

    if (!m_VipManager || !m_CampaignManager) return;
    const auto& vip = m_VipManager->data();
    const std::string level = Tarnwick::Core::NumberFormatting::Format(vip->VipLockedLevelForButton(hard));
    const std::string vipText = localization ? localization->LocalizeFormat("ID_VipX", {level}) : level;
    const int32_t energyCost = hard ? m_CurrentCampaign->hardModeEnergyCost() : m_CurrentCampaign->energyCost();
    // The daily limit concerns Hard only, so Normal passes -1 in place of a count.
    const int32_t remainingWins = hard ? m_CurrentCampaign->remainingHardCampaigns() : -1;
    const int32_t winCost =
        hard ? m_CampaignManager->hardDifficultyQuickWinCost() : m_CampaignManager->normalDifficultyQuickWinCost();
    const auto wins = CampaignQuickPlayGui::WinsOf(m_Difficulty);
    // Stops at the shorter of the two lists. Only index 2 can be locked; the VIP text goes to each
    // button all the same.
    for (size_t i = 0; i < m_QuickPlayButtons.size() && i < wins.size(); ++i)
        if (m_QuickPlayButtons[i])
            m_QuickPlayButtons[i]->Initialize(wins[i], energyCost, remainingWins,
                                              i == 2 && vip->IsCampaignQuickPlayThirdButtonLocked(hard), vipText,
                                              winCost, false);
}

void CampaignQuickPlayEndScreen::OnQuickPlayClicked(int32_t wins, bool thirdButton) {
    if (!m_CurrentCampaign || !m_CampaignManager) return;
    // Claimed before any check, so the wins on show are settled even when the press ends in a
    // dialog, and before a new batch takes their place as the last rewards.
    m_CampaignManager->ClaimLastCampaignRewardsLocal();
    const bool hard = m_Difficulty == Difficulty::Hard;
    // A locked button still reacts to a press and explains the VIP level it needs. This test comes
    // first, so the player is not sent to the reset, energy or ticket dialogs for a button that is
    // locked anyway.
    if (thirdButton && m_VipManager && m_VipManager->data()->IsCampaignQuickPlayThirdButtonLocked(hard)) {
        if (m_OutOfVipLevel) m_OutOfVipLevel->ShowQuickPlayButtonLocked(hard);
        return;
    }
    // The whole batch must fit: with 2 plays left, 3 wins give -1 and open the reset dialog, while
    // with 3 left they give 0 and go on.
    if (hard && m_CurrentCampaign->hasHardLimit() && m_CurrentCampaign->remainingHardCampaigns() - wins < 0) {
        OnResetClicked();
        return;
    }
    // Energy is asked for the batch at once: 5 wins at 6 energy each need 30, and with less none
    // of them is played.
    const int32_t energy = wins * (hard ? m_CurrentCampaign->hardModeEnergyCost() : m_CurrentCampaign->energyCost());
    if (m_EnergyManager && !m_EnergyManager->data()->CanEnterCampaignMission(energy)) {
        if (m_Windows) m_Windows->ShowNotEnoughEnergy(energy);
        return;
    }
    const int32_t tickets = wins * (hard ? m_CampaignManager->hardDifficultyQuickWinCost()
                                         : m_CampaignManager->normalDifficultyQuickWinCost());
    if (m_Wallet && !m_Wallet->data()->HasEnoughCurrency(CurrencyType::QuickWinTicket, tickets)) {
        // The shortfall is stored before the window opens; m_Windows was built with this same
        // dialog cache.
        if (m_DialogCache)
            m_DialogCache->SetNotEnoughCurrency(
                m_Wallet->data()->CreateNotEnoughCurrency(CurrencyType::QuickWinTicket, tickets));
        if (m_Windows) m_Windows->ShowFindCurrency();
        return;
    }
    // Takes the old rewards out of sight before the play starts, rather than leaving them until
    // OnQuickPlay rebuilds the screen.
    HideForPresentation();
    // The campaign's quick play announces itself, and this screen presents the new wins from the start.
    m_CampaignManager->QuickPlayMission(m_CurrentCampaign, wins, false);
}

void CampaignQuickPlayEndScreen::OnAdClicked() {
    // Costs are not checked here as they are in OnQuickPlayClicked; the whole request goes to the
    // campaign manager.
    if (m_CurrentCampaign && m_CampaignManager)
        m_CampaignManager->WatchAdForQuickWin("Campaign_Normal_Mission_Quickwin", m_CurrentCampaign);
}

void CampaignQuickPlayEndScreen::HideForPresentation() {
    CampaignEndScreenBase::HideForPresentation();
    if (m_PossibleRewardsCanvasGroup) m_PossibleRewardsCanvasGroup->SetAlpha(0);
    HideRewardTiles();
}

void CampaignQuickPlayEndScreen::Present() {
    const float d = m_Dur;
    m_IsAnimating = true;
    // A quick win needs all the stars, so every star lights, and the playing menu sound gives way to the victory.
    PlayStars(true, static_cast<int>(m_Stars.size()), true);
    FadeIn(m_RewardsCanvasGroup, kRewardsAt, kRewardsFade);
    // The tile count decides when the reward part ends, so the tiles have to be animated before
    // the callback below is scheduled.
    const int tiles = AnimateRewardTiles();
    After(RewardsEnd(tiles, d), [this] {
        if (m_CampaignManager) m_CampaignManager->ClaimLastCampaignRewardsLocal();
        if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetBlocksRaycasts(true);
        // Marks the end of the reward part alone; the fade of the possible rewards below runs on
        // its own timing and does not affect isAnimating.
        m_IsAnimating = false;
    });
    FadeIn(m_PossibleRewardsCanvasGroup, kHeroesAt, kHeroesFade);
}

// Puts the screen in its finished state from any point of the animation: groups visible, tiles
// reset and touches on the rewards allowed, which the callback in Present would otherwise have
// done. It does not claim the rewards; OnDisable does that before calling it.
void CampaignQuickPlayEndScreen::StopPresentation() {
    CampaignEndScreenBase::StopPresentation();
    m_IsAnimating = false;
    if (m_PossibleRewardsCanvasGroup) m_PossibleRewardsCanvasGroup->SetAlpha(1);
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetBlocksRaycasts(true);
    ResetRewardTiles();
}

void CampaignQuickPlayEndScreen::OnQuickPlay(const Engine::Ref<CampaignQuickPlayEvent>& /*event*/) {
    // An inactive screen needs no refresh, as Initialize reads the last rewards anew when it runs.
    if (!gameObject().activeInHierarchy()) return;
    // Ends the presentation of the earlier batch first, because it makes everything visible and
    // Initialize then hides it again for the new one.
    StopPresentation();
    Initialize();
}

void CampaignQuickPlayEndScreen::OnContinueClicked() {
    if (m_CampaignManager) m_CampaignManager->ClaimLastCampaignRewardsLocal();
    // The campaign screen is the fallback when there is no card search to return to. The event is
    // published after either way out.
    if (!ReturnToCardSearch() && m_Menu) m_Menu->ShowScreenNamed("Kelvo::CampaignScreen");
    if (m_EventAggregator)
        m_EventAggregator->Publish(Engine::New<QuickPlayEndContinueClickedEvent>(Engine::Ref<Engine::Object>(this)));
}

void CampaignQuickPlayEndScreen::TutorialClickContinue() {
    // Raises the button's own event, so a tutorial click runs the same handlers as a press by the
    // player.
    if (m_ContinueButton) m_ContinueButton->onClick.Raise();
}

void CampaignQuickPlayEndScreen::OnDisable() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    CampaignEndScreenBase::OnDisable();
}

void CampaignQuickPlayEndScreen::OnDestroy() {
    CampaignEndScreenBase::OnDestroy();
    // Without a completed FirstInitialize no handler was added, so there is nothing to remove.
    if (!m_ButtonsConnected) return;
    if (m_ContinueButton) m_ContinueButton->onClick.Remove(this, &CampaignQuickPlayEndScreen::OnContinueClicked);
    if (m_AdButton) m_AdButton->onClick.RemoveAll(this);
    // The handlers are lambdas with no member pointer to name in Remove, so they are removed by
    // owner. They capture this and must not outlive the screen.
    for (const auto& button : m_QuickPlayButtons)
        if (button && button->button()) button->button()->onClick.RemoveAll(this);
}

}  // namespace Kelvo
