/*
 * Shows one campaign mission in a dialog and starts it with a team of three heroes, slot 0 being
 * the leader. Initialize reads the chosen mission and difficulty, fills m_Team from a saved
 * preselect or from the automatic team, and then runs the Set methods that draw the parts.
 * SetHeroes must run before SetRequirements, because it stores the team power from which
 * SetRequirements derives the flags that OnPlayClicked checks. A press on Play passes a chain of
 * checks, some of which open another window, and ends in Launch, which saves the team and loads
 * the mission. Events for difficulty, resets, ads and unlocked heroes redraw just the parts they
 * touch, and they do so only while a mission is set.
 */
#include "game/modes/campaign/dialog/CampaignDialog.h"

#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWinShort.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/layout/GUITable.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/hints/RecommendedPowerManager.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/MissionPreselects.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/dialog/CampaignWindows.h"
#include "game/modes/campaign/dialog/MissionDialogParts.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/campaign/quickplay/CampaignQuickPlayGui.h"
#include "game/modes/campaign/records/BoostedElementRecordGui.h"
#include "game/modes/campaign/records/ChallengeGuiRecord.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/campaign/records/MenuHeroesAutofilledEvent.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/raids/RaidManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace Kelvo {

KELVO_REGISTER(CampaignDialog);

using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;

namespace {

// The tier line and the power line share these three icons. The warning icon stands for the middle
// state: a leader without wingmen, or enough power that is still below the recommended one.
constexpr const char* kReqNo = "kelvo-menu-mission-detail-req-no";
constexpr const char* kReqYes = "kelvo-menu-mission-detail-req-yes";
constexpr const char* kReqWarning = "kelvo-menu-raid-exclamation-mark";

// A button that is not set is skipped, so a layout may leave one out without breaking
// FirstInitialize.
void Listen(const Engine::Ref<Engine::Button>& button, CampaignDialog* owner, void (CampaignDialog::*method)()) {
    if (button) button->onClick.Add(owner, method);
}

}  // namespace

// Registers the dialog's fields under string names. In three cases the string differs from the
// member: heroesRectTransform, playButtonRectTransform and quickWinRectTransform have no m_
// prefix. Renaming a member therefore does not rename its field.
void CampaignDialog::Describe(Engine::Type<CampaignDialog>& type) {
    using D = CampaignDialog;
    type.Name("Kelvo::CampaignDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_TopBackground", &D::m_TopBackground)
        .Field("m_Background", &D::m_Background)
        .Field("m_CurrenciesPart", &D::m_CurrenciesPart)
        .Field("m_CampaignNumber", &D::m_CampaignNumber)
        .Field("m_CampaignTypeIcon", &D::m_CampaignTypeIcon)
        .Field("m_CampaignName", &D::m_CampaignName)
        .Field("m_CampaignDescription", &D::m_CampaignDescription)
        .Field("m_CampaignWorld", &D::m_CampaignWorld)
        .Field("m_TierOk", &D::m_TierOk)
        .Field("m_TierInfo", &D::m_TierInfo)
        .Field("m_PowerOk", &D::m_PowerOk)
        .Field("m_RequiredPower", &D::m_RequiredPower)
        .Field("m_Boosted", &D::m_Boosted)
        .Field("heroesRectTransform", &D::m_HeroesRectTransform)
        .Field("m_HeroOfferPart", &D::m_HeroOfferPart)
        .Field("m_HeroOfferButton", &D::m_HeroOfferButton)
        .Field("m_Heroes", &D::m_Heroes)
        .Field("m_CampaignHeroSelectOverlayGui", &D::m_CampaignHeroSelectOverlayGui)
        .Field("m_TeamPower", &D::m_TeamPower)
        .Field("m_AutoFillButton", &D::m_AutoFillButton)
        .Field("m_UpgradeButton", &D::m_UpgradeButton)
        .Field("m_BestTeamPart", &D::m_BestTeamPart)
        .Field("m_Table", &D::m_Table)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_PurpleGlow", &D::m_PurpleGlow)
        .Field("m_PlayPart", &D::m_PlayPart)
        .Field("m_PlayButton", &D::m_PlayButton)
        .Field("m_PlayButtonEffectAnimation", &D::m_PlayButtonEffectAnimation)
        .Field("m_RequiredEnergy", &D::m_RequiredEnergy)
        .Field("playButtonRectTransform", &D::m_PlayButtonRectTransform)
        .Field("quickWinRectTransform", &D::m_QuickWinRectTransform)
        .Field("m_CampaignQuickPlayGui", &D::m_CampaignQuickPlayGui)
        .Field("m_ResetPart", &D::m_ResetPart)
        .Field("m_ResetButton", &D::m_ResetButton)
        .Field("m_ResetButtonRectTransform", &D::m_ResetButtonRectTransform)
        .Field("m_HardCampaignLimit", &D::m_HardCampaignLimit)
        .Field("m_QuickWinWithAdButton", &D::m_QuickWinWithAdButton)
        .Field("m_WatchAdIcon", &D::m_WatchAdIcon)
        .Field("m_LeftCampaignSelect", &D::m_LeftCampaignSelect)
        .Field("m_LeftCampaignName", &D::m_LeftCampaignName)
        .Field("m_RightCampaignSelect", &D::m_RightCampaignSelect)
        .Field("m_RightCampaignName", &D::m_RightCampaignName)
        .Field("m_RightCampaignLock", &D::m_RightCampaignLock)
        .Field("m_CloseDialog", &D::m_CloseDialog)
        .Field("m_DialogOpened", &D::m_DialogOpened);
}

