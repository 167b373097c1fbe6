/*
 * Explains why an attempted place is locked and leads the player to what opens it. Initialize
 * reads the attempt from the dialog cache and picks the texts by its kind: world, Hard mission,
 * Normal mission, daily op or zone mission. OnGoToCampaignClicked reads the same attempt again and
 * repeats the Hard mode decisions, so the text and the jump must be changed together. Buying a
 * daily op category runs in two steps: the click asks DailyOpsManager to activate it, and the
 * CategoryUnlocked event then switches to the op's dialog.
 */
#include "game/modes/campaign/notices/LocationLockedDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/wallet/CurrencyType.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/gui/DailyOpDialog.h"
#include "game/modes/zones/gui/DailyOpsGui.h"

namespace Kelvo {

KELVO_REGISTER(LocationLockedDialog);

namespace {
constexpr const char* kLockIcon = "kelvo-menu-lock-ico-big";
using Difficulty = CampaignMissionBase::Difficulty;
}  // namespace

void LocationLockedDialog::Describe(Engine::Type<LocationLockedDialog>& type) {
    type.Name("Kelvo::LocationLockedDialog")
        .Base<NoticeDialog>()
        .Field("m_TitleText", &LocationLockedDialog::m_TitleText)
        .Field("m_DescriptionText", &LocationLockedDialog::m_DescriptionText)
        .Field("m_BackgroundGradient", &LocationLockedDialog::m_BackgroundGradient)
        .Field("m_GoToCampaignButton", &LocationLockedDialog::m_GoToCampaignButton)
        .Field("m_UnlockDailyOpsButton", &LocationLockedDialog::m_UnlockDailyOpsButton)
        .Field("m_UnlockPriceIcon", &LocationLockedDialog::m_UnlockPriceIcon)
        .Field("m_UnlockPriceText", &LocationLockedDialog::m_UnlockPriceText);
}

void LocationLockedDialog::Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<CampaignManager> campaignManager,
                                     Engine::Ref<SelectCampaignManager> selectCampaignManager,
                                     Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                                     Engine::Optional<Engine::Ref<Menu>> menu,
                                     Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                                     Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                                     Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selectDailyOpsManager,
                                     Engine::Optional<Engine::Ref<Wallet>> wallet) {
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    m_DailyOpsManager = std::move(dailyOpsManager.value);
    m_SelectDailyOpsManager = std::move(selectDailyOpsManager.value);
    m_Wallet = std::move(wallet.value);
    m_DialogCache = std::move(dialogCache);
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_Menu = std::move(menu.value);
    // Only the references are taken here; the dialogs behind them are fetched with Value() when
    // needed. Without a menu both references stay null, and their users test for that.
    if (m_Menu) {
        m_DailyOpDialog = m_Menu->Reference<DailyOpDialog>();
        m_FindCurrencyDialog = m_Menu->Reference<FindCurrencyDialog>();
    }
}

void LocationLockedDialog::FirstInitialize() {
    NoticeDialog::FirstInitialize();
    // Keeps a repeated call from adding the handlers twice, which would make one click act twice.
    if (m_ButtonsConnected) return;
    if (m_GoToCampaignButton) m_GoToCampaignButton->onClick.Add(this, &LocationLockedDialog::OnGoToCampaignClicked);
    if (m_UnlockDailyOpsButton)
        m_UnlockDailyOpsButton->onClick.Add(this, &LocationLockedDialog::OnUnlockDailyOpsClicked);
    m_ButtonsConnected = true;
}

// A missing unlock manager counts as locked, so callers that go on to ask it for the unlocking
// mission must test it for null first.
bool LocationLockedDialog::isHardModeLocked() const {
    return !m_GameModesUnlockManager || m_GameModesUnlockManager->isHardModeLocked();
}

// The title is passed as a localization id and translated here, while the description must arrive
// already translated, because most callers format names into it.
void LocationLockedDialog::SetTexts(const std::string& titleId, const std::string& description) {
    if (m_TitleText && localization) m_TitleText->SetText(localization->Localize(titleId));
    if (m_DescriptionText) m_DescriptionText->SetText(description);
}

