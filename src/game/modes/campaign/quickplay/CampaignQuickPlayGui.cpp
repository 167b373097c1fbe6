/*
 * Runs the quick-play panel from setup to purchase. Initialize stores the mission and difficulty,
 * prices the buttons and snaps the panel open or closed by the stars earned; the open and close
 * clicks then fade between the two states. A press on a wins button goes through OnQuickPlay,
 * which tests the lesson, VIP lock, daily limit, energy and tickets in that order and stops at the
 * first that applies. Fades share m_TweenList, which is cleared before a new state is set.
 * FirstInitialize and BeforeDestroy pair the click handlers, while Initialize and CleanOnDisable
 * pair the ad event.
 */
#include "game/modes/campaign/quickplay/CampaignQuickPlayGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundEntry.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/dialog/CampaignWindows.h"
#include "game/modes/campaign/quickplay/CampaignQuickPlayButton.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(CampaignQuickPlayGui);

using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;

void CampaignQuickPlayGui::Describe(Engine::Type<CampaignQuickPlayGui>& type) {
    using G = CampaignQuickPlayGui;
    type.Name("Kelvo::CampaignQuickPlayGui")
        .Base<Engine::Component>()
        .Field("m_OpenButton", &G::m_OpenButton)
        .Field("m_OpenCanvasGroup", &G::m_OpenCanvasGroup)
        .Field("m_ButtonsRectTransform", &G::m_ButtonsRectTransform)
        .Field("m_ButtonsCanvasGroup", &G::m_ButtonsCanvasGroup)
        .Field("m_Buttons", &G::m_Buttons)
        .Field("m_CloseButton", &G::m_CloseButton)
        .Field("m_AdButton", &G::m_AdButton)
        .Field("m_AdText", &G::m_AdText)
        .Field("m_WatchAdIcon", &G::m_WatchAdIcon)
        .Field("m_ChallengesCanvasGroup", &G::m_ChallengesCanvasGroup)
        .Field("m_BoostedCanvasGroup", &G::m_BoostedCanvasGroup);
}

// The four plain references are used later without a null check, so they have to be present; the
// optional ones may be null and are tested where they are used.
void CampaignQuickPlayGui::Construct(Engine::Ref<Wallet> wallet, Engine::Ref<VipManager> vipManager,
                                     Engine::Ref<EnergyManager> energyManager,
                                     Engine::Ref<CampaignManager> campaignManager,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                     Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                     Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                                     Engine::Optional<Engine::Ref<MenuTutorialQuickWin>> quickWinTutorial,
                                     Engine::Optional<Engine::Ref<MenuTutorialQuickWinHard>> quickWinHardTutorial,
                                     Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevel) {
    m_OutOfVipLevel = std::move(outOfVipLevel.value);
    m_QuickWinTutorial = std::move(quickWinTutorial.value);
    m_QuickWinHardTutorial = std::move(quickWinHardTutorial.value);
    m_Wallet = std::move(wallet);
    m_VipManager = std::move(vipManager);
    m_EnergyManager = std::move(energyManager);
    m_CampaignManager = std::move(campaignManager);
    m_Localization = localization.value;
    m_DialogCache = dialogCache.value;
    m_AdvertisementManager = advertisementManager.value;
}

// Returns a reference, so the missing-button case needs an empty Ref that outlives the call; the
// static one serves that.
const Engine::Ref<Engine::RectTransform>& CampaignQuickPlayGui::tutorialButtonRectTransform() const {
    static const Engine::Ref<Engine::RectTransform> none;
    if (m_Buttons.size() <= TUTORIAL_BUTTON_INDEX || !m_Buttons[TUTORIAL_BUTTON_INDEX]) return none;
    return m_Buttons[TUTORIAL_BUTTON_INDEX]->rectTransform();
}

void CampaignQuickPlayGui::FirstInitialize() {
    if (m_AdButton) m_AdButton->onClick.Add(this, &CampaignQuickPlayGui::OnAdClicked);
    // The index is captured by value because the handler runs after the loop has ended. The wins
    // are read from the button at click time, so a later Initialize with another difficulty needs
    // no new handlers.
    for (size_t i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i] && m_Buttons[i]->button())
            m_Buttons[i]->button()->onClick.Add(this, [this, i] { OnQuickPlay(static_cast<int>(i)); });
    if (m_OpenButton) m_OpenButton->onClick.Add(this, &CampaignQuickPlayGui::OnOpenClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &CampaignQuickPlayGui::OnCloseClicked);
    if (m_OpenCanvasGroup) m_OpenCanvasGroup->SetInteractable(true);
    if (m_ButtonsCanvasGroup) {
        m_ButtonsCanvasGroup->SetInteractable(false);
        m_ButtonsCanvasGroup->gameObject().SetActive(false);
    }
}

