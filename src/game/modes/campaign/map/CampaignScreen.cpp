/*
 * Shows the campaign map one district at a time and moves between districts and worlds.
 * `FirstInitialize` rents the records and connects the buttons once, and `Initialize` resets and
 * refills the screen. Buttons and swipes don't redraw the map themselves: they change the
 * selection in `SelectCampaignManager`, and `InitializeWorld` and `InitializeDistrict` then read
 * it back. The redraw runs inside the slide for a district and inside `OnWorldChanged` for a
 * world. `m_Difficulty` is a copy of the campaign manager's value and must be current before a
 * redraw.
 */
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/menu/tutorial/stories/MenuStoryOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"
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
#include "framework/gui/layout/GUIGrid.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModeUnlockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/looks/MissionPositionsGUIDefinition.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/map/MissionNodes.h"
#include "game/modes/campaign/map/background/CampaignTiledBackgroundGui.h"
#include "game/modes/campaign/map/records/AdditionalGUIRecord.h"
#include "game/modes/campaign/map/records/CampaignGuiRecord.h"
#include "game/modes/campaign/map/records/CampaignRecordsConnectorGuiRecord.h"
#include "game/modes/campaign/map/widgets/CampaignDifficultyButton.h"
#include "game/modes/campaign/map/widgets/CampaignDistrictLockedGui.h"
#include "game/modes/campaign/map/widgets/DistrictCrateGui.h"
#include "game/modes/campaign/map/widgets/DistrictIndicatorGui.h"
#include "game/modes/campaign/map/widgets/DistrictPackGui.h"
#include "game/modes/campaign/map/widgets/ElementDistrictsGui.h"
#include "game/modes/campaign/map/worlds/ChooseWorldGui.h"
#include "game/modes/campaign/notices/LocationLockedDialog.h"
#include "game/modes/campaign/notices/NewWorldUnlockedDialog.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/server/crates/CrateActions.h"

namespace Kelvo {

KELVO_REGISTER(CampaignScreen);

namespace {
// Ends in a slash because the definition's name is appended directly. `WorldLooks::kFolder` holds
// the same path, so moving the assets means changing both.
constexpr const char* kPositionsFolder = "definitions/Menu/Missions/";
using namespace MapParts::Anchors;
}  // namespace

void CampaignScreen::Describe(Engine::Type<CampaignScreen>& type) {
    type.Name("Kelvo::CampaignScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CampaignTiledBackgroundGui", &CampaignScreen::m_CampaignTiledBackgroundGui)
        .Field("m_NormalDifficultyBackground", &CampaignScreen::m_NormalDifficultyBackground)
        .Field("m_HardDifficultyBackground", &CampaignScreen::m_HardDifficultyBackground)
        .Field("m_OverlayCanvasGroup", &CampaignScreen::m_OverlayCanvasGroup)
        .Field("m_OverlayBackground", &CampaignScreen::m_OverlayBackground)
        .Field("m_WorldTitle", &CampaignScreen::m_WorldTitle)
        .Field("m_ElementGui", &CampaignScreen::m_ElementGui)
        .Field("m_CampaignDifficultyButton", &CampaignScreen::m_CampaignDifficultyButton)
        .Field("m_CampaignDistrictLockedGui", &CampaignScreen::m_CampaignDistrictLockedGui)
        .Field("m_DistrictPackGui", &CampaignScreen::m_DistrictPackGui)
        .Field("m_DistrictCrateGui", &CampaignScreen::m_DistrictCrateGui)
        .Field("m_ChooseWorldGui", &CampaignScreen::m_ChooseWorldGui)
        .Field("m_Parent", &CampaignScreen::m_Parent)
        .Field("m_ConnectorsParent", &CampaignScreen::m_ConnectorsParent)
        .Field("m_WorldButtonsCanvasGroup", &CampaignScreen::m_WorldButtonsCanvasGroup)
        .Field("m_PreviousDistrictSideButton", &CampaignScreen::m_PreviousDistrictSideButton)
        .Field("m_NextDistrictSideButton", &CampaignScreen::m_NextDistrictSideButton)
        .Field("m_NextDistrictArrow", &CampaignScreen::m_NextDistrictArrow)
        .Field("m_NextDistrictGlow", &CampaignScreen::m_NextDistrictGlow)
        .Field("m_PreviousDistrictButton", &CampaignScreen::m_PreviousDistrictButton)
        .Field("m_PreviousDistrictButtonName", &CampaignScreen::m_PreviousDistrictButtonName)
        .Field("m_PreviousDistrictButtonLock", &CampaignScreen::m_PreviousDistrictButtonLock)
        .Field("m_NextDistrictButton", &CampaignScreen::m_NextDistrictButton)
        .Field("m_NextDistrictButtonName", &CampaignScreen::m_NextDistrictButtonName)
        .Field("m_NextDistrictButtonLock", &CampaignScreen::m_NextDistrictButtonLock)
        .Field("m_CloseButton", &CampaignScreen::m_CloseButton)
        .Field("m_MenuNotification", &CampaignScreen::m_MenuNotification)
        .Field("m_ComingSoonCanvasGroup", &CampaignScreen::m_ComingSoonCanvasGroup)
        .Field("m_SwipeDetection", &CampaignScreen::m_SwipeDetection)
        .Field("m_GraphicRayCaster", &CampaignScreen::m_GraphicRayCaster)
        .Field("m_IndicatorParentRectTransform", &CampaignScreen::m_IndicatorParentRectTransform)
        .Field("m_GridRectTransform", &CampaignScreen::m_GridRectTransform)
        .Field("m_Grid", &CampaignScreen::m_Grid)
        .Field("m_TutorialChangeDistrict", &CampaignScreen::m_TutorialChangeDistrict)
        .Field("m_TutDur", &CampaignScreen::m_TutDur)
        .Field("m_TutDelay", &CampaignScreen::m_TutDelay)
        .Field("m_Dur", &CampaignScreen::m_Dur)
        .Field("m_Delay", &CampaignScreen::m_Delay);
}

// The two campaign managers are required and used without null checks. The other services are
// optional and may be null, so code that uses them has to test them first.
void CampaignScreen::Construct(Engine::Ref<CampaignManager> campaignManager,
                               Engine::Ref<SelectCampaignManager> selectCampaignManager,
                               Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager,
                               Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                               Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                               Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_GuiNotificationManager = std::move(guiNotificationManager.value);
    m_DialogCache = std::move(dialogCache.value);
    m_GuiPool = std::move(guiPool.value);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_SoundsManager = std::move(soundsManager.value);
    m_TutorialManager = std::move(tutorialManager.value);
    // The menu gives references rather than the screens themselves. Each is resolved with
    // `Value()` at the moment of use, and the result may be null.
    if (menu.value) {
        m_GameModesScreen = menu.value->Reference<GameModesScreen>();
        m_CampaignDialog = menu.value->Reference<CampaignDialog>();
        m_LocationLockedDialog = menu.value->Reference<LocationLockedDialog>();
        m_GameModeUnlockedDialog = menu.value->Reference<GameModeUnlockedDialog>();
        m_NewWorldUnlockedDialog = menu.value->Reference<NewWorldUnlockedDialog>();
        m_MenuStoryOverlay = menu.value->Reference<MenuStoryOverlay>();
    }
}

// ---- Showing and hiding ----------------------------------------------------------------------------------------

void CampaignScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    // The slide moves `m_Parent`, under which `RentRecords` puts the mission buttons and labels,
    // so they travel with it.
    m_Slide.SetContent(m_Parent);
    m_SelectCampaignManager->SetDefaultCampaign();
    RentRecords();
    if (m_ChooseWorldGui) m_ChooseWorldGui->FirstInitialize();
    if (m_CampaignDifficultyButton) m_CampaignDifficultyButton->FirstInitialize();
    // The flag keeps a repeated call from subscribing twice, which would make one swipe change the
    // district twice. `OnDestroy` clears it, as it does `m_ClicksConnected`.
    if (m_SwipeDetection && !m_SwipeSubscribed) {
        m_SwipeDetection->OnSwipeEnd.Add(this, &CampaignScreen::OnSwipe);
        m_SwipeSubscribed = true;
    }
    if (!m_ClicksConnected) {
        // The named button and the side button of a direction share one handler, so both follow
        // the same rules for locked worlds and slides.
        for (const auto& button : {m_PreviousDistrictButton, m_PreviousDistrictSideButton})
            if (button) button->onClick.Add(this, &CampaignScreen::OnPreviousDistrictClicked);
        for (const auto& button : {m_NextDistrictButton, m_NextDistrictSideButton})
            if (button) button->onClick.Add(this, &CampaignScreen::OnNextDistrictClicked);
        if (m_CloseButton) m_CloseButton->onClick.Add(this, &CampaignScreen::OnCloseClicked);
        m_ClicksConnected = true;
    }
    if (m_DistrictPackGui) m_DistrictPackGui->FirstInitialize();
    if (m_DistrictCrateGui) m_DistrictCrateGui->FirstInitialize();
    m_Positions = Engine::DefinitionAssets::Load<MissionPositionsGUIDefinition>(
        kPositionsFolder + m_CampaignManager->campaignPositionsDefinitionName());
    // The map works without the definition: `GetCampaignLook` falls back to the default grid and
    // `InitializeAdditionalLabels` hides its labels.
    if (!m_Positions)
        Engine::Log::Warning("CampaignScreen no mission positions named {}; the default grid is used",
                             m_CampaignManager->campaignPositionsDefinitionName());
}