void LocationLockedDialog::Initialize() {
    NoticeDialog::Initialize();
    // Hidden before anything else, so that an earlier daily op attempt cannot leave the buy button
    // visible for a world or a mission. InitializeDailyOp is the one place that shows it again.
    if (m_UnlockDailyOpsButton) m_UnlockDailyOpsButton->gameObject().SetActive(false);
    if (!m_DialogCache || !localization) return;
    const auto& world = m_DialogCache->attemptedWorld();
    // The cast gives null when the attempt is not a campaign mission, which lets the chain below
    // fall through to the daily op and zone cases.
    const auto mission = m_DialogCache->attemptedMission().As<CampaignMission>();
    // The order of the cases matters: a recorded world wins over a recorded mission, and the Hard
    // case must come before the plain mission case, which would otherwise take Hard attempts too.
    if (world) {
        if (m_BackgroundGradient) m_BackgroundGradient->SetActive(false);
        const auto& looks = m_CampaignManager ? m_CampaignManager->worldLooks() : nullptr;
        // Names the world before the attempted one: an attempt at world 4 asks for the name of
        // world 3.
        const std::string previous = looks ? localization->Localize(looks->GetLocalization(world->world - 1)) : "";
        SetTexts("ID_RegionLocked", localization->LocalizeFormat("ID_RegionXLockedDescription", {previous}));
    } else if (mission && m_DialogCache->attemptedCampaignDifficulty() == Difficulty::Hard) {
        if (m_BackgroundGradient) m_BackgroundGradient->SetActive(false);
        InitializeHard(*mission);
    } else if (mission) {
        if (m_BackgroundGradient) m_BackgroundGradient->SetActive(false);
        // A mission without a predecessor puts an empty name into the sentence.
        const auto previous = mission->previousCampaign();
        SetTexts("ID_MissionLocked", localization->LocalizeFormat("ID_MissionXLockedDescription",
                                                                  {previous ? previous->missionWorldName() : ""}));
    } else if (const auto dailyOp = m_DialogCache->attemptedMission().As<DailyOpMission>()) {
        if (m_BackgroundGradient) m_BackgroundGradient->SetActive(false);
        InitializeDailyOp(*dailyOp);
    } else if (const auto zoneMission = m_DialogCache->attemptedMission().As<DarkZoneMission>()) {
        // The gradient is left to this call, since it is the one kind of attempt that may show it.
        InitializeDarkZone(*zoneMission);
    }
    ShowIcon(kLockIcon);
    // The opener has to set this flag for each opening, because OnDisable clears it.
    if (m_GoToCampaignButton) m_GoToCampaignButton->gameObject().SetActive(m_DialogCache->showGoToCampaignButton());
    // Initialize may run more than once before OnDisable; the flag keeps the dialog subscribed
    // only once, so one unlock does not switch dialogs twice.
    if (!m_EventsRegistered && m_DailyOpsManager) {
        m_DailyOpsManager->CategoryUnlocked.Add(this, &LocationLockedDialog::OnDailyOpsUnlocked);
        m_EventsRegistered = true;
    }
}