// With no mission this is 0, which OnOpenClicked treats as too few stars.
int32_t CampaignQuickPlayGui::starsShown() const {
    if (!m_Campaign) return 0;
    return m_Difficulty == Difficulty::Hard ? m_Campaign->hardStars() : m_Campaign->normalStars();
}

void CampaignQuickPlayGui::Initialize(Engine::Ref<CampaignMission> campaign, Difficulty difficulty) {
    m_Campaign = std::move(campaign);
    m_Difficulty = difficulty;
    // Without a mission the panel keeps its last look, and the null m_Campaign makes later clicks
    // on the wins and ad buttons do nothing.
    if (!m_Campaign) return;
    const bool hard = difficulty == Difficulty::Hard;
    m_EnergyCost = hard ? m_Campaign->hardModeEnergyCost() : m_Campaign->energyCost();
    const int32_t stars = starsShown();
    // Normal has no daily limit: -1 falls under IsAvailable's below-1 rule, so no button is
    // blanked.
    const int32_t remainingWins = hard ? m_Campaign->remainingHardCampaigns() : -1;
    const auto& vip = m_VipManager->data();
    const std::string level = NumberFormatting::Format(vip->VipLockedLevelForButton(hard));
    const std::string vipText = m_Localization ? m_Localization->LocalizeFormat("ID_VipX", {level}) : level;
    SetAdPart();
    SetText(m_AdText, "x" + NumberFormatting::Format(
                                m_AdvertisementManager ? m_AdvertisementManager->normalCampaignQuickWinAdWins() : 0));
    const int32_t winCost =
        hard ? m_CampaignManager->hardDifficultyQuickWinCost() : m_CampaignManager->normalDifficultyQuickWinCost();
    const auto wins = WinsOf(difficulty);
    // Stops at the shorter list, so a layout with fewer buttons still works. Only index 2 can be
    // VIP-locked, the same index OnQuickPlay tests.
    for (size_t i = 0; i < m_Buttons.size() && i < wins.size(); ++i)
        if (m_Buttons[i])
            m_Buttons[i]->Initialize(wins[i], m_EnergyCost, remainingWins,
                                     i == 2 && vip->IsCampaignQuickPlayThirdButtonLocked(hard), vipText, winCost,
                                     stars == 3);
    Show(stars == 3);
    // Initialize can run again for another difficulty, so the flag lets the ad event be added just
    // once until CleanOnDisable removes it.
    if (m_AdvertisementManager && !std::exchange(m_ConnectedEvents, true))
        m_AdvertisementManager->AdStateUpdate.Add(this, &CampaignQuickPlayGui::OnAdStateUpdate);
}

bool CampaignQuickPlayGui::showAd() const {
    return m_Difficulty == Difficulty::Normal && m_AdvertisementManager && m_AdvertisementManager->isAdAvailable() &&
           m_CampaignManager->showNormalQuickWinForAd();
}

// Sizes the panel for the ad button, 752 high with it and 606 without. It also runs on ad state
// changes, so the button can come and go while the panel shows.
void CampaignQuickPlayGui::SetAdPart() {
    const bool ad = showAd();
    if (m_ButtonsRectTransform)
        m_ButtonsRectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, ad ? 752.0f : 606.0f);
    SetActive(m_AdButton, ad);
}

// Has to run before alphas are set directly or new fades begin, since a fade still running would
// go on writing over them.
void CampaignQuickPlayGui::KillFades() {
    for (Engine::Tween& tween : m_TweenList)
        if (tween) tween.Kill();
    m_TweenList.clear();
}

// Sets the end state of a fade in one step. The two groups are opposites, so just one of them is
// active and clickable.
void CampaignQuickPlayGui::Show(bool open) {
    KillFades();
    m_Open = open;
    auto set = [](const Engine::Ref<Engine::CanvasGroup>& group, bool on) {
        if (!group) return;
        group->gameObject().SetActive(on);
        group->SetAlpha(1);
        group->SetInteractable(on);
    };
    set(m_OpenCanvasGroup, !open);
    set(m_ButtonsCanvasGroup, open);
    if (m_ChallengesCanvasGroup) m_ChallengesCanvasGroup->SetAlpha(open ? 0.0f : 1.0f);
    // The boosted elements give way only when the ad button is shown and the panel is taller;
    // otherwise they stay visible while the panel is open.
    if (m_BoostedCanvasGroup) m_BoostedCanvasGroup->SetAlpha(open && showAd() ? 0.0f : 1.0f);
}