// The first five managers are required and used without a check. The Optional ones may be empty,
// so the methods test the members kept from them before use.
void CampaignDialog::Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<EnergyManager> energyManager,
                               Engine::Ref<CampaignManager> campaignManager,
                               Engine::Ref<MissionPreselects> missionPreselects,
                               Engine::Ref<SelectCampaignManager> selectCampaignManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                               Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                               Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                               Engine::Optional<Engine::Ref<RecommendedPowerManager>> recommendedPowerManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                               Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                               Engine::Optional<Engine::Ref<Menu>> mainMenu,
                               Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                               Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                               Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                               Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                               Engine::Optional<Engine::Ref<MenuTutorialQuickWinShort>> quickWinShortTutorial) {
    m_QuickWinShortTutorial = std::move(quickWinShortTutorial.value);
    m_HeroManager = std::move(heroManager);
    m_EnergyManager = std::move(energyManager);
    m_CampaignManager = std::move(campaignManager);
    m_MissionPreselects = std::move(missionPreselects);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_GuiPool = guiPool.value;
    m_SoundsManager = soundsManager.value;
    m_DialogCache = dialogCache.value;
    m_RecommendedPowerManager = recommendedPowerManager.value;
    m_Menu = mainMenu.value;
    m_AdvertisementManager = advertisementManager.value;
    m_ScreenCache = screenCache.value;
    m_OffersManager = offersManager.value;
    m_OffersGuiManager = offersGuiManager.value;
    // Built last, because it takes m_DialogCache, m_EnergyManager and m_Menu, which must be
    // assigned by then. The GUI menu, the confirm dialog and the notification manager are only
    // passed on here and not kept by the dialog.
    m_Windows = Engine::New<CampaignWindows>(menu.value, m_GuiModule, localization, m_DialogCache, confirmDialog.value,
                                             m_EnergyManager, notificationManager.value, m_Menu);
}

// Sorts a team's power into three states. With 1000 required and a multiplier of 1.1 the
// recommended power is 1100: a team of 1100 is Recommended, 1050 is Enough, and 999 is TooLow.
CampaignDialog::PowerState CampaignDialog::PowerStateOf(int32_t teamPower, int32_t requiredPower,
                                                        float recommendedMultiplier) {
    // A multiplier such as 1.1 is not exact in float: a team at exactly the recommended power reaches it.
    const float recommended = recommendedMultiplier * static_cast<float>(requiredPower);
    // The tolerance is a ten-thousandth of the recommended power, with the power taken as at least
    // 1. For 1100 it is 0.11, so a team of 1099, short by 1, does not count as recommended. This
    // test comes first because a team that passes it usually meets the plain requirement too.
    if (recommended - static_cast<float>(teamPower) <= 1e-4f * std::max(recommended, 1.0f))
        return PowerState::Recommended;
    return teamPower >= requiredPower ? PowerState::Enough : PowerState::TooLow;
}

// Judges by filled slots alone. A team without a leader gets the "no" icon even when both wingmen
// are present, which matches OnPlayClicked, where a missing leader stops the start.
const char* CampaignDialog::TierIcon(bool hasLeader, bool hasWingman) {
    if (!hasLeader) return kReqNo;
    return hasWingman ? kReqYes : kReqWarning;
}

// First-win rewards are shown until the mission has been finished on the given difficulty, and the
// regular ones after that. The two difficulties count separately: a mission finished on normal but
// not on hard still shows its hard first-win rewards.
const std::vector<Engine::Ref<GameReward>>& CampaignDialog::RewardsShown(const CampaignMissionBase& mission,
                                                                         Difficulty difficulty) {
    if (difficulty == Difficulty::Hard)
        return mission.finishedHard() ? mission.hardRewards() : mission.firstWinHardRewards();
    return mission.finishedNormal() ? mission.rewards() : mission.firstWinRewards();
}

// Puts a hero in a slot and keeps the rule that a hero stands in one slot at most. With the team
// A, B, C, placing C in slot 0 gives C, B, empty: A drops out and is not swapped into slot 2. An
// empty hero just clears its slot, and a slot outside 0 to 2 changes nothing.
void CampaignDialog::PlaceHero(std::array<Engine::Ref<Hero>, 3>& team, int slot, const Engine::Ref<Hero>& hero) {
    if (slot < 0 || slot > 2) return;
    team[static_cast<size_t>(slot)] = hero;
    for (int other = 0; other < 3; ++other)
        if (other != slot && hero && team[static_cast<size_t>(other)] == hero) team[static_cast<size_t>(other)] = {};
}

// While the quick-play part is open and has its own buttons area, that area is returned; otherwise
// the dialog's own field is.
const Engine::Ref<Engine::RectTransform>& CampaignDialog::quickWinRectTransform() const {
    if (m_CampaignQuickPlayGui && m_CampaignQuickPlayGui->isOpen() && m_CampaignQuickPlayGui->buttonsRectTransform())
        return m_CampaignQuickPlayGui->buttonsRectTransform();
    return m_QuickWinRectTransform;
}

const Engine::Ref<Engine::RectTransform>& CampaignDialog::quickWinButtonRectTransform() const {
    // The method returns a reference, so the empty result must outlive the call. A static object
    // does, where a local one would leave the reference dangling.
    static const Engine::Ref<Engine::RectTransform> none;
    return m_CampaignQuickPlayGui ? m_CampaignQuickPlayGui->tutorialButtonRectTransform() : none;
}