// Tops up each list to its fixed size. The size test keeps a second call from renting too many,
// and the counter bounds the attempts when the pool gives nothing. With a target of 10 and 4 held,
// six successful rents end the loop; if each rent fails, it ends after ten tries.
void CampaignScreen::RentRecords() {
    if (!m_GuiPool) return;
    Engine::Transform* parent = m_Parent ? &m_Parent->transform() : &transform();
    Engine::Transform* connectors = m_ConnectorsParent ? &m_ConnectorsParent->transform() : parent;
    // A pooled record may still carry the scale and position of its last use, so both are reset.
    auto place = [](Engine::Component& record) {
        record.transform().SetLocalScale({1, 1, 1});
        if (auto rect = record.GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    };
    for (int i = 0; i < kConnectors && static_cast<int>(m_RecordConnectors.size()) < kConnectors; ++i)
        if (auto connector = m_GuiPool->Rent<CampaignRecordsConnectorGuiRecord>(connectors)) {
            connector->FirstInitialize();
            m_RecordConnectors.push_back(std::move(connector));
        }
    for (int i = 0; i < kMissionRecords && static_cast<int>(m_CampaignRecords.size()) < kMissionRecords; ++i)
        if (auto record = m_GuiPool->Rent<CampaignGuiRecord>(parent)) {
            place(*record);
            m_CampaignRecords.push_back(std::move(record));
        }
    for (int i = 0; i < kAdditionalRecords && static_cast<int>(m_AdditionalGuiRecords.size()) < kAdditionalRecords; ++i)
        if (auto label = m_GuiPool->Rent<AdditionalGUIRecord>(parent)) {
            place(*label);
            m_AdditionalGuiRecords.push_back(std::move(label));
        }
}

// The difficulty is read first because the later steps draw by it. The reset comes before the
// refill, so that a slide or world change broken off earlier leaves nothing displaced or faded.
void CampaignScreen::Initialize() {
    GUIScreen::Initialize();
    SetInteractAble(true);
    m_Difficulty = m_CampaignManager->difficulty();
    ResetAllAnimatedStuff();
    InitializeDifficulty(false);
    if (m_ChooseWorldGui) m_ChooseWorldGui->Initialize();
    InitializeWorld();
    // Null stands for a general refresh: the difficulty button, the indicators and the menu badge
    // are all brought up to date.
    UpdateNotification(nullptr);
    if (m_SelectCampaignManager->isSomethingToAnimate() && !m_Animating) {
        // Set before the animation starts, so that another `Initialize` can't start it twice.
        // While it is set, `PlayCampaign` ignores taps and `CheckModeUnlocks` opens no dialog.
        m_Animating = true;
        AnimateNewCampaignOpened();
    }
}

void CampaignScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    m_CampaignManager->DifficultyChanged.Add(this, &CampaignScreen::OnDifficultyChanged);
    m_SelectCampaignManager->DistrictChanged.Add(this, &CampaignScreen::OnDistrictChanged);
    m_SelectCampaignManager->WorldChanged.Add(this, &CampaignScreen::OnWorldChanged);
    if (m_GuiNotificationManager)
        m_GuiNotificationManager->UpdateNotification.Add(this, &CampaignScreen::UpdateNotification);
    // This subscription is handed to `disposables()`, so it has no matching removal in
    // `DisconnectEvents`. The handler reads `m_District` when the event arrives, so it refreshes
    // the crate of the district shown then, not the one shown at connection.
    disposables().Add(m_EventAggregator->Subscribe<ClaimDistrictCrateAction>(
        this, [this](const Engine::Ref<ClaimDistrictCrateAction>&) { InitializeDistrictCrate(m_District); }));
}