// Queues a fade and applies the final state when it completes. The callback holds its own Ref,
// which keeps the group alive until then, and a group that should vanish is deactivated only after
// its fade.
void CampaignQuickPlayGui::FadeGroup(const Engine::Ref<Engine::CanvasGroup>& group, float to, bool activeAfter,
                                     bool interactableAfter) {
    if (!group) return;
    Engine::Ref<Engine::CanvasGroup> kept = group;
    m_TweenList.push_back(
        Engine::UiTweens::Fade(*group, to, kFade).SetUpdate(true).OnComplete([kept, activeAfter, interactableAfter] {
            if (!kept) return;
            if (!activeAfter) kept->gameObject().SetActive(false);
            kept->SetInteractable(interactableAfter);
        }));
}

// Below three stars this only shows the star notice. Otherwise m_Open changes as the fades start,
// so isOpen reports the target and not the visible progress.
void CampaignQuickPlayGui::OnOpenClicked() {
    KillFades();
    const int32_t stars = starsShown();
    if (stars < 3) {
        if (m_Windows) m_Windows->ShowNotEnoughMissionStars(stars);
        return;
    }
    m_Open = true;
    if (m_OpenCanvasGroup) m_OpenCanvasGroup->SetInteractable(false);
    FadeGroup(m_OpenCanvasGroup, 0, false, false);
    if (m_ChallengesCanvasGroup)
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_ChallengesCanvasGroup, 0, kFade).SetUpdate(true));
    if (m_BoostedCanvasGroup && showAd())
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_BoostedCanvasGroup, 0, kFade).SetUpdate(true));
    if (m_ButtonsCanvasGroup) {
        // Alpha goes to 0 before activation so the buttons do not appear at full strength before
        // fading in.
        m_ButtonsCanvasGroup->SetAlpha(0);
        m_ButtonsCanvasGroup->gameObject().SetActive(true);
        FadeGroup(m_ButtonsCanvasGroup, 1, true, true);
    }
}

// Mirrors OnOpenClicked: the buttons stop taking clicks at once, and the open button returns but
// is clickable only when its fade completes.
void CampaignQuickPlayGui::OnCloseClicked() {
    KillFades();
    m_Open = false;
    if (m_ButtonsCanvasGroup) m_ButtonsCanvasGroup->SetInteractable(false);
    FadeGroup(m_ButtonsCanvasGroup, 0, false, false);
    if (m_OpenCanvasGroup) {
        m_OpenCanvasGroup->SetAlpha(0);
        m_OpenCanvasGroup->gameObject().SetActive(true);
        FadeGroup(m_OpenCanvasGroup, 1, true, true);
    }
    if (m_ChallengesCanvasGroup)
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_ChallengesCanvasGroup, 1, kFade).SetUpdate(true));
    // No ad check here, unlike when opening: the ad may have gone while the panel was open, and
    // the group must still come back.
    if (m_BoostedCanvasGroup)
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_BoostedCanvasGroup, 1, kFade).SetUpdate(true));
}

void CampaignQuickPlayGui::OnAdClicked() {
    // The mission dialog shows what the ad's wins brought once the ad's reward arrives.
    if (m_Campaign) m_CampaignManager->WatchAdForQuickWin("Campaign_Normal_Mission_Quickwin", m_Campaign);
}