// One-time wiring of buttons, hero slots, the hero overlay, challenge records and the quick-play
// part. What depends on the mission belongs in Initialize, which runs again whenever the arrows
// switch missions; listeners added there would pile up.
void CampaignDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    Listen(m_AutoFillButton, this, &CampaignDialog::OnAutoFillClicked);
    Listen(m_UpgradeButton, this, &CampaignDialog::OnUpgradeClicked);
    Listen(m_PlayButton, this, &CampaignDialog::OnPlayClicked);
    Listen(m_ResetButton, this, &CampaignDialog::OnResetClicked);
    Listen(m_LeftCampaignSelect, this, &CampaignDialog::OnLeftClicked);
    Listen(m_CloseDialog, this, &CampaignDialog::OnCloseClicked);
    Listen(m_HeroOfferButton, this, &CampaignDialog::OnHeroOfferClicked);
    Listen(m_RightCampaignSelect, this, &CampaignDialog::OnRightClicked);
    Listen(m_QuickWinWithAdButton, this, &CampaignDialog::OnQuickWinWithAdClicked);
    for (const auto& slot : m_Heroes)
        if (slot)
            slot->AddReferences(
                [this](const Engine::Ref<MissionHeroGUI>& record) { OpenOverlayForSelectingHeroClick(record); });
    // The overlay reports back through these two callbacks. A pick goes to SelectHero, and an
    // auto-fill request changes the dialog's team first and then returns the heroes now equipped,
    // so the overlay and the dialog work from the same team.
    if (m_CampaignHeroSelectOverlayGui)
        m_CampaignHeroSelectOverlayGui->FirstInitialize(
            [this](const Engine::Ref<Hero>& hero, bool selected) { SelectHero(hero, selected); },
            [this] { return AutoFillHeroes(); });
    m_Challenges.Rent(m_GuiPool, m_Table);
    if (m_CampaignQuickPlayGui) {
        // The windows are handed over before the quick-play part initializes, so they are already
        // set when its own FirstInitialize runs.
        m_CampaignQuickPlayGui->SetWindows(m_Windows);
        m_CampaignQuickPlayGui->FirstInitialize();
    }
}

// Loads the selected mission and redraws the dialog. It also serves the left and right arrows,
// which select another mission and call it again, so it must replace whatever the former mission
// left behind.
void CampaignDialog::Initialize() {
    GUIDialog::Initialize();
    m_CurrentCampaign = m_SelectCampaignManager->currentCampaign();
    m_Difficulty = m_CampaignManager->difficulty();
    // With no mission the dialog stays undrawn and m_CurrentCampaign stays empty. The event
    // handlers test for that before they redraw, since the Set methods read the mission without a
    // check.
    if (!m_CurrentCampaign) {
        Engine::Log::Error("#Campaign# the mission dialog opened with no mission chosen");
        return;
    }
    UpdateHeroOffer();
    // Computed even when a preselect fills the team, because IsAutoFillTeam later compares the
    // team with it to choose between the auto-fill, upgrade and best-team parts.
    UpdateAutoFill();
    if (m_MissionPreselects->HasPreselectAndPreselectCanBeUsed(*m_CurrentCampaign, m_Difficulty))
        FillTeam(m_MissionPreselects->GetPreselect(m_CurrentCampaign->missionId(), m_Difficulty));
    else
        FillTeamFromAutoFill();
    SetBackground();
    SetHeader();
    MissionDialogParts::ShowBoosted(m_Boosted, *m_CurrentCampaign);
    // The empty argument means that no hero was just picked, so each slot is given its own hero as
    // the selected one. SetRequirements has to follow, as it reads the power this call stores.
    SetHeroes({});
    SetRequirements();
    SetChallenges();
    SetRewards();
    SetButtons();
    SetNavigation();
    m_CampaignManager->UpdateCampaignScreenHardLock();
}

// Recomputes the automatic team for the current mission only. m_Team stays as it is until
// FillTeamFromAutoFill copies the result.
void CampaignDialog::UpdateAutoFill() {
    m_AutofillHeroes = MissionDialogParts::AutoFill(*m_HeroManager, *m_CurrentCampaign);
}

// Overwrites all the slots. A shorter list leaves the remaining slots empty, so two heroes give a
// leader, one wingman and an empty slot; entries beyond the slots are ignored.
void CampaignDialog::FillTeam(const std::vector<Engine::Ref<Hero>>& heroes) {
    for (size_t i = 0; i < m_Team.size(); ++i) m_Team[i] = i < heroes.size() ? heroes[i] : Engine::Ref<Hero>();
}

// Besides filling the slots it publishes an event with the mission and the heroes, so calling
// FillTeam directly would leave its subscribers unaware. The slots are not redrawn here; callers
// follow up with SetHeroes and SetRequirements.
void CampaignDialog::FillTeamFromAutoFill() {
    FillTeam(m_AutofillHeroes);
    m_EventAggregator->Publish(
        Engine::New<MenuHeroesAutofilledEvent>(m_CurrentCampaign.As<IMission>(), m_AutofillHeroes));
}

void CampaignDialog::SetBackground() {
    SetActive(m_Background, m_Difficulty == Difficulty::Hard);
    SetActive(m_TopBackground, true);
    SetActive(m_CurrenciesPart, m_SelectCampaignManager->dialogHasOneCampaign());
}

