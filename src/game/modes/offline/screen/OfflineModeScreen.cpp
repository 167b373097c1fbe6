/*
 * Draws one district of the offline campaign as a map of mission nodes, moves between districts
 * and replays the outcome of a finished mission. Initialize waits until the campaign is built and
 * the map has a size, then draws the world, the indicators and the district. The campaign manager
 * owns the selection: a change is made there first, and InitializeDistrict reads it back. Nodes
 * and connectors are rented once and reused from district to district until OnDestroy. While a
 * replay runs, m_Animating blocks clicks on nodes, so every finished replay has to pass through
 * EndReplay.
 */
#include "game/modes/offline/screen/OfflineModeScreen.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/layout/GUIGrid.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/modes/campaign/looks/MissionPositionsGUIDefinition.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/map/MissionNodes.h"
#include "game/modes/campaign/map/background/CampaignTiledBackgroundGui.h"
#include "game/modes/campaign/map/records/CampaignGuiRecord.h"
#include "game/modes/campaign/map/records/CampaignRecordsConnectorGuiRecord.h"
#include "game/modes/offline/CampaignManagerOffline.h"
#include "game/modes/offline/menu/OfflineModeDialog.h"
#include "game/modes/offline/menu/OfflineModeLockedDialog.h"
#include "game/modes/offline/screen/OfflineModeScreenWidgets.h"

