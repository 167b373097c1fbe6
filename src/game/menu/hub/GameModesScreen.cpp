#include "game/menu/hub/GameModesScreen.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/features/carousel/FeatureWidget.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/menu/widgets/GuiScrollHelper.h"
#include "game/modes/arena/gui/HolidayArenaGameModeButton.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(GameModesScreen);

namespace {

using GameMode = GameModesGui::GameMode;

float Height(const Engine::Ref<Engine::RectTransform>& row) { return row ? row->size().y : 0; }

void Place(const Engine::Ref<Engine::RectTransform>& row, float& total) {
    if (!row) return;
    row->SetAnchoredPosition({row->anchoredPosition().x, -total});
    total += Height(row);
}

}  // namespace

void GameModesScreen::Construct(Engine::Optional<Engine::Ref<LockedGuiManager>> lockedGuiManager,
                                Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager) {
    m_LockedGuiManager = std::move(lockedGuiManager.value);
    m_TutorialManager = std::move(tutorialManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
}

std::vector<GameModeButton*> GameModesScreen::buttons() const {
    std::vector<GameModeButton*> all;
    for (GameModeButton* button : {static_cast<GameModeButton*>(m_CampaignGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_RaidsGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_DarkZoneGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_ArenaGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_DailyOpsGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_EventsGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_MultiplayerGameModeButton.get())})
        if (button) all.push_back(button);
    return all;
}

void GameModesScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    for (GameModeButton* button : buttons()) button->FirstInitialize();
    if (m_SocialLinksGui) m_SocialLinksGui->FirstInitialize();
}

void GameModesScreen::Initialize() {
    GUIScreen::Initialize();
    Engine::Log::Info("GameModeScreen Called Initialize of screen");
    // A new player's hub holds still until every tutorial is through.
    if (m_ScrollRect) m_ScrollRect->SetEnabled(!m_TutorialManager || m_TutorialManager->allTutorialsComplete());
    for (GameModeButton* button : buttons()) button->Initialize();
    const auto holidayArena = holidayArenaButton();
    m_HolidayArenaShown = holidayArena && holidayArena->isShown();
    if (holidayArena && !m_HolidayArenaShown) holidayArena->CheckSeason();
    if (m_OptionalRow0A) m_OptionalRow0A->gameObject().SetActive(m_HolidayArenaShown);
    const bool linksLocked = !m_LockedGuiManager || m_LockedGuiManager->areSocialLinksLocked();
    if (m_PermanentRow5) m_PermanentRow5->gameObject().SetActive(!linksLocked);
    LayOutRows();
}

void GameModesScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    disposables().Add(m_EventAggregator->Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
            if (!gameObject().activeInHierarchy()) return;
            Engine::Log::Info("GameModesScreen Data loaded");
            Initialize();
        }));
}

Engine::Ref<HolidayArenaGameModeButton> GameModesScreen::holidayArenaButton() const {
    return m_OptionalRow0A ? m_OptionalRow0A->GetComponentInChildren<HolidayArenaGameModeButton>(true) : nullptr;
}

void GameModesScreen::Update() {
    if (featureRowShown() != m_FeatureRowShown) LayOutRows();
    // The holiday arena's banner comes and goes with its season.
    const auto holidayArena = holidayArenaButton();
    if (!holidayArena || holidayArena->isShown() == m_HolidayArenaShown) return;
    holidayArena->CheckSeason();
    Initialize();
}

bool GameModesScreen::featureRowShown() const {
    const auto widget = m_FeatureRow ? m_FeatureRow->GetComponent<FeatureWidget>() : nullptr;
    return widget && widget->hasFeatures();
}