void CampaignDialog::SetHeader() {
    MissionDialogParts::ShowHeader({m_CampaignNumber, m_CampaignTypeIcon, m_CampaignName, m_CampaignDescription},
                                   *m_CurrentCampaign);
    // The mission's number stands in its own box, so the world line names the world alone.
    const auto& looks = m_CampaignManager->worldLooks();
    const std::string worldId = looks ? looks->GetLocalizationWithNumber(m_CurrentCampaign->worldNumber()) : "";
    SetText(m_CampaignWorld, worldId.empty() || !localization ? worldId : localization->Localize(worldId));
}

// Redraws the slots, adds up the team's power and stores it for SetRequirements and the low-power
// windows. selectedHero is the hero just picked, or empty after a plain refresh. The passive skill
// is shown for the team as soon as one hero in it has that skill unlocked.
void CampaignDialog::SetHeroes(const Engine::Ref<Hero>& selectedHero) {
    const auto team = equippedHeroes();
    const bool showPassiveSkill = std::any_of(
        team.begin(), team.end(), [](const Engine::Ref<Hero>& hero) { return hero && !hero->isPassiveSkillLocked(); });
    const auto enemies = m_CurrentCampaign->enemyProbabilities();
    int32_t power = 0, bonusPower = 0;
    bool anyFlash = false;
    // Slot 0 takes the mission's leader type and the others its wingman type. The two totals start
    // at zero and go through every slot that has a widget; a slot without one is skipped, and its
    // hero adds nothing to the power shown.
    for (size_t slot = 0; slot < m_Heroes.size() && slot < m_Team.size(); ++slot) {
        const auto& widget = m_Heroes[slot];
        if (!widget) continue;
        const Engine::Ref<Hero>& hero = m_Team[slot];
        const bool flashed =
            widget->Initialize(hero, slot == 0 ? m_CurrentCampaign->leaderType() : m_CurrentCampaign->wingMenType(),
                               m_CurrentCampaign->requiredTier(), m_CurrentCampaign->element(),
                               m_CurrentCampaign->faction(), enemies, slot == 0, kFlashDelay, power, bonusPower, team,
                               selectedHero ? selectedHero : hero, showPassiveSkill, gameMode(), false);
        if (!flashed) continue;
        anyFlash = true;
        // The hero is dereferenced here, so a slot may report a flash only when it holds a hero.
        MissionDialogParts::FlashBoosted(m_Boosted, *hero);
    }
    m_TeamPowerValue = power + bonusPower;
    // The cache gets the same total as the member. SetRequirements prefers the cached value and
    // uses m_TeamPowerValue only when there is no cache, so both must be written together.
    if (m_DialogCache) m_DialogCache->SetTeamPowerValue(m_TeamPowerValue);
    m_PowerCountUp.Show(this, m_TeamPower, power, bonusPower, anyFlash, kFlashDelay);
}

// Reads the mission without a check, as energyCost does, so both may be called only while a
// mission is set.
int32_t CampaignDialog::requiredPower() const {
    return m_Difficulty == Difficulty::Hard ? m_CurrentCampaign->hardModeSuggestedPower()
                                            : m_CurrentCampaign->suggestedPower();
}

int32_t CampaignDialog::energyCost() const {
    return m_Difficulty == Difficulty::Hard ? m_CurrentCampaign->hardModeEnergyCost() : m_CurrentCampaign->energyCost();
}

// Tells whether the team holds the same heroes as the automatic one, whatever their slots. With A
// and B automatic, a team of B, empty, A matches: both are found and the count is 2 on each side.
// Counting is enough because PlaceHero keeps a hero from standing in two slots. An empty team
// matches an empty automatic one.
bool CampaignDialog::IsAutoFillTeam() const {
    int present = 0;
    for (const auto& hero : m_Team) {
        if (!hero) continue;
        ++present;
        if (std::find(m_AutofillHeroes.begin(), m_AutofillHeroes.end(), hero) == m_AutofillHeroes.end()) return false;
    }
    return present == static_cast<int>(m_AutofillHeroes.size());
}

// Draws the tier and power lines and sets m_HasEnoughPower and m_HasRecommendedPower for
// OnPlayClicked. It must run again after a change of team or difficulty, or Play would decide on
// old flags.
void CampaignDialog::SetRequirements() {
    if (m_TierOk) m_TierOk->SetSprite(TierIcon(static_cast<bool>(m_Team[0]), m_Team[1] || m_Team[2]));
    SetText(m_TierInfo, NumberFormatting::Format(m_CurrentCampaign->requiredTier()) + "+");
    const int32_t required = requiredPower();
    const int32_t team = m_DialogCache ? m_DialogCache->teamPowerValue() : m_TeamPowerValue;
    m_HasEnoughPower = team >= required;
    // Negative when the team is stronger than required: 1200 required against a team of 1500
    // stores -300.
    if (m_DialogCache) m_DialogCache->SetMissingPower(required - team);
    const PowerState state = PowerStateOf(team, required, m_CampaignManager->multiplierRecommendedPower());
    m_HasRecommendedPower = state == PowerState::Recommended;
    SetText(m_RequiredPower, NumberFormatting::Format(required));
    if (m_RequiredPower)
        m_RequiredPower->SetColor(state == PowerState::Recommended ? KelvoColors::azure()
                                  : state == PowerState::Enough    ? KelvoColors::orangeRecommended()
                                                                   : KelvoColors::redRecommended());
    if (m_PowerOk)
        m_PowerOk->SetSprite(state == PowerState::Recommended ? kReqYes
                             : state == PowerState::Enough    ? kReqWarning
                                                              : kReqNo);
    const bool autoFill = IsAutoFillTeam();
    // Exactly one of these three parts is active. A team other than the automatic one offers
    // auto-fill; the automatic team shows the best-team note when it is strong enough and the
    // upgrade button when it is not, since refilling could not help it then.
    SetActive(m_BestTeamPart, autoFill && m_HasEnoughPower);
    SetActive(m_AutoFillButton, !autoFill);
    SetActive(m_UpgradeButton, autoFill && !m_HasEnoughPower);
}