namespace Kelvo {

KELVO_REGISTER(OfflineModeScreen);

namespace {
using Difficulty = CampaignMissionBase::Difficulty;
}  // namespace

void OfflineModeScreen::Describe(Engine::Type<OfflineModeScreen>& type) {
    using S = OfflineModeScreen;
    // Besides the widgets, this registers m_Dur and m_Delay, the step length and the starting
    // delay that the replay reads.
    type.Name("Kelvo::OfflineModeScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CampaignTiledBackgroundGui", &S::m_CampaignTiledBackgroundGui)
        .Field("m_OverlayCanvasGroup", &S::m_OverlayCanvasGroup)
        .Field("m_OverlayBackground", &S::m_OverlayBackground)
        .Field("m_WorldTitle", &S::m_WorldTitle)
        .Field("m_DistrictTitle", &S::m_DistrictTitle)
        .Field("m_ConnectorsParent", &S::m_ConnectorsParent)
        .Field("m_Parent", &S::m_Parent)
        .Field("m_WorldButtonsCanvasGroup", &S::m_WorldButtonsCanvasGroup)
        .Field("m_PreviousDistrictSideButton", &S::m_PreviousDistrictSideButton)
        .Field("m_NextDistrictSideButton", &S::m_NextDistrictSideButton)
        .Field("m_NextDistrictArrow", &S::m_NextDistrictArrow)
        .Field("m_NextDistrictGlow", &S::m_NextDistrictGlow)
        .Field("m_CampaignDistrictLockedGui", &S::m_CampaignDistrictLockedGui)
        .Field("m_ComingSoonCanvasGroup", &S::m_ComingSoonCanvasGroup)
        .Field("m_SwipeDetection", &S::m_SwipeDetection)
        .Field("m_IndicatorParentRectTransform", &S::m_IndicatorParentRectTransform)
        .Field("m_GridRectTransform", &S::m_GridRectTransform)
        .Field("m_Grid", &S::m_Grid)
        .Field("m_PreviousDistrictButton", &S::m_PreviousDistrictButton)
        .Field("m_NextDistrictButton", &S::m_NextDistrictButton)
        .Field("m_PreviousDistrictButtonName", &S::m_PreviousDistrictButtonName)
        .Field("m_NextDistrictButtonName", &S::m_NextDistrictButtonName)
        .Field("m_PreviousDistrictButtonLock", &S::m_PreviousDistrictButtonLock)
        .Field("m_NextDistrictButtonLock", &S::m_NextDistrictButtonLock)
        .Field("m_Dur", &S::m_Dur)
        .Field("m_Delay", &S::m_Delay)
        .Field("m_GraphicRayCaster", &S::m_GraphicRayCaster);
}

void OfflineModeScreen::Construct(Engine::Ref<CampaignManagerOffline> campaignManagerOffline,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_CampaignManagerOffline = std::move(campaignManagerOffline);
    m_Pool = std::move(guiPool.value);
    // Without a menu both references stay null, and a click on a node then opens no dialog.
    if (menu.value) {
        m_OfflineModeDialog = menu.value->Reference<OfflineModeDialog>();
        m_OfflineModeLockedDialog = menu.value->Reference<OfflineModeLockedDialog>();
    }
}

// Shifts the indicator row left by half of its overflow, or not at all when it fits. With a parent
// 1080 wide the room is 608: a grid 700 wide needs 724, which gives -58, while one of 584 needs
// exactly 608 and stays at 0.
float OfflineModeScreen::IndicatorGridX(int count, float parentWidth) {
    const float needed = IndicatorGridWidth(count) + 24;
    const float room = parentWidth - 472;
    return needed > room ? -(needed - room) / 2 : 0.0f;
}

// ---- Showing and hiding ----------------------------------------------------------------------------------------

void OfflineModeScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_Pool && m_Parent)
        for (int i = 0; i < kRecords; ++i)
            if (auto record = m_Pool->Rent<CampaignGuiRecord>(&m_Parent->transform())) {
                record->transform().SetLocalScale({1, 1, 1});
                if (auto rect = Engine::RectTransform::Of(record->gameObject())) rect->SetAnchoredPosition({0, 0});
                m_CampaignRecords.push_back(record);
            }
    // InitializeConnectors falls back to m_Parent in the same way; the two must agree, or
    // connectors would be laid out against another parent than their own.
    const auto connectorsParent = m_ConnectorsParent ? m_ConnectorsParent : m_Parent;
    if (m_Pool && connectorsParent)
        for (int i = 0; i < kConnectors; ++i)
            if (auto connector = m_Pool->Rent<CampaignRecordsConnectorGuiRecord>(&connectorsParent->transform())) {
                connector->FirstInitialize();
                m_RecordConnectors.push_back(connector);
            }
    // Has to come before Initialize, which sends the slide home through ResetAnimatedParts.
    m_Slide.SetContent(m_Parent);
    m_CampaignManagerOffline->SetDefaultOfflineMission();
    // Guards against adding the handlers twice, which would make one swipe or click change the
    // district twice.
    if (!m_Connected) {
        if (m_SwipeDetection) m_SwipeDetection->OnSwipeEnd.Add(this, &OfflineModeScreen::OnSwipe);
        for (const auto& button : {m_PreviousDistrictSideButton, m_PreviousDistrictButton})
            if (button) button->onClick.Add(this, &OfflineModeScreen::OnPreviousDistrictClicked);
        for (const auto& button : {m_NextDistrictSideButton, m_NextDistrictButton})
            if (button) button->onClick.Add(this, &OfflineModeScreen::OnNextDistrictClicked);
        m_Connected = true;
    }
    m_Positions = Engine::DefinitionAssets::Load<MissionPositionsGUIDefinition>(kPositionsPath);
}

// Runs on more than the first show: the build wait and a mission reload call it too. It therefore
// starts by undoing whatever an interrupted animation or replay left behind, including
// switched-off input.
void OfflineModeScreen::Initialize() {
    GUIScreen::Initialize();
    SetInteractable(true);
    ResetAnimatedParts();
    // The campaign is built after the offline record arrives; until then there is no district to draw. The
    // nodes' paths and the street tiles are laid out over the map's size, which a canvas not yet drawn lacks.
    if (!m_CampaignManagerOffline->isBuilding()) m_CampaignManagerOffline->SetDefaultOfflineMission();
    // Nothing is drawn yet; the waiting task calls Initialize again when it can be. The flag keeps
    // repeated calls from starting a second waiter.
    if (!readyToDraw()) {
        if (!m_WaitingForBuild) WaitForBuildThenShow().Forget();
        return;
    }
    for (const auto& record : m_CampaignRecords)
        if (record && record->gameObject().activeSelf()) record->AnimateMode(Difficulty::Normal, true, 0);
    // Drawn before the replay starts, because the replay finds its nodes by mission id among the
    // records on show.
    SetUpWorld();
    // The m_Animating check lets a redraw in the middle of a replay pass without starting another
    // one on top.
    if (m_CampaignManagerOffline->isSomethingToAnimate() && !m_Animating) StartReplay();
}