// Mirrors `ConnectEvents`: an event added there needs its removal here with the same receiver and
// method, or it is added again at the next connection.
void CampaignScreen::DisconnectEvents() {
    m_CampaignManager->DifficultyChanged.Remove(this, &CampaignScreen::OnDifficultyChanged);
    m_SelectCampaignManager->DistrictChanged.Remove(this, &CampaignScreen::OnDistrictChanged);
    m_SelectCampaignManager->WorldChanged.Remove(this, &CampaignScreen::OnWorldChanged);
    if (m_GuiNotificationManager)
        m_GuiNotificationManager->UpdateNotification.Remove(this, &CampaignScreen::UpdateNotification);
    GUIScreen::DisconnectEvents();
}

void CampaignScreen::OnBack() {
    GUIScreen::OnBack();
    // Until the tutorials are complete, going back does not leave the map. Without a tutorial
    // manager they count as complete.
    if (!m_TutorialManager || m_TutorialManager->allTutorialsComplete()) OnCloseClicked();
}

void CampaignScreen::OnCloseClicked() {
    const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : Engine::Ref<GameModesScreen>();
    if (hub) hub->ShowScreenScrolledTo(GameModesGui::GameMode::NormalMode);
}

// Brings the running movements to rest, so that a screen hidden in mid-slide comes back whole.
// Both `OnDisable` and `OnDestroy` call it, so it has to stand being run twice.
void CampaignScreen::StopAnimations() {
    StopShaking(true);
    StopSwipe(true, false);
    // Completing, unlike killing, takes the fade to its final alpha instead of leaving it halfway.
    if (m_ComingSoonTween.IsActive()) m_ComingSoonTween.Complete();
    ResetNextDistrictButton();
    if (m_CampaignDifficultyButton) m_CampaignDifficultyButton->BeforeHide();
    if (m_CampaignDistrictLockedGui) m_CampaignDistrictLockedGui->BeforeHide();
    if (m_DistrictCrateGui) m_DistrictCrateGui->SetAnimation(false);
    if (m_ReplayFlowCancel) m_ReplayFlowCancel->Cancel();
}

void CampaignScreen::OnDisable() {
    GUIScreen::OnDisable();
    StopAnimations();
}

void CampaignScreen::OnDestroy() {
    GUIScreen::OnDestroy();
    // Must come before the records are returned to the pool, since `StopSwipe` may still call
    // `InitializeDistrict`, which fills them.
    StopAnimations();
    if (m_CampaignDifficultyButton) m_CampaignDifficultyButton->BeforeDestroy();
    if (m_ClicksConnected) {
        for (const auto& button : {m_PreviousDistrictButton, m_PreviousDistrictSideButton})
            if (button) button->onClick.Remove(this, &CampaignScreen::OnPreviousDistrictClicked);
        for (const auto& button : {m_NextDistrictButton, m_NextDistrictSideButton})
            if (button) button->onClick.Remove(this, &CampaignScreen::OnNextDistrictClicked);
        if (m_CloseButton) m_CloseButton->onClick.Remove(this, &CampaignScreen::OnCloseClicked);
        m_ClicksConnected = false;
    }
    if (m_ChooseWorldGui) m_ChooseWorldGui->OnDestroying();
    if (m_SwipeDetection && m_SwipeSubscribed) m_SwipeDetection->OnSwipeEnd.Remove(this, &CampaignScreen::OnSwipe);
    m_SwipeSubscribed = false;
    // The records are rented in `FirstInitialize`, so they are given back here and not in
    // `OnDisable`; hiding the screen keeps them.
    if (m_GuiPool) {
        m_GuiPool->ReturnItems(m_AdditionalGuiRecords);
        m_GuiPool->ReturnItems(m_CampaignRecords);
        m_GuiPool->ReturnItems(m_DistrictIndicators);
        m_GuiPool->ReturnItems(m_RecordConnectors);
    }
    if (m_SpecialFlowCancel) m_SpecialFlowCancel->Cancel();
}

// ---- World and district ----------------------------------------------------------------------------------------

std::string CampaignScreen::WorldName(int32_t world) const {
    const auto& looks = m_CampaignManager->worldLooks();
    // Without world looks, world 3 becomes "III". Ids and numerals both go through `Localize`
    // below; without a localization the string is shown as it stands.
    const std::string id =
        looks ? looks->GetLocalizationWithNumber(world) : Tarnwick::Core::NumberFormatting::FormatRoman(world);
    return localization ? localization->Localize(id) : id;
}