// A failed test returns at once, with its notice where one can be shown, so nothing is played
// before all have passed. The limit, energy and tickets are tested for the whole batch of wins,
// not for a single play.
void CampaignQuickPlayGui::OnQuickPlay(int index) {
    if (!m_Campaign || index < 0 || index >= static_cast<int>(m_Buttons.size()) ||
        !m_Buttons[static_cast<size_t>(index)])
        return;
    const int32_t wins = m_Buttons[static_cast<size_t>(index)]->number();
    const bool hard = m_Difficulty == Difficulty::Hard;
    if (TutorialQuickPlay(wins, hard)) return;
    if (index == 2 && m_VipManager->data()->IsCampaignQuickPlayThirdButtonLocked(hard)) {
        if (m_OutOfVipLevel) m_OutOfVipLevel->ShowQuickPlayButtonLocked(hard);
        return;
    }
    // With 2 plays left, 3 wins give -1 and ask for a reset, while 2 wins give 0 and go on.
    if (hard && m_Campaign->hasHardLimit() && m_Campaign->remainingHardCampaigns() - wins < 0) {
        if (m_Windows) m_Windows->ShowHardCampaignReset(m_Campaign);
        return;
    }
    const int32_t energy = wins * m_EnergyCost;
    if (!m_EnergyManager->data()->CanEnterCampaignMission(energy)) {
        if (m_Windows) m_Windows->ShowNotEnoughEnergy(energy);
        return;
    }
    const int32_t tickets = wins * (hard ? m_CampaignManager->hardDifficultyQuickWinCost()
                                         : m_CampaignManager->normalDifficultyQuickWinCost());
    // The shortage is put in the dialog cache before the window opens, since ShowFindCurrency
    // takes no arguments.
    if (!m_Wallet->data()->HasEnoughCurrency(CurrencyType::QuickWinTicket, tickets)) {
        if (m_DialogCache)
            m_DialogCache->SetNotEnoughCurrency(
                m_Wallet->data()->CreateNotEnoughCurrency(CurrencyType::QuickWinTicket, tickets));
        if (m_Windows) m_Windows->ShowFindCurrency();
        return;
    }
    if (m_DialogCache) m_DialogCache->HideAllUnImportantDialogues();
    m_CampaignManager->QuickPlayMission(m_Campaign, wins, false);
    if (m_Windows) m_Windows->ShowQuickPlayEndScreen();
}

// A running lesson skips the VIP, limit, energy and ticket tests, because OnQuickPlay calls this
// first. Returning true means the click is fully handled. m_Campaign has to be set, which the
// caller has checked.
bool CampaignQuickPlayGui::TutorialQuickPlay(int32_t wins, bool hard) {
    // The lesson's quick win costs nothing and brings what the lesson promised, before any price is asked.
    if (!hard && m_QuickWinTutorial && m_QuickWinTutorial->isRunning()) {
        m_CampaignManager->QuickPlayMission(m_Campaign, wins, false, true, m_QuickWinTutorial->requiredCard(),
                                            m_QuickWinTutorial->requiredCardCount(),
                                            m_QuickWinTutorial->requiredBucks());
    } else if (hard && m_QuickWinHardTutorial && m_QuickWinHardTutorial->isRunning()) {
        m_CampaignManager->QuickPlayMission(m_Campaign, wins, false, true, m_QuickWinHardTutorial->requiredCard(),
                                            MenuTutorialQuickWinHard::kRequiredHeroCards, 0);
    } else {
        return false;
    }
    if (m_DialogCache) m_DialogCache->HideAllUnImportantDialogues();
    if (m_Windows) m_Windows->ShowQuickPlayEndScreen();
    return true;
}

void CampaignQuickPlayGui::SetQuickWinTutorial() {
    if (m_Buttons.size() > TUTORIAL_BUTTON_INDEX && m_Buttons[TUTORIAL_BUTTON_INDEX])
        m_Buttons[TUTORIAL_BUTTON_INDEX]->SetQuickWinTutorial();
}

// Raises the button's own click event, so the lesson takes the same path through OnQuickPlay as a
// player's press.
void CampaignQuickPlayGui::TutorialClickQuickWin() {
    if (m_Buttons.size() > TUTORIAL_BUTTON_INDEX && m_Buttons[TUTORIAL_BUTTON_INDEX] &&
        m_Buttons[TUTORIAL_BUTTON_INDEX]->button())
        m_Buttons[TUTORIAL_BUTTON_INDEX]->button()->onClick.Raise();
}

// Show also ends any running fades. The ad event is removed only if Initialize added it, and the
// cleared flag lets the next Initialize add it again.
void CampaignQuickPlayGui::CleanOnDisable() {
    Show(false);
    if (m_AdvertisementManager && std::exchange(m_ConnectedEvents, false))
        m_AdvertisementManager->AdStateUpdate.Remove(this, &CampaignQuickPlayGui::OnAdStateUpdate);
}

// The wins buttons were connected with lambdas, which cannot be named again, so handlers are
// removed by owner.
void CampaignQuickPlayGui::BeforeDestroy() {
    if (m_AdButton) m_AdButton->onClick.RemoveAll(this);
    for (const auto& button : m_Buttons)
        if (button && button->button()) button->button()->onClick.RemoveAll(this);
    if (m_OpenButton) m_OpenButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    KillFades();
}

}  // namespace Kelvo