// Polls until the map can be drawn. Each poll after the build asks for the default mission again,
// since readiness also depends on there being a current district.
Engine::Task<> OfflineModeScreen::WaitForBuildThenShow() {
    m_WaitingForBuild = true;
    co_await Engine::Wait::Until([this] {
        if (!m_CampaignManagerOffline->isBuilding()) m_CampaignManagerOffline->SetDefaultOfflineMission();
        return readyToDraw();
    });
    // Cleared even if the screen was hidden meanwhile, so that a later show can wait anew.
    m_WaitingForBuild = false;
    // A hidden screen is not drawn here; its next show does that.
    if (gameObject().activeInHierarchy()) Initialize();
}

// The map has to be at least 2 units in both directions, so a rect of 0 by 0, or one 1080 wide and
// 1 high, is not ready. With no map parent the size test is passed over.
bool OfflineModeScreen::readyToDraw() const {
    constexpr float kLeast = 2;
    return !m_CampaignManagerOffline->isBuilding() && m_CampaignManagerOffline->currentDistrict() &&
           (!m_Parent || (m_Parent->rect().width >= kLeast && m_Parent->rect().height >= kLeast));
}

void OfflineModeScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    // Keeps a repeated call from subscribing twice, which would redraw twice for each event.
    if (m_EventsConnected) return;
    m_CampaignManagerOffline->DistrictChanged.Add(this, &OfflineModeScreen::OnDistrictChanged);
    m_CampaignManagerOffline->MissionReloaded.Add(this, &OfflineModeScreen::OnMissionReloaded);
    m_EventsConnected = true;
}

void OfflineModeScreen::DisconnectEvents() {
    if (m_EventsConnected) {
        m_CampaignManagerOffline->DistrictChanged.RemoveAll(this);
        m_CampaignManagerOffline->MissionReloaded.RemoveAll(this);
        m_EventsConnected = false;
    }
    GUIScreen::DisconnectEvents();
}

// Redraws the district alone; the background, the world title and the number of indicators are
// left to SetUpWorld.
void OfflineModeScreen::OnDistrictChanged() { InitializeDistrict(); }

void OfflineModeScreen::OnMissionReloaded() {
    // The default mission is chosen before the redraw, because the redraw reads the manager's
    // current district.
    m_CampaignManagerOffline->SetDefaultOfflineMission();
    Initialize();
}

// Swipes have a switch of their own beside the canvas group, so both are set from the same flag.
// Either widget may be missing.
void OfflineModeScreen::SetInteractable(bool active) {
    Engine::Log::Info("OfflineCampaignScreen turned {} interactable", active ? "ON" : "OFF");
    m_Interactable = active;
    if (m_GraphicRayCaster) {
        m_GraphicRayCaster->SetInteractable(active);
        m_GraphicRayCaster->SetBlocksRaycasts(active);
    }
    if (m_SwipeDetection) m_SwipeDetection->SetEnabled(active);
}

// Puts the parts that animations move or fade back to rest: the map at home, full opacity, and the
// indicators at their fixed height with their x kept.
void OfflineModeScreen::ResetAnimatedParts() {
    m_Slide.Home();
    MapParts::SetAlpha(m_WorldTitle, 1);
    MapParts::SetAlpha(m_OverlayCanvasGroup, 1);
    MapParts::SetAlpha(m_WorldButtonsCanvasGroup, 1);
    if (m_IndicatorParentRectTransform)
        m_IndicatorParentRectTransform->SetAnchoredPosition(
            {m_IndicatorParentRectTransform->anchoredPosition().x, kIndicatorY});
}