// Tells two locks apart: on a day when the category is open, the op waits for the one before it;
// otherwise the category itself is closed, and the text names the day it opens.
void LocationLockedDialog::InitializeDailyOp(const DailyOpMission& dailyOp) {
    const bool open = dailyOp.isActiveToday();
    // Sets the title and clears the old description; the matching text follows in the branches
    // below.
    SetTexts(open ? "ID_MissionLocked" : "ID_DailyOpsLocked", "");
    // Only the first rung, or one already won, may be bought open: the others still wait for the rung below.
    const bool mayBuy = dailyOp.dailyOpNumber() == 1 || dailyOp.finished();
    // With the category closed, op 1 shows the button, and so does op 3 if it was won before, but
    // an unwon op 3 does not. On an open day the button stays hidden for all of them.
    if (m_UnlockDailyOpsButton) m_UnlockDailyOpsButton->gameObject().SetActive(!open && mayBuy);
    if (open) {
        const auto previous = dailyOp.previousDailyOp();
        if (m_DescriptionText)
            m_DescriptionText->SetText(localization->LocalizeFormat(
                "ID_MissionXLockedDescription", {previous ? previous->dailyOpNameDifficulty() : std::string()}));
        // No price is worked out on an open day, as the buy button is hidden then.
        return;
    }
    const ElementType category = dailyOp.element();
    const std::string day = m_DailyOpsManager
                                ? localization->Localize(DailyOpsGui::GetDayLocalizationName(
                                      static_cast<int32_t>(m_DailyOpsManager->GetClosestOpenedDay(category))))
                                : std::string();
    // The longer wording, which also names the category, is used when the player may buy it open;
    // the other names just the day.
    if (m_DescriptionText)
        m_DescriptionText->SetText(mayBuy
                                       ? localization->LocalizeFormat(
                                             "ID_DailyOperationIsCurrentlyNAUnlock",
                                             {day, localization->Localize(ElementTypeGui::GetCategoryTitle(category))})
                                       : localization->LocalizeFormat("ID_DailyOperationIsCurrentlyNA", {day}));
    // Kept in a member because OnUnlockDailyOpsClicked checks the wallet against this amount and
    // passes it on. The fallback of 0 cannot lead to a free opening, since the click handler
    // returns without a manager.
    m_DailyOpsUnlockPrice = m_DailyOpsManager ? m_DailyOpsManager->CategoryUnlockCost(category) : 0;
    if (m_UnlockPriceText) m_UnlockPriceText->SetText(Tarnwick::Core::NumberFormatting::Format(m_DailyOpsUnlockPrice));
}

// Abyssal missions differ from the other zone missions in their texts and in showing the
// background gradient.
void LocationLockedDialog::InitializeDarkZone(const DarkZoneMission& mission) {
    const bool abyssal = mission.isAbyssal();
    if (m_BackgroundGradient) m_BackgroundGradient->SetActive(abyssal);
    if (abyssal)
        SetTexts("ID_AbyssalZoneMissionLocked", localization->Localize("ID_AbyssalZoneMissionLockedDescription"));
    else
        SetTexts("ID_DarkZoneMissionLocked", localization->Localize("ID_DarkZoneMissionLockedDescription"));
}

// Names the first unmet condition in a fixed order: Hard mode as a whole, then the previous
// mission on Hard, then this mission on Normal.
void LocationLockedDialog::InitializeHard(const CampaignMission& mission) {
    if (isHardModeLocked()) {
        const auto unlock = m_GameModesUnlockManager ? m_GameModesUnlockManager->hardModeLockMission() : nullptr;
        SetTexts("ID_MissionLocked",
                 localization->LocalizeFormat("ID_FinishMissionXNormal", {unlock ? unlock->missionWorldName() : ""}));
        return;
    }
    const auto previous = mission.previousCampaign();
    // For mission 5, an unfinished mission 4 on Hard is named first; once that is won, mission 5
    // itself on Normal is named. A mission without a predecessor goes straight to the Normal text.
    if (previous && !previous->finishedHard())
        SetTexts("ID_MissionLocked",
                 localization->LocalizeFormat("ID_FinishMissionXHard", {previous->missionWorldName()}));
    else
        SetTexts("ID_MissionLocked",
                 localization->LocalizeFormat("ID_FinishMissionXNormal", {mission.missionWorldName()}));
}