void CampaignDialog::SetChallenges() { m_Challenges.Show(m_CurrentCampaign->missionChallenges()); }

void CampaignDialog::ClearRewards() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
}

// The grid is emptied before it is filled, so cards of the previous mission or difficulty do not
// stay beside the new ones.
void CampaignDialog::SetRewards() {
    ClearRewards();
    m_Rewards = RewardsShown(*m_CurrentCampaign, m_Difficulty);
    if (m_PooledGrid)
        FillRewardCells<RewardCardGui>(
            *m_PooledGrid, m_GuiPool, nullptr, m_Rewards,
            [](RewardCardGui& card, const Engine::Ref<GameReward>& reward) { card.Initialize(reward); });
}

// Chooses between the play part and the reset part, which are never shown together. The reset part
// appears only for an unlocked hard mission with a play limit and no plays left. A locked hard
// mission keeps the play part, with its button disabled, and shows no limit text.
void CampaignDialog::SetButtons() {
    const bool hard = m_Difficulty == Difficulty::Hard;
    const bool limitShown = hard && !m_CurrentCampaign->lockedHard() && m_CurrentCampaign->hasHardLimit();
    const bool noPlaysLeft = limitShown && m_CurrentCampaign->remainingHardCampaigns() == 0;
    const int32_t stars = hard ? m_CurrentCampaign->hardStars() : m_CurrentCampaign->normalStars();
    SetActive(m_PurpleGlow, !noPlaysLeft);
    SetActive(m_PlayPart, !noPlaysLeft);
    // The play button's effect stays on until the mission has three stars on the current
    // difficulty.
    SetActive(m_PlayButtonEffectAnimation, stars != 3);
    SetActive(m_ResetPart, noPlaysLeft);
    if (noPlaysLeft) {
        const bool canAd = m_CampaignManager->CanQuickWinHardCampaignWithAd(*m_CurrentCampaign);
        SetActive(m_QuickWinWithAdButton, canAd);
        if (m_ResetButtonRectTransform) {
            // The reset button keeps half the width either way. Beside the ad button it takes the
            // right half, from 0.5 to 1.0; alone it is centred, from 0.25 to 0.75. The vertical
            // anchors are left as they were.
            m_ResetButtonRectTransform->SetAnchorMin({canAd ? 0.5f : 0.25f, m_ResetButtonRectTransform->anchorMin().y});
            m_ResetButtonRectTransform->SetAnchorMax({canAd ? 1.0f : 0.75f, m_ResetButtonRectTransform->anchorMax().y});
        }
    } else {
        const bool locked = hard ? m_CurrentCampaign->lockedHard() : m_CurrentCampaign->lockedNormal();
        // m_Launching counts here because ad and reset events can call SetButtons while a mission
        // is loading. Without it such an event would enable the button again in the middle of a
        // launch.
        if (m_PlayButton) m_PlayButton->SetInteractable(!locked && !m_Launching);
        SetText(m_RequiredEnergy, NumberFormatting::Format(energyCost()));
        if (m_CampaignQuickPlayGui) m_CampaignQuickPlayGui->Initialize(m_CurrentCampaign, m_Difficulty);
    }
    // The limit text is written while plays remain as well as when none do, and its colour turns
    // red once the mission can no longer be played on hard. In the other cases the text is
    // cleared, so a previous mission's count does not linger.
    if (limitShown && localization) {
        const std::string& colour =
            m_CurrentCampaign->canPlayHard() ? KelvoColors::whiteString() : KelvoColors::redString();
        SetText(m_HardCampaignLimit,
                localization->LocalizeFormat("ID_DailyHardMissionPlaysRemaining",
                                             {std::string_view(colour), m_CurrentCampaign->remainingHardCampaigns(),
                                              CampaignManager::HARD_CAMPAIGN_LIMIT}));
    } else {
        SetText(m_HardCampaignLimit, "");
    }
}

// False when there is no next mission, so a caller that needs one must test m_NextCampaign itself,
// as OnRightClicked does.
bool CampaignDialog::nextLocked() const {
    return m_NextCampaign &&
           (m_Difficulty == Difficulty::Hard ? m_NextCampaign->lockedHard() : m_NextCampaign->lockedNormal());
}

// A dialog opened for one mission gets no neighbours, and the empty references then make both
// arrow handlers return at once. The lock is looked up per difficulty, which is why a change of
// difficulty calls this again.
void CampaignDialog::SetNavigation() {
    const bool one = m_SelectCampaignManager->dialogHasOneCampaign();
    m_PreviousCampaign = one ? nullptr : m_SelectCampaignManager->GetPreviousCampaignInCurrentWorld(m_CurrentCampaign);
    m_NextCampaign = one ? nullptr : m_SelectCampaignManager->GetNextCampaignInCurrentWorld(m_CurrentCampaign);
    MissionDialogParts::ShowArrows(
        {m_LeftCampaignSelect, m_LeftCampaignName, m_RightCampaignSelect, m_RightCampaignName, m_RightCampaignLock},
        m_PreviousCampaign.get(), m_NextCampaign.get(), nextLocked());
}