void OfflineModeScreen::OnDisable() {
    StopShaking(true);
    // The second argument says that the screen is hiding, so a slide cut here does not draw its
    // district; the next Initialize will.
    StopSwipe(true, true);
    // Completed rather than killed, so that the panel ends at its target opacity and not halfway.
    if (m_ComingSoonTween.IsActive()) m_ComingSoonTween.Complete();
    ResetNextDistrictHint();
    if (m_CampaignDistrictLockedGui) m_CampaignDistrictLockedGui->BeforeHide();
    // The list holds the delayed EndReplay calls, which must not fire on a hidden screen.
    MapParts::KillAll(m_ReplayTweenList);
    // Covers the earlier stage of a replay, still waiting for dialogs to close, when no tween
    // exists yet.
    if (m_ReplayFlowCancel) m_ReplayFlowCancel->Cancel();
    // A replay cut short by the hide must not leave the nodes deaf: the records stay for the next show.
    m_Animating = false;
    GUIScreen::OnDisable();
}

void OfflineModeScreen::OnDestroy() {
    if (m_Connected) {
        if (m_SwipeDetection) m_SwipeDetection->OnSwipeEnd.Remove(this, &OfflineModeScreen::OnSwipe);
        for (const auto& button :
             {m_PreviousDistrictSideButton, m_PreviousDistrictButton, m_NextDistrictSideButton, m_NextDistrictButton})
            if (button) button->onClick.RemoveAll(this);
        m_Connected = false;
    }
    // The borrowed items go back before the base class tears the screen down.
    if (m_Pool) {
        m_Pool->ReturnItems(m_CampaignRecords);
        m_Pool->ReturnItems(m_DistrictIndicators);
        m_Pool->ReturnItems(m_RecordConnectors);
    }
    GUIScreen::OnDestroy();
}

// ---- World and district ----------------------------------------------------------------------------------------

void OfflineModeScreen::SetUpWorld() {
    const auto& looks = m_CampaignManagerOffline->worldLooks();
    if (m_CampaignTiledBackgroundGui && looks) m_CampaignTiledBackgroundGui->Initialize(looks->GetBackgroundSetting(1));
    if (m_OverlayBackground && looks) m_OverlayBackground->SetColor(looks->GetColor(1));
    if (m_WorldTitle && looks && localization) {
        // An empty id gives an empty title instead of a lookup with an empty key.
        const std::string id = looks->GetLocalizationWithNumber(1);
        m_WorldTitle->SetText(id.empty() ? std::string() : localization->Localize(id));
    }
    // Indicators come first, because InitializeDistrict goes through them and sets each one up
    // again.
    InitializeIndicators();
    InitializeDistrict();
}

// Adjusts the row to the number of districts, keeping the indicators it already has: with 5 shown
// and 3 districts two are given back, with 3 shown and 5 districts two are rented.
void OfflineModeScreen::InitializeIndicators() {
    const auto& districts = m_CampaignManagerOffline->districts();
    const size_t count = districts.size();
    while (m_DistrictIndicators.size() > count) {
        if (m_Pool) m_Pool->ReturnItem(m_DistrictIndicators.back());
        m_DistrictIndicators.pop_back();
    }
    const auto gridParent = m_Grid ? &m_Grid->transform() : nullptr;
    while (m_Pool && gridParent && m_DistrictIndicators.size() < count) {
        auto indicator = m_Pool->Rent<OfflineModeDistrictIndicatorGui>(gridParent);
        // Without this exit a pool that has nothing to give would keep the loop running for good.
        if (!indicator) break;
        indicator->transform().SetLocalScale({1, 1, 1});
        // A rented item may land anywhere among the children, so it is moved last to match its
        // place in the list.
        indicator->transform().SetAsLastSibling();
        m_DistrictIndicators.push_back(indicator);
    }
    // Can be less than the number of districts when the pool or the grid is missing, but never
    // more, so the indexing below stays inside both lists.
    const int shown = static_cast<int>(m_DistrictIndicators.size());
    if (m_GridRectTransform) {
        const float parentWidth = m_Parent ? m_Parent->rect().width : 1080;
        m_GridRectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                                       IndicatorGridWidth(shown));
        m_GridRectTransform->SetAnchoredPosition(
            {IndicatorGridX(shown, parentWidth), m_GridRectTransform->anchoredPosition().y});
    }
    // Laid out after the width is set and the children are in place, as both affect the result.
    if (m_Grid) m_Grid->Reposition();
    for (int i = 0; i < shown; ++i)
        m_DistrictIndicators[static_cast<size_t>(i)]->Initialize(
            districts[static_cast<size_t>(i)],
            [this](Engine::Ref<CampaignDistrictOffline> district) { ChangeDistrict(std::move(district)); });
}