void LocationLockedDialog::OnGoToCampaignClicked() {
    if (!m_DialogCache || !m_CampaignManager || !m_SelectCampaignManager) return;
    if (m_ShortcutLocationManager) m_ShortcutLocationManager->SetSearchingForNothing();
    const auto mission = m_DialogCache->attemptedMission().As<CampaignMission>();
    // The world test matches Initialize, where a recorded world takes precedence over the mission.
    if (mission && !m_DialogCache->attemptedWorld() &&
        m_DialogCache->attemptedCampaignDifficulty() == Difficulty::Hard) {
        Engine::Ref<CampaignMission> target = mission;
        // Normal fits two of the three cases: the mission that unlocks Hard mode and the attempted
        // mission itself. Only an unfinished predecessor has to be played on Hard.
        Difficulty difficulty = Difficulty::Normal;
        if (isHardModeLocked()) {
            target = m_GameModesUnlockManager ? m_GameModesUnlockManager->hardModeLockMission() : nullptr;
        } else if (const auto previous = mission->previousCampaign(); previous && !previous->finishedHard()) {
            difficulty = Difficulty::Hard;
            target = previous;
        }
        m_CampaignManager->SetDifficulty(difficulty);
        // The target is null when Hard mode is locked and no unlocking mission is known; the
        // selection is then left alone, but the campaign screen still opens.
        if (target) m_SelectCampaignManager->SelectCampaign(target, false);
    } else {
        // Takes every other attempt, including worlds, daily ops and zone missions: the recorded
        // difficulty is applied and the manager chooses the campaign itself, not the attempted
        // mission.
        m_CampaignManager->SetDifficulty(m_DialogCache->attemptedCampaignDifficulty());
        m_SelectCampaignManager->SetActualCampaign();
    }
    m_DialogCache->HideAllUnImportantDialogues();
    if (m_Menu) m_Menu->ShowScreenNamed("Kelvo::CampaignScreen");
}

// Starts the purchase but leaves the dialog as it is; the switch to the op waits for
// CategoryUnlocked, which OnDailyOpsUnlocked handles.
void LocationLockedDialog::OnUnlockDailyOpsClicked() {
    const auto dailyOp = m_DialogCache ? m_DialogCache->attemptedMission().As<DailyOpMission>() : nullptr;
    if (!dailyOp || !m_DailyOpsManager) return;
    // Too little gold opens the search for more; the server prices the opening again from its own table.
    if (!FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr,
                                             m_Wallet ? m_Wallet->data() : nullptr, CurrencyType::Hard,
                                             m_DailyOpsUnlockPrice))
        return;
    m_DailyOpsManager->ActivateCategoryForToday(dailyOp->element(), m_DailyOpsUnlockPrice);
}

void LocationLockedDialog::OnDailyOpsUnlocked(ElementType /*category*/) {
    const auto dailyOp = m_DialogCache ? m_DialogCache->attemptedMission().As<DailyOpMission>() : nullptr;
    const auto dialog = m_DailyOpDialog ? m_DailyOpDialog->Value() : nullptr;
    // All three are tested before anything changes, so the selection is not narrowed to one op
    // when there is no dialog to show it.
    if (!dailyOp || !dialog || !m_SelectDailyOpsManager) return;
    // The opened op is played at once: it becomes the selection's only op, and its dialog takes this one's place.
    m_SelectDailyOpsManager->SetDailyOpLonely(dailyOp);
    // Passes this dialog along as the one to be replaced.
    m_GuiModule->SwitchDialog(dialog, Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Ends what belongs to a single opening: the campaign button flag, so that the next opener does
// not inherit it, and the event subscription, so that a hidden dialog does not react to an unlock.
// Clearing m_EventsRegistered lets the next Initialize subscribe again.
void LocationLockedDialog::OnDisable() {
    if (m_DialogCache) m_DialogCache->SetShowGoToCampaignButton(false);
    if (m_EventsRegistered && m_DailyOpsManager) m_DailyOpsManager->CategoryUnlocked.RemoveAll(this);
    m_EventsRegistered = false;
    NoticeDialog::OnDisable();
}

// The button handlers last from FirstInitialize until here, across any number of openings, unlike
// the subscription that OnDisable drops.
void LocationLockedDialog::OnDestroy() {
    NoticeDialog::OnDestroy();
    if (!m_ButtonsConnected) return;
    if (m_GoToCampaignButton) m_GoToCampaignButton->onClick.Remove(this, &LocationLockedDialog::OnGoToCampaignClicked);
    if (m_UnlockDailyOpsButton)
        m_UnlockDailyOpsButton->onClick.Remove(this, &LocationLockedDialog::OnUnlockDailyOpsClicked);
}

}  // namespace Kelvo