void CampaignDialog::OnLeftClicked() {
    if (!m_PreviousCampaign) return;
    m_SelectCampaignManager->SelectCampaign(m_PreviousCampaign, true);
    Initialize();
}

// A locked next mission is not selected: the dialog stays on the current one and opens a window
// about the locked location. The cache receives the mission before that window is shown.
void CampaignDialog::OnRightClicked() {
    if (!m_NextCampaign) return;
    if (nextLocked()) {
        if (m_DialogCache) m_DialogCache->SetCampaign(m_NextCampaign, m_Difficulty, false);
        m_Windows->ShowLocationLocked(m_NextCampaign);
        return;
    }
    m_SelectCampaignManager->SelectCampaign(m_NextCampaign, true);
    Initialize();
}

// Tests class types as bit sets: every bit of the hero's class must be present in m_Type. With
// m_Type 011 a hero of 010 leaves no bit over and fits, while one of 100 leaves its bit and does
// not.
bool CampaignDialog::IsHeroOk(const Hero& hero) const {
    return (static_cast<int32_t>(hero.classType()) & ~static_cast<int32_t>(m_Type)) == 0;
}

// A hero exactly at the required tier is not low. Without a mission no hero counts as low.
bool CampaignDialog::IsHeroLowTier(const Hero& hero) const {
    return m_CurrentCampaign && hero.tier() < m_CurrentCampaign->requiredTier();
}

void CampaignDialog::OpenOverlayForSelectingHeroClick(const Engine::Ref<MissionHeroGUI>& record) {
    const auto found = std::find(m_Heroes.begin(), m_Heroes.end(), record);
    if (found == m_Heroes.end()) return;
    OpenOverlay(static_cast<int>(found - m_Heroes.begin()));
}

// Opens the hero choice for one slot and remembers that slot for SelectHero.
void CampaignDialog::OpenOverlay(int index) {
    if (!m_CurrentCampaign || !m_CampaignHeroSelectOverlayGui) return;
    // Both members are set before Show, because the callbacks capture the dialog and not the
    // values: IsHeroOk reads m_Type at the moment it is called, and a late assignment would filter
    // by the previous slot's type.
    m_SelectingIndex = index;
    m_Type = index == 0 ? m_CurrentCampaign->leaderType() : m_CurrentCampaign->wingMenType();
    m_CampaignHeroSelectOverlayGui->Show(
        index, [this](const Hero& hero) { return IsHeroOk(hero); },
        [this](const Hero& hero) { return IsHeroLowTier(hero); }, m_CurrentCampaign.As<IMission>(), equippedHeroes(),
        gameMode());
}

// Handles a pick from the overlay; a deselection changes nothing. The slot comes from the last
// OpenOverlay.
void CampaignDialog::SelectHero(const Engine::Ref<Hero>& hero, bool selected) {
    if (!selected) return;
    const int slot = m_SelectingIndex;
    PlaceHero(m_Team, slot, hero);
    if (slot >= 0 && slot < 3) m_HeroManager->selectedHeroes()[static_cast<size_t>(slot)] = hero;
    // Ends the choice. Another pick without a new OpenOverlay then has slot -1, which PlaceHero
    // ignores, so it cannot overwrite the slot filled last.
    m_SelectingIndex = -1;
    SetHeroes(hero);
    SetRequirements();
}

void CampaignDialog::OnAutoFillClicked() {
    FillTeamFromAutoFill();
    SetHeroes({});
    SetRequirements();
}

std::vector<Engine::Ref<Hero>> CampaignDialog::AutoFillHeroes() {
    OnAutoFillClicked();
    return equippedHeroes();
}

void CampaignDialog::TutorialClickQuickWin() {
    if (m_CampaignQuickPlayGui) m_CampaignQuickPlayGui->TutorialClickQuickWin();
}

void CampaignDialog::SetQuickWinTutorial() {
    if (m_CampaignQuickPlayGui) m_CampaignQuickPlayGui->SetQuickWinTutorial();
}