// Redraws everything that depends on the current district. It is the common end of a selection, a
// finished slide and a cut one, so it takes the district from the manager and not from its caller.
void OfflineModeScreen::InitializeDistrict() {
    m_District = m_CampaignManagerOffline->currentDistrict();
    if (!m_District) return;
    if (m_DistrictTitle && localization)
        m_DistrictTitle->SetText(localization->LocalizeFormat("ID_DistrictX", {m_District->district}));
    // Missions beyond kRecords get no node.
    const int count = std::min(static_cast<int>(m_District->campaigns.size()), kRecords);
    InitializeRecords(count);
    // Follows the records, since the connectors run between nodes that have to be placed already.
    InitializeConnectors(count);
    if (m_CampaignDistrictLockedGui) m_CampaignDistrictLockedGui->Initialize(m_District);
    FadeComingSoon(m_District->isComingSoon());
    // ChangeDistrict switched the indicators off, so each is set up again with the district it
    // already has.
    for (const auto& indicator : m_DistrictIndicators)
        if (indicator)
            indicator->Initialize(indicator->district(),
                                  [this](Engine::Ref<CampaignDistrictOffline> d) { ChangeDistrict(std::move(d)); });
    InitializeNeighbours();
}

void OfflineModeScreen::InitializeRecords(int count) {
    MissionNodes::Show(
        m_CampaignRecords, m_District->campaigns, count, m_Positions, Difficulty::Normal,
        [this](Engine::Ref<CampaignMissionBase> played) { PlayCampaign(std::move(played)); },
        [this](int32_t id) { return m_CampaignManagerOffline->IsActualOfflineMission(id); }, false,
        SWIPE_TWEEN_DURATION);
}

// A line runs in from the map's edge when the first mission has a predecessor, and out to the edge
// when the last shown one has a successor. The very first district, for instance, has no line in
// but one out. The count is tested first, because an empty district has no front element.
void OfflineModeScreen::InitializeConnectors(int count) {
    const auto& missions = m_District->campaigns;
    const bool fromEdge = count > 0 && missions.front()->previousOfflineMission();
    const bool toEdge = count > 0 && missions[static_cast<size_t>(count - 1)]->nextOfflineMission();
    MissionNodes::Connect(m_RecordConnectors, m_CampaignRecords, count, fromEdge, toEdge,
                          m_ConnectorsParent ? m_ConnectorsParent : m_Parent);
}

void OfflineModeScreen::InitializeNeighbours() {
    // Null at either end of the campaign, which hides the side button there and makes a swipe
    // shake the map instead.
    m_PreviousDistrict = m_CampaignManagerOffline->GetAroundDistrict(m_District, -1);
    m_NextDistrict = m_CampaignManagerOffline->GetAroundDistrict(m_District, 1);
    MapParts::Show(m_PreviousDistrictSideButton, static_cast<bool>(m_PreviousDistrict));
    MapParts::Show(m_NextDistrictSideButton, static_cast<bool>(m_NextDistrict));
    ResetNextDistrictHint();
    const auto label = [this](const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::Text>& name,
                              const Engine::Ref<Engine::Image>& lock,
                              const Engine::Ref<CampaignDistrictOffline>& district) {
        // A neighbour in the same world is labelled by its district number, one in another world
        // by that world's name. From world 1, going on to district 2 of world 1 reads as a
        // district, while going on to world 2 shows the world's title. Without localization the
        // text stays empty.
        std::string text;
        if (district && localization) {
            const auto& looks = m_CampaignManagerOffline->worldLooks();
            text = m_District && district->world == m_District->world
                       ? localization->LocalizeFormat("ID_DistrictX", {district->district})
                       : localization->Localize(looks ? looks->GetLocalizationWithNumber(district->world) : "");
        }
        MapParts::ShowDistrictButton(button, name, lock, static_cast<bool>(district),
                                     district && district->IsLocked(Difficulty::Normal), text);
    };
    label(m_PreviousDistrictButton, m_PreviousDistrictButtonName, m_PreviousDistrictButtonLock, m_PreviousDistrict);
    label(m_NextDistrictButton, m_NextDistrictButtonName, m_NextDistrictButtonLock, m_NextDistrict);
}