// The world number comes from the current mission, else from the current world, else it is 1, so
// the title can be drawn before anything is selected.
void CampaignScreen::InitializeWorld() {
    const auto& current = m_SelectCampaignManager->currentCampaign();
    const int32_t world =
        current ? current->worldNumber()
                : (m_SelectCampaignManager->currentWorld() ? m_SelectCampaignManager->currentWorld()->world : 1);
    const auto& looks = m_CampaignManager->worldLooks();
    if (m_CampaignTiledBackgroundGui && looks)
        m_CampaignTiledBackgroundGui->Initialize(looks->GetBackgroundSetting(world));
    if (m_OverlayBackground && looks) m_OverlayBackground->SetColor(looks->GetColor(world));
    if (m_WorldTitle) m_WorldTitle->SetText(WorldName(world));
    // The indicators must exist before `InitializeDistrict`, which fills those in the list but
    // rents none.
    SetCorrectAmountOfDistrictIndicators();
    InitializeDistrict();
}

// Keeps the indicators already rented and changes only the difference at the end of the list:
// going from five districts to three returns the last two. Their contents are set later by
// `InitializeDistrictIndicators`.
void CampaignScreen::SetCorrectAmountOfDistrictIndicators() {
    const auto& world = m_SelectCampaignManager->currentWorld();
    const size_t n = world ? world->districts.size() : 0;
    while (m_DistrictIndicators.size() > n) {
        if (m_GuiPool) m_GuiPool->ReturnItem(m_DistrictIndicators.back());
        m_DistrictIndicators.pop_back();
    }
    Engine::Transform* parent = m_GridRectTransform ? &m_GridRectTransform->transform() : nullptr;
    while (m_DistrictIndicators.size() < n && m_GuiPool && parent) {
        auto indicator = m_GuiPool->Rent<DistrictIndicatorGui>(parent);
        // Without this break a pool that gives nothing would keep the loop running forever, as the
        // list would not grow.
        if (!indicator) break;
        indicator->transform().SetLocalScale({1, 1, 1});
        // Keeps the order under the parent equal to the order in the list, whatever place the
        // pooled object had.
        indicator->transform().SetAsLastSibling();
        m_DistrictIndicators.push_back(std::move(indicator));
    }
    if (!m_GridRectTransform) return;
    const float gridWidth = static_cast<float>(n) * kIndicatorWidth;
    m_GridRectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, gridWidth);
    const bool nextWorld = world && m_SelectCampaignManager->GetWorld(world->world + 1);
    // Shifts the row left by half of what doesn't fit. With a grid 700 wide, a next world and a
    // parent 1200 wide, 824 is needed and 728 available, so x is -48. Without a next world 724 is
    // needed, which fits, and x is 0.
    const float needed = gridWidth + 24 + (nextWorld ? 100.f : 0.f);
    const float available = (m_Parent ? m_Parent->size().x : 0.f) - 472;
    const float x = needed > available ? (needed - available) * -0.5f : 0.f;
    m_GridRectTransform->SetAnchoredPosition({x, m_GridRectTransform->anchoredPosition().y});
    if (m_Grid) m_Grid->Reposition();
}

// Takes the district from the manager rather than as a parameter, so the selection must be changed
// before this is called. A null district is allowed: it counts as having no missions, and the
// neighbours are cleared.
void CampaignScreen::InitializeDistrict() {
    m_District = m_SelectCampaignManager->currentDistrict();
    const int count = m_District ? static_cast<int>(m_District->campaigns.size()) : 0;
    // Showing the first district of world 1 on Hard counts as having seen the Hard mode unlock.
    if (m_Difficulty == Difficulty::Hard && m_District && m_District->world == 1 && m_District->district == 1 &&
        m_GameModesUnlockManager && m_GameModesUnlockManager->data())
        m_GameModesUnlockManager->data()->SetUnlockAsSeen(GameModesGui::GameMode::HardMode, true);
    if (m_CampaignDifficultyButton) m_CampaignDifficultyButton->SetHardDifficulty();
    if (m_ElementGui) m_ElementGui->Initialize(m_District ? m_District->district : 0);
    // The missions come first because the connectors are laid out from the same records.
    InitializeMissionRecords(count);
    InitializeConnectors(count);
    InitializeAdditionalLabels();
    if (!m_Tutorial && m_CampaignDistrictLockedGui) m_CampaignDistrictLockedGui->Initialize(m_District, true);
    // Appears only for a district that exists but has no missions; having no district at all hides
    // it.
    AnimateComingSoon(m_District && count == 0);
    InitializeDistrictIndicators();
    InitializeDistrictPack(m_District);
    InitializeDistrictCrate(m_District);
    InitializeNeighbours();
}

void CampaignScreen::InitializeMissionRecords(int count) {
    // Used when there is no district. It is static so that the choice below can refer to a lasting
    // list.
    static const std::vector<Engine::Ref<CampaignMission>> none;
    MissionNodes::Show(
        m_CampaignRecords, m_District ? m_District->campaigns : none, count, m_Positions, m_Difficulty,
        [this](Engine::Ref<CampaignMissionBase> played) { PlayCampaign(played.As<CampaignMission>()); },
        [this](int32_t id) { return m_SelectCampaignManager->IsActualCampaign(id, m_Difficulty); }, true,
        SWIPE_TWEEN_DURATION);
}

// A path runs in from the edge when the first mission has a predecessor, and out to the edge when
// the last has a successor. Without a district the count is 0, and that test keeps both lines from
// touching a null district or an empty list.
void CampaignScreen::InitializeConnectors(int count) {
    const bool fromEdge = count > 0 && m_District->campaigns.front()->previousCampaign();
    const bool toEdge = count > 0 && m_District->campaigns[static_cast<size_t>(count - 1)]->nextCampaign();
    MissionNodes::Connect(m_RecordConnectors, m_CampaignRecords, count, fromEdge, toEdge,
                          m_ConnectorsParent ? m_ConnectorsParent : m_Parent);
}