// Runs the checks before a launch, and the first one that fails ends the press. The order is
// leader, tutorial, hard play limit, power lock, energy and finally the question about low power.
// That question comes last, so the player is not asked to confirm a start that a lack of energy
// would refuse anyway.
void CampaignDialog::OnPlayClicked() {
    if (!m_CurrentCampaign || m_Launching) return;
    // A missing leader opens the overlay for slot 0 instead of showing an error; missing wingmen
    // do not stop the start.
    if (!m_Team[0]) {
        OpenOverlay(0);
        return;
    }
    // The short quick-win lesson takes the first press after a show, and plays nothing then.
    if (std::exchange(m_CheckForQuickWinShortTutorial, false) && m_QuickWinShortTutorial &&
        m_QuickWinShortTutorial->shouldRun()) {
        m_QuickWinShortTutorial->StartFromButtonClick();
        return;
    }
    const bool hard = m_Difficulty == Difficulty::Hard;
    if (hard && m_CurrentCampaign->hasHardLimit() && !m_CurrentCampaign->canPlayHard()) {
        m_Windows->ShowHardCampaignReset(m_CurrentCampaign);
        return;
    }
    // Low power blocks the start only while the power lock is enabled. Without the lock the press
    // goes on and can still reach the question below.
    if (!m_HasEnoughPower && m_CampaignManager->powerLockEnabled()) {
        if (m_DialogCache) {
            m_DialogCache->SetNotEnoughPowerDialogRequiredPower(requiredPower());
            const auto team = equippedHeroes();
            m_DialogCache->SetUpgradeHeroesList(&team);
        }
        m_Windows->ShowNotEnoughPower(requiredPower(), m_TeamPowerValue);
        return;
    }
    const int32_t cost = energyCost();
    const int32_t energy = m_EnergyManager->data()->energyNumber();
    if (!m_EnergyManager->data()->CanEnterCampaignMission(cost)) {
        Engine::Log::Info("Doesn't have enough energy. Cost:{} Current:{}", cost, energy);
        m_Windows->ShowNotEnoughEnergy(cost);
        return;
    }
    // Without a RecommendedPowerManager the warning counts as switched on. With 1000 required and
    // 1100 recommended, a team of 1050 passes the power lock but is still asked about here, while
    // one of 1100 starts directly.
    const bool warn = !m_RecommendedPowerManager || m_RecommendedPowerManager->data()->showNotEnoughPowerWarning();
    if (warn && (!m_HasEnoughPower || !m_HasRecommendedPower)) {
        if (m_DialogCache) {
            const auto team = equippedHeroes();
            m_DialogCache->SetUpgradeHeroesList(&team);
        }
        m_Windows->AskLowPower(requiredPower(), m_TeamPowerValue, [this](bool answer) {
            // Only a yes starts the mission. Time may have passed since the press, so Launch tests
            // the mission and m_Launching once more.
            if (answer) Launch().Forget();
        });
        return;
    }
    Launch().Forget();
}

// Saves the team, hands it to the mission and loads it. Callers do not wait for the result, so
// m_Launching is what keeps a second start from running alongside the first.
Engine::Task<> CampaignDialog::Launch() {
    // A copy of the reference, so the rest of the launch works on this mission even if
    // m_CurrentCampaign changes during the wait.
    const auto mission = m_CurrentCampaign;
    if (!mission || m_Launching) co_return;
    // Saved under the mission id and the difficulty, the same pair Initialize uses to look up a
    // preselect when it fills the team.
    m_MissionPreselects->SavePreselect(mission->missionId(), m_Team[0], m_Team[1], m_Team[2], m_Difficulty);
    m_GuiModule->HideAllDialogs();
    mission->AssignHeroes(m_Team[0], m_Team[1], m_Team[2]);
    m_Launching = true;
    if (m_PlayButton) m_PlayButton->SetInteractable(false);
    const bool started = co_await m_CampaignManager->LoadMission(mission);
    m_Launching = false;
    // The button comes back only after a failed start. After a successful one it stays disabled
    // until SetButtons next decides on it.
    if (!started && m_PlayButton) m_PlayButton->SetInteractable(true);
}

// The heroes to highlight are stored before the hero screen is shown, so they are in place when it
// opens.
void CampaignDialog::OnUpgradeClicked() {
    if (m_ScreenCache) {
        const auto team = equippedHeroes();
        m_ScreenCache->SetHighlightHeroes(&team);
    }
    if (m_DialogCache) m_DialogCache->HideAllUnImportantDialogues();
    if (m_Menu) m_Menu->ShowScreenNamed("Kelvo::HeroSelectScreen");
}

void CampaignDialog::OnQuickWinWithAdClicked() {
    if (m_CurrentCampaign) m_CampaignManager->WatchAdForQuickWin("Campaign_Hard_Mission_Quickwin", m_CurrentCampaign);
}

// Other dialogs are hidden first; in the reverse order the end screen could be caught by the same
// call. Without a mission they are still hidden, but no end screen follows.
void CampaignDialog::OnQuickWinAdRewardReceived(Engine::Ref<CampaignMission> mission) {
    if (m_DialogCache) m_DialogCache->HideAllUnImportantDialogues();
    if (mission) m_Windows->ShowQuickPlayEndScreen();
}

void CampaignDialog::OnResetClicked() { m_Windows->ShowHardCampaignReset(m_CurrentCampaign); }

void CampaignDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

// Back closes the hero overlay first if it is open, and only a further press reaches the dialog
// itself.
void CampaignDialog::OnBack() {
    if (m_CampaignHeroSelectOverlayGui && m_CampaignHeroSelectOverlayGui->isShown()) {
        m_CampaignHeroSelectOverlayGui->OnCloseClicked();
        return;
    }
    GUIDialog::OnBack();
}

void CampaignDialog::Show() {
    GUIDialog::Show();
    if (m_SoundsManager && m_DialogOpened) m_SoundsManager->PlayMenuSound(m_DialogOpened, false, 0);
    // Set once per show. Moving to another mission with the arrows runs Initialize and not Show,
    // so it does not bring the lesson back.
    m_CheckForQuickWinShortTutorial = true;
    // Sound effects stay muted while the dialog is shown. Hide and OnDisable both lift the mute,
    // so a disable that does not go through Hide ends it too.
    if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(true, 30);
}

void CampaignDialog::Hide() {
    GUIDialog::Hide();
    if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(false, 30);
}