void OfflineModeScreen::ResetNextDistrictHint() {
    MapParts::ResetHint(m_ArrowTweenList, m_NextDistrictArrow, m_NextDistrictGlow);
}

// Shares its tween list with ResetNextDistrictHint, which ends the hint on hide and whenever the
// neighbours are redrawn.
void OfflineModeScreen::AnimateNextDistrictHint() {
    MapParts::PulseHint(m_ArrowTweenList, m_NextDistrictArrow, m_NextDistrictGlow);
}

void OfflineModeScreen::FadeComingSoon(bool shown) {
    if (!m_ComingSoonCanvasGroup) return;
    // Finishing the running fade first makes the opacity read below a settled value. A fade-in
    // caught at 0.4 jumps to 1, and hiding then fades from 1 to 0. When the panel already stands
    // at its target, no tween is made.
    if (m_ComingSoonTween.IsActive()) m_ComingSoonTween.Complete();
    const float alpha = m_ComingSoonCanvasGroup->alpha();
    if (shown && alpha < 1) m_ComingSoonTween = MapParts::Fade(m_ComingSoonCanvasGroup, 1, m_Dur);
    if (!shown && alpha > 0) m_ComingSoonTween = MapParts::Fade(m_ComingSoonCanvasGroup, 0, m_Dur);
}

// ---- Changing district -----------------------------------------------------------------------------------------

void OfflineModeScreen::ChangeDistrict(Engine::Ref<CampaignDistrictOffline> district) {
    if (!district) return;
    StopShaking(false);
    // Settles an earlier slide before the selection changes. The map is not sent home, so the new
    // slide takes over from where it stands.
    StopSwipe(false, false);
    for (const auto& button : {m_PreviousDistrictButton, m_NextDistrictButton})
        if (button) button->SetInteractable(false);
    for (const auto& indicator : m_DistrictIndicators)
        if (indicator) indicator->SetActive(false);
    // Back is towards the start of the campaign, across worlds too.
    const bool back = m_District && std::pair(district->world, district->district) <
                                        std::pair(m_District->world, m_District->district);
    // Has to precede the slide, whose last callback draws whatever district the manager then holds
    // as current.
    m_CampaignManagerOffline->SelectDistrict(district, false);
    m_Slide.Start(
        back,
        [this](bool show) { return MapParts::Fade(m_WorldButtonsCanvasGroup, show ? 1.f : 0.f, SWIPE_TWEEN_DURATION); },
        [this] { InitializeDistrict(); });
}

// Cuts a slide short. When Stop returns true the selected district is drawn at once, unless the
// screen is hiding. With resetAnchors the map also returns home and the world buttons, which the
// slide fades, become opaque again.
void OfflineModeScreen::StopSwipe(bool resetAnchors, bool hiding) {
    if (m_Slide.Stop() && !hiding) InitializeDistrict();
    if (!resetAnchors) return;
    m_Slide.Home();
    MapParts::SetAlpha(m_WorldButtonsCanvasGroup, 1);
}

void OfflineModeScreen::StopShaking(bool resetAnchors) { m_Slide.StopShaking(resetAnchors); }