void CampaignScreen::InitializeAdditionalLabels() {
    // World and district numbers start at 1 and the definition's lists at 0, so world 2, district
    // 3 is looked up as (1, 2).
    const auto looks = m_Positions && m_District
                           ? m_Positions->GetAdditionalLooks(m_District->world - 1, m_District->district - 1)
                           : std::vector<Engine::Ref<AdditionalGUILook>>{};
    for (size_t i = 0; i < m_AdditionalGuiRecords.size(); ++i) {
        const auto& label = m_AdditionalGuiRecords[i];
        if (!label) continue;
        // Records beyond the authored labels are switched off, which also clears those left from
        // the previous district: with six records and two labels, four are hidden.
        const bool active = i < looks.size() && looks[i];
        label->gameObject().SetActive(active);
        if (active) label->Initialize(looks[i]);
    }
}

// The neighbours stored here decide what the arrows and swipes do, so they have to be renewed with
// each district shown. A neighbour may belong to another world.
void CampaignScreen::InitializeNeighbours() {
    m_PreviousDistrict = m_District ? m_SelectCampaignManager->GetAroundDistrict(m_District, -1) : nullptr;
    m_NextDistrict = m_District ? m_SelectCampaignManager->GetAroundDistrict(m_District, 1) : nullptr;
    ResetNextDistrictButton();
    MapParts::Show(m_PreviousDistrictSideButton, static_cast<bool>(m_PreviousDistrict));
    MapParts::Show(m_NextDistrictSideButton, static_cast<bool>(m_NextDistrict));
    auto setUp = [this](const Engine::Ref<CampaignDistrict>& neighbour, const Engine::Ref<Engine::Button>& button,
                        const Engine::Ref<Engine::Text>& label, const Engine::Ref<Engine::Image>& lock) {
        if (!neighbour) {
            MapParts::ShowDistrictButton(button, label, lock, false, false, "");
            return;
        }
        const bool locked = neighbour->IsLocked(m_Difficulty);
        std::string text;
        // Within the same world the button shows the district's number; across a border it shows
        // the other world's name. From the last district of world 1, the next button therefore
        // names world 2.
        if (m_District && neighbour->world == m_District->world) {
            const std::string number = Tarnwick::Core::NumberFormatting::Format(static_cast<int>(neighbour->district));
            text = localization ? localization->LocalizeFormat("ID_DistrictX", {number}) : number;
        } else {
            text = WorldName(neighbour->world);
        }
        MapParts::ShowDistrictButton(button, label, lock, true, locked, text);
    };
    setUp(m_PreviousDistrict, m_PreviousDistrictButton, m_PreviousDistrictButtonName, m_PreviousDistrictButtonLock);
    setUp(m_NextDistrict, m_NextDistrictButton, m_NextDistrictButtonName, m_NextDistrictButtonLock);
}

void CampaignScreen::InitializeDistrictIndicators() {
    const auto& world = m_SelectCampaignManager->currentWorld();
    for (size_t i = 0; i < m_DistrictIndicators.size(); ++i) {
        const auto& indicator = m_DistrictIndicators[i];
        // A district change redraws without adjusting the number of indicators, so the index is
        // checked against the current world's list.
        if (!indicator || !world || i >= world->districts.size()) continue;
        indicator->Initialize(world->districts[i], m_Difficulty,
                              [this](Engine::Ref<CampaignDistrict> district) { SelectDistrict(std::move(district)); });
    }
}

// Apart from the district redraw, this is also called when a crate is claimed, so it must work on
// its own at any time after a district was set.
void CampaignScreen::InitializeDistrictCrate(const Engine::Ref<CampaignDistrict>& district) {
    if (!m_DistrictCrateGui) return;
    if (m_Tutorial)
        m_DistrictCrateGui->TutorialHide();
    else
        m_DistrictCrateGui->Initialize(district, m_Difficulty, SWIPE_TWEEN_DURATION, isBusy());
}

void CampaignScreen::InitializeDistrictPack(const Engine::Ref<CampaignDistrict>& district) {
    if (!m_DistrictPackGui) return;
    if (m_Tutorial)
        m_DistrictPackGui->TutorialHide();
    else
        m_DistrictPackGui->Initialize(district, m_Difficulty, SWIPE_TWEEN_DURATION, isBusy());
}

float CampaignScreen::comingSoonAlpha() const { return m_ComingSoonCanvasGroup ? m_ComingSoonCanvasGroup->alpha() : 0; }

// Fades only when the panel isn't already in the wanted state. Showing it at alpha 1 or hiding it
// at alpha 0 starts nothing, so repeated redraws don't make it flicker.
void CampaignScreen::AnimateComingSoon(bool show) {
    // Finishing the former fade first means the alpha read below is an end value and not one from
    // mid-fade.
    if (m_ComingSoonTween.IsActive()) m_ComingSoonTween.Complete();
    m_ComingSoonTween = {};
    if (!m_ComingSoonCanvasGroup) return;
    const float alpha = m_ComingSoonCanvasGroup->alpha();
    if (show && alpha < 1) {
        m_ComingSoonCanvasGroup->SetAlpha(0);
        m_ComingSoonTween = MapParts::Fade(m_ComingSoonCanvasGroup, 1, m_Dur);
    } else if (!show && alpha > 0) {
        m_ComingSoonTween = MapParts::Fade(m_ComingSoonCanvasGroup, 0, m_Dur);
    }
    if (m_ComingSoonTween.IsActive()) m_ComingSoonTween.OnComplete([this] { m_ComingSoonTween = {}; });
}

// ---- Difficulty ------------------------------------------------------------------------------------------------

