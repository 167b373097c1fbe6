#include "game/modes/campaign/notices/LocationLockedDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/looks/WorldLooks.h"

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
                                     Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager) {
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    m_DialogCache = std::move(dialogCache);
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_Menu = std::move(menu.value);
}

void LocationLockedDialog::FirstInitialize() {
    NoticeDialog::FirstInitialize();
    if (m_ButtonsConnected) return;
    if (m_GoToCampaignButton) m_GoToCampaignButton->onClick.Add(this, &LocationLockedDialog::OnGoToCampaignClicked);
    if (m_UnlockDailyOpsButton)
        m_UnlockDailyOpsButton->onClick.Add(this, &LocationLockedDialog::OnUnlockDailyOpsClicked);
    m_ButtonsConnected = true;
}

bool LocationLockedDialog::isHardModeLocked() const {
    return !m_GameModesUnlockManager || m_GameModesUnlockManager->isHardModeLocked();
}

void LocationLockedDialog::SetTexts(const std::string& titleId, const std::string& description) {
    if (m_TitleText && localization) m_TitleText->SetText(localization->Localize(titleId));
    if (m_DescriptionText) m_DescriptionText->SetText(description);
}

void LocationLockedDialog::Initialize() {
    NoticeDialog::Initialize();
    if (m_UnlockDailyOpsButton) m_UnlockDailyOpsButton->gameObject().SetActive(false);
    if (!m_DialogCache || !localization) return;
    const auto& world = m_DialogCache->attemptedWorld();
    const auto mission = m_DialogCache->attemptedMission().As<CampaignMission>();
    if (world) {
        if (m_BackgroundGradient) m_BackgroundGradient->SetActive(false);
        const auto& looks = m_CampaignManager ? m_CampaignManager->worldLooks() : nullptr;
        const std::string previous = looks ? localization->Localize(looks->GetLocalization(world->world - 1)) : "";
        SetTexts("ID_RegionLocked", localization->LocalizeFormat("ID_RegionXLockedDescription", {previous}));
    } else if (mission && m_DialogCache->attemptedCampaignDifficulty() == Difficulty::Hard) {
        if (m_BackgroundGradient) m_BackgroundGradient->SetActive(false);
        InitializeHard(*mission);
    } else if (mission) {
        if (m_BackgroundGradient) m_BackgroundGradient->SetActive(false);
        const auto previous = mission->previousCampaign();
        SetTexts("ID_MissionLocked", localization->LocalizeFormat("ID_MissionXLockedDescription",
                                                                  {previous ? previous->missionWorldName() : ""}));
    }
    // TODO(zones): a closed daily op offers its category for today, and a locked dark or abyssal zone mission says
    // which stage opens it, once those modes exist; other attempts keep the texts as they were.
    ShowIcon(kLockIcon);
    if (m_GoToCampaignButton) m_GoToCampaignButton->gameObject().SetActive(m_DialogCache->showGoToCampaignButton());
}

void LocationLockedDialog::InitializeHard(const CampaignMission& mission) {
    if (isHardModeLocked()) {
        const auto unlock = m_GameModesUnlockManager ? m_GameModesUnlockManager->hardModeLockMission() : nullptr;
        SetTexts("ID_MissionLocked",
                 localization->LocalizeFormat("ID_FinishMissionXNormal", {unlock ? unlock->missionWorldName() : ""}));
        return;
    }
    const auto previous = mission.previousCampaign();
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
    if (mission && !m_DialogCache->attemptedWorld() &&
        m_DialogCache->attemptedCampaignDifficulty() == Difficulty::Hard) {
        Engine::Ref<CampaignMission> target = mission;
        Difficulty difficulty = Difficulty::Normal;
        if (isHardModeLocked()) {
            target = m_GameModesUnlockManager ? m_GameModesUnlockManager->hardModeLockMission() : nullptr;
        } else if (const auto previous = mission->previousCampaign(); previous && !previous->finishedHard()) {
            difficulty = Difficulty::Hard;
            target = previous;
        }
        m_CampaignManager->SetDifficulty(difficulty);
        if (target) m_SelectCampaignManager->SelectCampaign(target, false);
    } else {
        m_CampaignManager->SetDifficulty(m_DialogCache->attemptedCampaignDifficulty());
        m_SelectCampaignManager->SetActualCampaign();
    }
    m_DialogCache->HideAllUnImportantDialogues();
    if (m_Menu) m_Menu->ShowScreenNamed("Kelvo::CampaignScreen");
}

void LocationLockedDialog::OnUnlockDailyOpsClicked() {
    // TODO(zones): opens a closed daily-op category for today for its gold price; only a daily op shows the button.
}

void LocationLockedDialog::OnDisable() {
    if (m_DialogCache) m_DialogCache->SetShowGoToCampaignButton(false);
    NoticeDialog::OnDisable();
}

void LocationLockedDialog::OnDestroy() {
    NoticeDialog::OnDestroy();
    if (!m_ButtonsConnected) return;
    if (m_GoToCampaignButton) m_GoToCampaignButton->onClick.Remove(this, &LocationLockedDialog::OnGoToCampaignClicked);
    if (m_UnlockDailyOpsButton)
        m_UnlockDailyOpsButton->onClick.Remove(this, &LocationLockedDialog::OnUnlockDailyOpsClicked);
}

}  // namespace Kelvo