// Both stops reset the position, so that the shake starts from rest and not from the middle of
// another movement.
void OfflineModeScreen::Shake(bool towardsNext) {
    StopShaking(true);
    StopSwipe(true, false);
    m_Slide.Shake(towardsNext);
}

bool OfflineModeScreen::AnyDialogVisible() const { return MapParts::AnyDialogVisible(m_GuiModule); }

void OfflineModeScreen::OnSwipe(Engine::Vector2 direction) {
    // Swipes are ignored while a dialog is visible and also while one is still opening or closing.
    if (AnyDialogVisible() || (m_GuiModule && !m_GuiModule->isDialogInIdleState())) return;
    // Only mainly horizontal swipes count: (-30, 10) passes, (-30, 30) does not. A zero swipe
    // stops here as well, so x is not zero below.
    if (std::abs(direction.y) >= std::abs(direction.x)) return;
    // Moving left brings in the next district, moving right the previous one.
    if (direction.x < 0) {
        if (m_NextDistrict)
            ChangeDistrict(m_NextDistrict);
        else
            Shake(true);
    } else {
        if (m_PreviousDistrict)
            ChangeDistrict(m_PreviousDistrict);
        else
            Shake(false);
    }
}

void OfflineModeScreen::OnPreviousDistrictClicked() {
    if (m_PreviousDistrict) ChangeDistrict(m_PreviousDistrict);
}

void OfflineModeScreen::OnNextDistrictClicked() {
    if (m_NextDistrict) ChangeDistrict(m_NextDistrict);
}

// ---- Nodes -----------------------------------------------------------------------------------------------------