void CampaignScreen::InitializeDifficulty(bool animate) {
    // Fades still running from a quick earlier switch would pull the same backgrounds towards the
    // old values.
    MapParts::KillAll(m_DifficultyTweens);
    const bool hard = m_Difficulty == Difficulty::Hard;
    // Only one background is visible at rest: Normal ends with alphas 0.5 and 0, Hard with 0 and
    // 0.75.
    const float normalAlpha = hard ? 0.f : 0.5f;
    const float hardAlpha = hard ? 0.75f : 0.f;
    if (animate) {
        m_DifficultyTweens.push_back(MapParts::Fade(m_NormalDifficultyBackground, normalAlpha, SWIPE_TWEEN_DURATION));
        m_DifficultyTweens.push_back(MapParts::Fade(m_HardDifficultyBackground, hardAlpha, SWIPE_TWEEN_DURATION));
    } else {
        MapParts::SetAlpha(m_NormalDifficultyBackground, normalAlpha);
        MapParts::SetAlpha(m_HardDifficultyBackground, hardAlpha);
    }
    if (m_CampaignDifficultyButton) m_CampaignDifficultyButton->Initialize(m_Difficulty, animate, SWIPE_TWEEN_DURATION);
    for (const auto& record : m_CampaignRecords)
        if (record && record->gameObject().activeSelf())
            record->AnimateMode(m_Difficulty, !animate, SWIPE_TWEEN_DURATION);
}

// The copy is updated first because the drawing below uses it, and the manager sets its mission
// for the new difficulty before `InitializeWorld` reads the current one.
void CampaignScreen::OnDifficultyChanged(Difficulty newDifficulty) {
    m_Difficulty = newDifficulty;
    m_SelectCampaignManager->SetActualCampaign();
    InitializeDifficulty(true);
    InitializeWorld();
}

// ---- Swipes and district changes -------------------------------------------------------------------------------

bool CampaignScreen::AnyDialogVisible() const { return MapParts::AnyDialogVisible(m_GuiModule); }

// A swipe counts only when it is more horizontal than vertical: (-30, 10) goes to the next
// district, while (20, 20) is ignored. Where there is no neighbour the map shakes instead. Swipes
// made while a dialog is visible or changing state are dropped.
void CampaignScreen::OnSwipe(Engine::Vector2 direction) {
    if (AnyDialogVisible() || (m_GuiModule && !m_GuiModule->isDialogInIdleState())) return;
    if (std::abs(direction.y) >= std::abs(direction.x)) return;
    if (direction.x < 0) {
        if (m_NextDistrict)
            OnNextDistrictClicked();
        else
            ShakeCampaigns(true);
    } else if (direction.x > 0) {
        if (m_PreviousDistrict)
            OnPreviousDistrictClicked();
        else
            ShakeCampaigns(false);
    }
}

void CampaignScreen::OnNextDistrictClicked() {
    if (!m_NextDistrict || !m_District) return;
    // Inside a world the map slides to the neighbour. Across a border the whole world changes,
    // with `false` so that the last mission isn't asked for; `OnPreviousDistrictClicked` passes
    // `true`, so going back enters the earlier world at its end.
    if (m_NextDistrict->world == m_District->world)
        ChangeDistrictTo(m_NextDistrict);
    else
        SelectWorld(1, false);
}

void CampaignScreen::OnPreviousDistrictClicked() {
    if (!m_PreviousDistrict || !m_District) return;
    if (m_PreviousDistrict->world == m_District->world)
        ChangeDistrictTo(m_PreviousDistrict);
    else
        SelectWorld(-1, true);
}

// Changes only the selection; the redraw follows when the manager raises `WorldChanged` and
// `OnWorldChanged` runs. A locked world leaves the selection as it was and opens a dialog instead,
// and a world number that doesn't exist does nothing.
void CampaignScreen::SelectWorld(int aroundIndex, bool selectLastCampaign) {
    const auto& current = m_SelectCampaignManager->currentWorld();
    const auto world = current ? m_SelectCampaignManager->GetWorld(current->world + aroundIndex) : nullptr;
    if (!world) return;
    if (world->isLocked()) {
        // The world is put in the cache before the dialog is shown, so that it is there when the
        // dialog opens.
        if (m_DialogCache) m_DialogCache->SetCampaignWorld(world);
        const auto dialog =
            m_LocationLockedDialog ? m_LocationLockedDialog->Value() : Engine::Ref<LocationLockedDialog>();
        if (dialog) m_GuiModule->ShowDialog(dialog);
        return;
    }
    m_SelectCampaignManager->SelectWorld(world, selectLastCampaign);
}

void CampaignScreen::SetAnchors(Engine::Vector2 min, Engine::Vector2 max) {
    if (m_Parent) m_Parent->SetAnchors(min, max);
}

void CampaignScreen::SetNavigationInteractable(bool interactable) {
    if (m_PreviousDistrictButton) m_PreviousDistrictButton->SetInteractable(interactable);
    if (m_NextDistrictButton) m_NextDistrictButton->SetInteractable(interactable);
    for (const auto& indicator : m_DistrictIndicators)
        if (indicator) indicator->SetActive(interactable);
}

// For districts of the world already shown, since the direction is found from district numbers
// alone; `SelectWorld` handles moves to another world. The district is selected in the manager at
// once, but drawn only when the slide calls `InitializeDistrict`.
void CampaignScreen::ChangeDistrictTo(Engine::Ref<CampaignDistrict> newDistrict) {
    if (!newDistrict) return;
    StopShaking(false);
    // Builds a district still pending from the slide being cut short, but leaves position and
    // alpha alone, so the new slide can go on from there without a jump.
    StopSwipe(false, false);
    SetNavigationInteractable(false);
    // Worked out before the selection changes, while `m_District` is still the one on screen:
    // going from district 4 to 2 is backwards.
    const bool backwards = m_District && newDistrict->district < m_District->district;
    m_SelectCampaignManager->SelectDistrict(newDistrict, false);
    if (m_DistrictPackGui) m_DistrictPackGui->AnimateHide(SWIPE_TWEEN_DURATION);
    if (m_DistrictCrateGui) m_DistrictCrateGui->AnimateHide(SWIPE_TWEEN_DURATION);
    m_Slide.Start(
        backwards, [this](bool show) { return AnimateAlphaPart(show, SWIPE_TWEEN_DURATION, false); },
        [this] { InitializeDistrict(); });
}