void GameModesScreen::LayOutRows() {
    float total = kTopSpace;
    // The feature carousel heads the list while it has cards.
    m_FeatureRowShown = featureRowShown();
    if (m_FeatureRowShown) Place(m_FeatureRow, total);
    if (m_HolidayArenaShown) Place(m_OptionalRow0A, total);
    if (m_SecondaryEventFeatured) Place(m_OptionalRow0B, total);
    Place(m_PermanentRow1, total);
    if (m_FeaturedEventCount >= 1) Place(m_OptionalRow1, total);
    Place(m_PermanentRow2, total);
    if (m_FeaturedEventCount >= 2) Place(m_OptionalRow2, total);
    Place(m_PermanentRow3, total);
    Place(m_PermanentRow4, total);
    if (m_PermanentRow5 && m_PermanentRow5->gameObject().activeSelf()) Place(m_PermanentRow5, total);
    if (m_ViewContent) m_ViewContent->SetSizeDelta({m_ViewContent->sizeDelta().x, total + kBottomSpace});
}

float GameModesScreen::OffsetOf(GameMode gameMode) const {
    Engine::Ref<Engine::RectTransform> row;
    switch (gameMode) {
        case GameMode::Raid:
        case GameMode::HardMode:
        case GameMode::NormalMode:
            row = m_PermanentRow1;
            break;
        case GameMode::DarkZone:
        case GameMode::Arena:
            row = m_PermanentRow2;
            break;
        case GameMode::DailyOp:
        case GameMode::Event:
            row = m_PermanentRow3;
            break;
        case GameMode::Multiplayer:
            row = m_PermanentRow4;
            break;
        default:
            return 0;
    }
    // The holiday arena's row is not counted: the list scrolls as if it were not there.
    float total = kTopSpace;
    if (m_FeatureRowShown) total += Height(m_FeatureRow);
    if (m_SecondaryEventFeatured) total += Height(m_OptionalRow0B);
    const bool belowRow1 = row != m_PermanentRow1;
    const bool belowRow2 = belowRow1 && row != m_PermanentRow2;
    if (belowRow1) total += Height(m_PermanentRow1) + (m_FeaturedEventCount >= 1 ? Height(m_OptionalRow1) : 0);
    if (belowRow2) total += Height(m_PermanentRow2) + (m_FeaturedEventCount >= 2 ? Height(m_OptionalRow2) : 0);
    if (row == m_PermanentRow4) total += Height(m_PermanentRow3);
    return total + Height(row) / 2;
}

float GameModesScreen::ScrollPosition(float offset, float contentHeight, float viewportHeight) {
    return GuiScrollHelper::GetYSimple(offset, contentHeight, viewportHeight);
}

void GameModesScreen::ShowScreenScrolledTo(GameMode gameMode) {
    m_GuiModule->ShowScreen(Engine::Ref<GameModesScreen>(this));
    ScrollAfterAFrame(gameMode).Forget();
}

Engine::Task<> GameModesScreen::ScrollAfterAFrame(GameMode gameMode) {
    co_await Engine::Wait::NextFrame();
    if (!m_ScrollContent) co_return;
    const auto* parent = m_ScrollContent->transform().parent();
    const auto parentRect = parent ? parent->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    const float viewport = parentRect ? parentRect->size().y : static_cast<float>(Engine::Screen::height());
    const float position = ScrollPosition(OffsetOf(gameMode), Height(m_ScrollContent), viewport);
    m_ScrollContent->SetAnchoredPosition({m_ScrollContent->anchoredPosition().x, position});
}

void GameModesScreen::Show() {
    GUIScreen::Show();
    if (m_ViewContent) m_ViewContent->SetAnchoredPosition({m_ViewContent->anchoredPosition().x, 0});
}

void GameModesScreen::OnBack() {
    GUIScreen::OnBack();
    if (!m_ConfirmDialog) {
        Engine::Log::Warning("GameModesScreen has no confirm dialog to ask whether to quit");
        return;
    }
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateTwoButtonsDialog(
        localization->Localize("ID_Quit"), localization->Localize("ID_DoYouReallyWantToQuitKelvo"),
        [](bool quit) {
            if (quit) Engine::InputSystem::Quit();
        },
        localization->Localize("ID_Quit"), localization->Localize("ID_Cancel"), false));
}

}  // namespace Kelvo