void OfflineModeScreen::PlayCampaign(Engine::Ref<CampaignMissionBase> played) {
    // A click is dropped during a replay or a slide, when the nodes on screen may be about to
    // change.
    if (isBusy() || m_Animating || m_Slide.isSliding() || !m_GuiModule) return;
    const auto mission = played.As<CampaignMissionOffline>();
    if (!mission) return;
    if (mission->lockedNormal()) {
        // Stored before the dialog is shown, because OfflineModeLockedDialog reads it from the
        // manager to name the mission.
        m_CampaignManagerOffline->previousOfflineMission(mission->previousOfflineMission());
        if (auto dialog = m_OfflineModeLockedDialog ? m_OfflineModeLockedDialog->Value() : nullptr)
            m_GuiModule->ShowDialog(dialog);
        return;
    }
    // Selected before the dialog opens, so the manager already holds the clicked mission by then.
    m_CampaignManagerOffline->SelectOfflineMission(mission, false);
    if (auto dialog = m_OfflineModeDialog ? m_OfflineModeDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

// Finds the node that shows a mission, or -1. Inactive records are skipped, as they may still hold
// a mission from a district with more nodes.
int OfflineModeScreen::IndexOfShownMission(int32_t missionId) const {
    for (size_t i = 0; i < m_CampaignRecords.size(); ++i) {
        const auto& record = m_CampaignRecords[i];
        if (record && record->gameObject().activeSelf() && record->mission() &&
            record->mission()->missionId() == missionId)
            return static_cast<int>(i);
    }
    return -1;
}

// ---- The replay after a mission --------------------------------------------------------------------------------

void OfflineModeScreen::StartReplay() {
    // Set before the task starts, so that a redraw during its first wait does not start another
    // replay.
    m_Animating = true;
    if (m_ReplayFlowCancel) m_ReplayFlowCancel->Cancel();
    // Each replay gets a fresh source, because a cancelled one would end the new task at its first
    // wait.
    m_ReplayFlowCancel.emplace();
    ReplayAsync(m_ReplayFlowCancel->Token()).Forget();
}

// Plays the stars just earned and then the opening of the next mission. It waits for dialogs to
// close first, so that neither is played behind one.
Engine::Task<> OfflineModeScreen::ReplayAsync(Engine::CancellationToken token) {
    try {
        co_await Engine::Wait::Until([this] { return !AnyDialogVisible(); }, token);
    } catch (const Engine::TaskCanceled&) {
        // Leaves without EndReplay: whoever cancelled has dealt with m_Animating, and the manager
        // must not be told that the replay was shown.
        co_return;
    }
    // Read after the wait, so the replay uses what the manager holds now and not what it held at
    // the start.
    const auto stars = m_CampaignManagerOffline->starsEarned();
    const auto opened = m_CampaignManagerOffline->missionOpened();
    if (!stars) {
        if (opened)
            PlayOpening(opened, m_Dur, m_Delay);
        else
            EndReplay();
        co_return;
    }
    // Input stays off until EndReplay turns it on again, which is why the failing paths below call
    // it too.
    SetInteractable(false);
    const int index = IndexOfShownMission(stars->missionId);
    if (index < 0) {
        const int firstId =
            m_District && !m_District->campaigns.empty() ? m_District->campaigns.front()->missionId() : -1;
        Engine::Log::Error("OfflineCampaignScreen Did not find campaign {} in shown campaigns,first campaign id: {}!!!",
                           stars->missionId, firstId);
        Engine::Log::Error("OfflineCampaignScreen Event data: {}", stars->ToString());
        EndReplay();
        co_return;
    }
    const int before = stars->beforeMissionStars;
    const int after = stars->afterMissionStars;
    m_CampaignRecords[static_cast<size_t>(index)]->AnimateCampaignFinished(before, after, m_Delay, m_Dur);
    // The stars begin after m_Delay, so they are over at length + m_Delay, and the opening is
    // given that sum as its own delay. With a length of 2 and a delay of 0.5 it starts at 2.5
    // seconds.
    const float length = MapParts::FinishSeconds(m_Dur, before, after);
    // Without both missions there is no opening to play, and a delayed call ends the replay
    // instead. It is kept in the list so that OnDisable can kill it.
    if (opened && opened->hasBothReferences())
        PlayOpening(opened, m_Dur, length + m_Delay);
    else
        m_ReplayTweenList.push_back(Engine::Tween::DelayedCall(length + m_Delay, [this] { EndReplay(); }, this));
}

void OfflineModeScreen::PlayOpening(const Engine::Ref<NewOfflineMissionOpenedEvent>& opened, float step, float delay) {
    const auto& finished = opened->finishedMission;
    const auto& next = opened->newOpenedMission;
    // A mission opened in another district has no node on this map, so the arrow to the next
    // district pulses instead. This happens, for example, when the last mission of district 3
    // opens the first of district 4.
    if (finished && next &&
        (finished->worldNumber() != next->worldNumber() || finished->districtNumber() != next->districtNumber())) {
        AnimateNextDistrictHint();
        EndReplay();
        return;
    }
    // An event without an opened mission is treated like one whose node is not found: it is logged
    // and the replay ends.
    const int index = opened->newOpenedMission ? IndexOfShownMission(opened->newOpenedMission->missionId()) : -1;
    if (index < 0) {
        const int firstId =
            m_District && !m_District->campaigns.empty() ? m_District->campaigns.front()->missionId() : -1;
        Engine::Log::Error(
            "OfflineCampaignScreen Did not find opened offline mission {} in shown offline mission, first offline "
            "mission id {}!!!",
            opened->newOpenedMission ? opened->newOpenedMission->missionId() : -1, firstId);
        Engine::Log::Error("OfflineCampaignScreen Event data: {}", opened->ToString());
        EndReplay();
        return;
    }
    m_CampaignRecords[static_cast<size_t>(index)]->AnimateUnlockCampaign(delay, step);
    // Ends the replay when the unlock is over: a delay of 2.5 and an unlock of 1 second give 3.5.
    m_ReplayTweenList.push_back(
        Engine::Tween::DelayedCall(MapParts::UnlockSeconds(step) + delay, [this] { EndReplay(); }, this));
}

// The regular end of a replay, giving back clicks and swipes before it reports to the manager.
// OnDisable does not call it, so a replay cut short by a hide is not reported as finished.
void OfflineModeScreen::EndReplay() {
    m_Animating = false;
    SetInteractable(true);
    m_CampaignManagerOffline->OfflineModeScreenAnimationsFinished();
}

}  // namespace Kelvo