// A district change fades only the element display and the world buttons. A world change also
// fades the overlay and title, and moves the indicator row between `kIndicatorRowY` and its
// negative. The buttons' fade is returned in both cases, so a caller can time itself by it.
Engine::Tween CampaignScreen::AnimateAlphaPart(bool show, float duration, bool worldChange) {
    const float end = show ? 1.f : 0.f;
    if (m_ElementGui) m_ElementGui->Animate(end, duration, false);
    auto buttons = MapParts::Fade(m_WorldButtonsCanvasGroup, end, duration);
    if (!worldChange) return buttons;
    MapParts::Fade(m_OverlayCanvasGroup, end, duration);
    MapParts::Fade(m_WorldTitle, end, duration);
    MapParts::AnchoredYTo(m_IndicatorParentRectTransform, show ? kIndicatorRowY : -kIndicatorRowY, duration);
    return buttons;
}

// Runs in two halves. Going from world 2 to 3, the old map leaves to the left, is refilled and
// placed on the right, then travels home; from 3 to 2 the sides are swapped. When either world is
// null the move counts as forward.
void CampaignScreen::OnWorldChanged(Engine::Ref<CampaignWorld> previousWorld, Engine::Ref<CampaignWorld> currentWorld) {
    const bool forward = !previousWorld || !currentWorld || previousWorld->world < currentWorld->world;
    AnimateAlphaPart(false, SWIPE_TWEEN_DURATION, true);
    MapParts::AnchorMinTo(m_Parent, forward ? kLeftMin : kRightMin, SWIPE_TWEEN_DURATION);
    auto leave = MapParts::AnchorMaxTo(m_Parent, forward ? kLeftMax : kRightMax, SWIPE_TWEEN_DURATION);
    auto arrive = [this, forward] {
        // Refilled between leaving and returning, so the contents change while the map is away
        // from its home place.
        InitializeWorld();
        SetAnchors(forward ? kRightMin : kLeftMin, forward ? kRightMax : kLeftMax);
        AnimateAlphaPart(true, SWIPE_TWEEN_DURATION, true);
        MapParts::AnchorMinTo(m_Parent, kHomeMin, SWIPE_TWEEN_DURATION);
        MapParts::AnchorMaxTo(m_Parent, kHomeMax, SWIPE_TWEEN_DURATION);
    };
    // If no movement could be started there is nothing to wait for, and the new world is drawn at
    // once instead of not at all.
    if (leave.IsActive())
        leave.OnComplete(arrive);
    else
        arrive();
}

// Both resets bring the map home first, so the shake starts from its resting place even in the
// middle of a slide.
void CampaignScreen::ShakeCampaigns(bool isNextDistrict) {
    StopShaking(true);
    StopSwipe(true, false);
    m_Slide.Shake(isNextDistrict);
}

void CampaignScreen::StopShaking(bool alsoInitialize) { m_Slide.StopShaking(alsoInitialize); }

// `Stop` reports whether the slide was cut off before its district was drawn. In that case the
// manager has already moved on, and the district is built here so that the screen matches the
// selection. `alsoInitialize` additionally returns the map and the faded parts to rest.
void CampaignScreen::StopSwipe(bool alsoInitialize, bool screenIsHiding) {
    const bool unbuilt = m_Slide.Stop();
    if (m_ElementGui) {
        m_ElementGui->StopTween();
        m_ElementGui->ClearTween();
    }
    if (unbuilt && !screenIsHiding) InitializeDistrict();
    if (!alsoInitialize) return;
    SetAnchors(kHomeMin, kHomeMax);
    if (m_ElementGui) m_ElementGui->SetAlpha(1);
    MapParts::SetAlpha(m_WorldButtonsCanvasGroup, 1);
}

// Goes further than `StopSwipe`: it also restores the title, the overlay and the indicator row,
// which only a world change moves or fades. The row keeps its x, as just its y is animated.
void CampaignScreen::ResetAllAnimatedStuff() {
    SetAnchors(kHomeMin, kHomeMax);
    MapParts::SetAlpha(m_WorldTitle, 1);
    if (m_ElementGui) m_ElementGui->SetAlpha(1);
    MapParts::SetAlpha(m_OverlayCanvasGroup, 1);
    MapParts::SetAlpha(m_WorldButtonsCanvasGroup, 1);
    if (m_IndicatorParentRectTransform)
        m_IndicatorParentRectTransform->SetAnchoredPosition(
            {m_IndicatorParentRectTransform->anchoredPosition().x, kIndicatorRowY});
}

void CampaignScreen::ResetNextDistrictButton() {
    MapParts::ResetHint(m_ArrowTweenList, m_NextDistrictArrow, m_NextDistrictGlow);
}

void CampaignScreen::SetInteractAble(bool active) {
    Engine::Log::Info("CampaignScreen turned {} interactable", active ? "ON" : "OFF");
    m_Interactable = active;
    if (m_GraphicRayCaster) {
        m_GraphicRayCaster->SetInteractable(active);
        m_GraphicRayCaster->SetBlocksRaycasts(active);
    }
    // The swipe detector is switched separately from the group that handles taps, so turning the
    // screen off stops both ways of changing the district.
    if (m_SwipeDetection) m_SwipeDetection->SetEnabled(active);
}

// ---- For the tutorials -----------------------------------------------------------------------------------------