// Pairs with DisconnectEvents, and a listener added to a manager here needs its removal there. The
// hero-unlocked subscription is the exception: it is handed to disposables() instead.
void CampaignDialog::ConnectEvents() {
    m_CampaignManager->DifficultyChanged.Add(this, &CampaignDialog::OnDifficultyChanged);
    m_CampaignManager->HardCampaignReset.Add(this, &CampaignDialog::OnHardCampaignReset);
    m_CampaignManager->CampaignQuickWinAdRewardReceived.Add(this, &CampaignDialog::OnQuickWinAdRewardReceived);
    m_HeroManager->DebugHeroesPowerChanged.Add(this, &CampaignDialog::OnDebugHeroesPowerChanged);
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.Add(this, &CampaignDialog::OnAdStateUpdate);
    disposables().Add(m_EventAggregator->Subscribe<HeroUnlockedEvent>(this, &CampaignDialog::OnHeroUnlocked));
    if (m_OffersManager) m_OffersManager->OffersGenerated.Add(this, &CampaignDialog::UpdateHeroOffer);
}

// Looks up the offer for the current mission and shows its part only if there is one. It runs from
// Initialize and again when offers are generated, so it must cope with having no mission yet.
void CampaignDialog::UpdateHeroOffer() {
    m_HeroOffer = m_OffersManager && m_CurrentCampaign
                      ? m_OffersManager->GetOfferForMission(m_CurrentCampaign.As<IMission>().get())
                      : nullptr;
    SetActive(m_HeroOfferPart, static_cast<bool>(m_HeroOffer));
}

void CampaignDialog::OnHeroOfferClicked() {
    if (m_HeroOffer && m_OffersGuiManager) m_OffersGuiManager->ShowHeroPack(m_HeroOffer);
}

void CampaignDialog::DisconnectEvents() {
    m_CampaignManager->DifficultyChanged.Remove(this, &CampaignDialog::OnDifficultyChanged);
    m_CampaignManager->HardCampaignReset.Remove(this, &CampaignDialog::OnHardCampaignReset);
    m_CampaignManager->CampaignQuickWinAdRewardReceived.Remove(this, &CampaignDialog::OnQuickWinAdRewardReceived);
    m_HeroManager->DebugHeroesPowerChanged.Remove(this, &CampaignDialog::OnDebugHeroesPowerChanged);
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.Remove(this, &CampaignDialog::OnAdStateUpdate);
    if (m_OffersManager) m_OffersManager->OffersGenerated.RemoveAll(this);
}

// Redraws what depends on the difficulty. The team stays as it is, so SetHeroes is not needed and
// the power it stored is compared with the new requirement. The difficulty is recorded even
// without a mission.
void CampaignDialog::OnDifficultyChanged(Difficulty difficulty) {
    m_Difficulty = difficulty;
    if (!m_CurrentCampaign) return;
    // The shown mission cannot be played on hard while it is locked there, so the dialog closes
    // instead of redrawing.
    if (difficulty == Difficulty::Hard && m_CurrentCampaign->lockedHard()) {
        m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
        return;
    }
    SetBackground();
    SetRequirements();
    SetChallenges();
    SetRewards();
    SetButtons();
    SetNavigation();
}

// The id is not compared with the shown mission: SetButtons reads the current counts from
// m_CurrentCampaign, so a reset of another mission simply redraws the same state.
void CampaignDialog::OnHardCampaignReset(int32_t /*missionId*/) {
    if (m_CurrentCampaign) SetButtons();
}

// An ad becoming available or unavailable can change whether the quick-win button is offered and
// where the reset button stands, and SetButtons decides both.
void CampaignDialog::OnAdStateUpdate() {
    if (m_CurrentCampaign) SetButtons();
}

// A new hero can change the best team, so the automatic team is computed again before it is copied
// into the slots. This also replaces heroes picked by hand.
void CampaignDialog::OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& /*unlocked*/) {
    if (!m_CurrentCampaign) return;
    UpdateAutoFill();
    FillTeamFromAutoFill();
    // The team changed, so the slots and the requirements show it: Play sends the heroes the player sees.
    SetHeroes({});
    SetRequirements();
}

// SetRequirements follows the loop because it reads the team power that SetHeroes has just stored.
void CampaignDialog::OnDebugHeroesPowerChanged() {
    if (!m_CurrentCampaign) return;
    for (const auto& hero : m_HeroManager->selectedHeroes()) SetHeroes(hero);
    SetRequirements();
}

// Gives up what was tied to the visible dialog: slot state, reward cards, the quick-play part, the
// running power count and the cached upgrade list, which OnPlayClicked or this call may have set
// last.
void CampaignDialog::OnDisable() {
    GUIDialog::OnDisable();
    for (const auto& slot : m_Heroes)
        if (slot) slot->BeforeHide();
    ClearRewards();
    if (m_CampaignQuickPlayGui) m_CampaignQuickPlayGui->CleanOnDisable();
    if (m_DialogCache) m_DialogCache->SetUpgradeHeroesList(nullptr);
    m_PowerCountUp.Stop();
    if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(false, 30);
    m_CampaignManager->UpdateCampaignScreenHardLock();
}

// The quick-play part is told before the base class is destroyed. The challenge records rented in
// FirstInitialize are returned at the end.
void CampaignDialog::OnDestroy() {
    if (m_CampaignQuickPlayGui) m_CampaignQuickPlayGui->BeforeDestroy();
    GUIDialog::OnDestroy();
    for (const auto& button : {m_AutoFillButton, m_UpgradeButton, m_PlayButton, m_ResetButton, m_QuickWinWithAdButton,
                               m_LeftCampaignSelect, m_CloseDialog, m_RightCampaignSelect})
        if (button) button->onClick.RemoveAll(this);
    m_Challenges.Return();
}

}  // namespace Kelvo