Engine::Ref<Engine::RectTransform> CampaignScreen::difficultyButtonRectTransform() const {
    return m_CampaignDifficultyButton ? m_CampaignDifficultyButton->rectTransform() : nullptr;
}

// A negative index asks for the visible record of the current mission, or the first record when
// none matches. An index from 0 up is taken literally and gives null when it is out of range.
Engine::Ref<CampaignGuiRecord> CampaignScreen::GetCampaignRecord(int index) const {
    if (index >= 0)
        return static_cast<size_t>(index) < m_CampaignRecords.size() ? m_CampaignRecords[static_cast<size_t>(index)]
                                                                     : nullptr;
    for (const auto& record : m_CampaignRecords)
        if (record && record->gameObject().activeSelf() && record->mission() &&
            m_SelectCampaignManager->IsActualCampaign(record->mission()->missionId(), m_Difficulty))
            return record;
    return m_CampaignRecords.empty() ? nullptr : m_CampaignRecords.front();
}

// The index is clamped to the missions present: of eight, -1 gives the first and 20 the last. A
// district without missions gives the centre of the map.
Engine::Ref<MissionLook> CampaignScreen::GetCampaignLook(int index) const {
    if (!m_District || m_District->campaigns.empty()) return Engine::New<MissionLook>(0.5f, 0.5f);
    const int last = static_cast<int>(m_District->campaigns.size()) - 1;
    const auto& mission = m_District->campaigns[static_cast<size_t>(std::clamp(index, 0, last))];
    if (!m_Positions) return MissionLook::GetDefaultPosition(std::clamp(index, 0, last));
    // The mission's own numbers start at 1, so world 1, district 2, mission 3 is looked up as (0,
    // 1, 2).
    return m_Positions->GetMissionLook(mission->worldNumber() - 1, mission->districtNumber() - 1,
                                       mission->missionNumber() - 1);
}

// ---- Taps and prompts ------------------------------------------------------------------------------------------

void CampaignScreen::PlayCampaign(Engine::Ref<CampaignMission> mission) {
    // Taps are ignored during a slide or the opening animation, when the records may be about to
    // show other missions.
    if (!mission || isBusy() || m_Animating || m_Slide.isSliding()) return;
    const bool locked = m_Difficulty == Difficulty::Hard ? mission->lockedHard() : mission->lockedNormal();
    if (locked) {
        // Opening a locked mission leaves the selection unchanged; the cache receives the mission
        // and difficulty before the dialog is shown.
        if (m_DialogCache) m_DialogCache->SetCampaign(mission, m_Difficulty, false);
        const auto dialog =
            m_LocationLockedDialog ? m_LocationLockedDialog->Value() : Engine::Ref<LocationLockedDialog>();
        if (dialog) m_GuiModule->ShowDialog(dialog);
        return;
    }
    if (m_ChooseWorldGui) m_ChooseWorldGui->Hide();
    // The mission is selected before the dialog opens, so the current selection is already the
    // tapped one.
    m_SelectCampaignManager->SelectCampaign(mission, false);
    const auto dialog = m_CampaignDialog ? m_CampaignDialog->Value() : Engine::Ref<CampaignDialog>();
    if (dialog) m_GuiModule->ShowDialog(dialog);
}

void CampaignScreen::Update() { CheckModeUnlocks(); }

void CampaignScreen::CheckModeUnlocks() {
    // Called from `Update`, so a pending unlock simply waits until the screen is free. A dialog
    // that is open closes this gate, which keeps the next frames from opening another. Nothing is
    // announced while Hard is shown.
    if (isBusy() || m_Animating || !m_GuiModule || !m_GuiModule->isDialogInIdleState() || AnyDialogVisible() ||
        m_Difficulty == Difficulty::Hard || !m_GameModesUnlockManager || !m_GameModesUnlockManager->data())
        return;
    const auto& data = m_GameModesUnlockManager->data();
    auto show = [this] {
        const auto dialog =
            m_GameModeUnlockedDialog ? m_GameModeUnlockedDialog->Value() : Engine::Ref<GameModeUnlockedDialog>();
        if (dialog) m_GuiModule->ShowDialog(dialog);
    };
    if (data->HasAnyDialogUnlockToShow()) {
        // Stored on the manager before the dialog opens, so the mode is known by the time it is
        // shown.
        m_GameModesUnlockManager->unlockedMode = data->GetDialogUnlockToShow();
        show();
    } else if (data->RepeatHardModeTutorial() &&
               m_GameModesUnlockManager->unlockedMode != GameModesGui::GameMode::HardMode) {
        // Setting the mode also ends the repetition: the condition above requires a mode other
        // than Hard, so the tutorial isn't offered again on each frame.
        m_GameModesUnlockManager->unlockedMode = GameModesGui::GameMode::HardMode;
        show();
    }
}

// Sorts by the kind of notification. Mission ones are ignored, district ones refresh the
// difficulty button, the indicators and the menu badge, and other kinds refresh the badge alone.
void CampaignScreen::UpdateNotification(Engine::Ref<GuiNotification> location) {
    if (destroyed() || location.As<CampaignGuiNotification>()) return;
    if (!location || location.As<DistrictGuiNotification>()) {
        if (m_CampaignDifficultyButton) m_CampaignDifficultyButton->UpdateNotifications();
        for (const auto& indicator : m_DistrictIndicators)
            if (indicator) indicator->UpdateNotification(true);
    }
    // The badge points to news outside the map, so mission and district notifications are left out
    // of the question. It stays hidden until the tutorials are complete.
    const bool tutorialsDone = !m_TutorialManager || m_TutorialManager->allTutorialsComplete();
    MapParts::Show(m_MenuNotification, tutorialsDone && m_GuiNotificationManager &&
                                           m_GuiNotificationManager->HasOtherNotification(
                                               {&typeid(CampaignGuiNotification), &typeid(DistrictGuiNotification)}));
}

}  // namespace Kelvo
