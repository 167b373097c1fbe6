/*
 * Fills a pooled grid with one row per catalyst group, keeps one selected catalyst in step between
 * the rows and the fusion chamber, and scrolls the list to a wanted row. Show settles the
 * selection, and Initialize passes it to the chamber and, through GetRow, to the rows. A click on
 * a card comes back through OnCatalystClicked, which stores the new selection and passes it on.
 * Granted catalysts refresh the chamber and the live rows through OnCardsChanged. OnDisable drops
 * the selection, so it does not carry over to the next opening.
 */
#include "game/menu/lab/CatalystLabDialog.h"

#include "game/menu/tutorial/menu/MenuTutorialCatalystLab.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/lab/CatalystSetRecordGui.h"
#include "game/menu/lab/FusionChamberGui.h"
#include "game/menu/shortcuts/SearchForItem.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/menu/widgets/GuiScrollHelper.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/catalysts/CatalystLabManager.h"
#include "game/model/data/core/CardsData.h"

namespace Kelvo {

KELVO_REGISTER(CatalystLabDialog);

namespace {
// The canvas's height, for a list whose content hangs from no rectangle.
constexpr float kCanvasHeight = 1920;
// These come on top of the one frame that ScrollTo waits in every case: with 2 its loop runs for
// frames 0, 1 and 2, so three frames pass before the list is measured and moved.
constexpr int kShowScrollFrames = 2;
}  // namespace

void CatalystLabDialog::Describe(Engine::Type<CatalystLabDialog>& type) {
    type.Name("Kelvo::CatalystLabDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Background", &CatalystLabDialog::m_Background)
        .Field("m_LoadingObject", &CatalystLabDialog::m_LoadingObject)
        .Field("m_BackgroundId", &CatalystLabDialog::m_BackgroundId)
        .Field("m_FusionChamberGui", &CatalystLabDialog::m_FusionChamberGui)
        .Field("m_HintText", &CatalystLabDialog::m_HintText)
        .Field("m_ScrollView", &CatalystLabDialog::m_ScrollView)
        .Field("m_ScrollContentGrid", &CatalystLabDialog::m_ScrollContentGrid)
        .Field("m_GroupsGrid", &CatalystLabDialog::m_GroupsGrid)
        .Field("m_CloseButton", &CatalystLabDialog::m_CloseButton);
}

void CatalystLabDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                  Engine::Ref<CatalystLabManager> catalystLabManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                  Engine::Ref<CardInventory> cardInventory,
                                  Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                                  Engine::Optional<Engine::Ref<MenuTutorialCatalystLab>> catalystLabTutorial) {
    m_CatalystLabTutorial = std::move(catalystLabTutorial.value);
    m_GuiPool = std::move(guiPool.value);
    m_CatalystLabManager = std::move(catalystLabManager);
    m_TexturesLoader = std::move(texturesLoader.value);
    m_CardInventory = std::move(cardInventory);
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
}

Engine::Ref<CatalystCard> CatalystLabDialog::PreselectionFor(const std::string& cardId) const {
    auto catalyst = m_CatalystLabManager->GetCatalyst(cardId);
    // Nothing fuses into tier 1 and no row holds a catalyst of a random element: such a search opens the lab
    // without a selection.
    if (!catalyst || catalyst->tier() < 2 || catalyst->isRandomElement() || catalyst->element() == ElementType::None)
        return {};
    return catalyst;
}

void CatalystLabDialog::Show() {
    // A search for a catalyst opens the lab on it.
    const auto search = m_ShortcutLocationManager
                            ? m_ShortcutLocationManager->searchForItem().As<SearchForCatalystCard>()
                            : Engine::Ref<SearchForCatalystCard>();
    // A running lesson outranks a search and clears the selection. With neither of them the
    // selection stays as it was.
    if (lessonRuns())
        m_SelectedCatalyst = nullptr;
    else if (search)
        m_SelectedCatalyst = PreselectionFor(search->id());
    // Initialize reads m_SelectedCatalyst and fills m_Groups, which SetIndexOf searches below. So
    // the selection is settled before the base Show, and the index is looked up after it.
    GUIDialog::Show();
    if (!m_SelectedCatalyst) return;
    const int index = SetIndexOf(*m_SelectedCatalyst);
    // The target is the middle of the row, not its top: index 2 with rows 300 high gives (2 + 0.5)
    // * 300 = 750.
    if (index >= 0) ScrollTo((static_cast<float>(index) + 0.5f) * rowHeight(), kShowScrollFrames).Forget();
}

void CatalystLabDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_FusionChamberGui) m_FusionChamberGui->FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &CatalystLabDialog::OnClose);
}

void CatalystLabDialog::Initialize() {
    GUIDialog::Initialize();
    ScrollingEnabled(true);
    if (m_TexturesLoader && m_Background && m_LoadingObject)
        m_TexturesLoader->SetRemoteTexture(m_BackgroundId, m_LoadedTexture, *m_Background, *m_LoadingObject);
    if (m_FusionChamberGui) m_FusionChamberGui->Initialize(m_SelectedCatalyst);
    SetDefaultHint();
    // The row count, GetRow and SetIndexOf all work on this member, so it has to be filled before
    // the grid is given its callbacks. A row's index in the grid is the group's index in this
    // array.
    m_Groups = m_CatalystLabManager->catalystGroups();
    if (!m_GroupsGrid) return;
    m_GroupsGrid->MakeEmpty();
    m_GroupsGrid->Initialize(
        static_cast<int>(m_Groups.size()), [this](int index) { return GetRow(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { ReleaseRow(item); });
}

// Serves the grid's request for one row. An index outside the groups, a missing pool or grid, or a
// rent that yields nothing gives an empty reference. The row receives the selection of this
// moment, so one rented later, while the player scrolls, shows the same highlights as the rows
// already live.
Engine::Ref<Engine::GameObject> CatalystLabDialog::GetRow(int index) {
    if (index < 0 || index >= static_cast<int>(m_Groups.size()) || !m_GuiPool || !m_GroupsGrid) return {};
    auto row = m_GuiPool->Rent<CatalystSetRecordGui>(&m_GroupsGrid->transform());
    if (!row) return {};
    row->Initialize(m_Groups[static_cast<size_t>(index)], m_SelectedCatalyst, m_ScrollView,
                    [this](const Engine::Ref<CatalystCard>& catalyst) { OnCatalystClicked(catalyst); });
    return Engine::Ref<Engine::GameObject>(&row->gameObject());
}

void CatalystLabDialog::ReleaseRow(const Engine::Ref<Engine::GameObject>& item) {
    if (m_GuiPool) m_GuiPool->ReturnItem<CatalystSetRecordGui>(item);
}

std::vector<std::pair<int, Engine::Ref<CatalystSetRecordGui>>> CatalystLabDialog::LiveRows() const {
    return m_GroupsGrid ? m_GroupsGrid->GetActiveRecords<CatalystSetRecordGui>()
                        : std::vector<std::pair<int, Engine::Ref<CatalystSetRecordGui>>>{};
}

// The selection is stored before anything else, because SetDefaultHint chooses its text by it and
// GetRow hands it to rows rented later. Only the live rows need the direct update.
void CatalystLabDialog::OnCatalystClicked(const Engine::Ref<CatalystCard>& catalyst) {
    m_SelectedCatalyst = catalyst;
    if (m_FusionChamberGui) m_FusionChamberGui->SelectCatalyst(catalyst);
    if (!lessonRuns()) SetDefaultHint();
    for (const auto& [index, row] : LiveRows()) row->UpdateCatalysts(m_SelectedCatalyst);
}

bool CatalystLabDialog::lessonRuns() const { return m_CatalystLabTutorial && m_CatalystLabTutorial->isRunning(); }

void CatalystLabDialog::SetDefaultHint() {
    if (!m_HintText) return;
    const char* id = m_SelectedCatalyst ? "ID_CompleteFusionOrPick" : "ID_PickCatalystYouWantCreate";
    // Without a localization the bare id is shown as the text.
    m_HintText->SetText(localization ? localization->Localize(id) : std::string(id));
}

// An empty text means a return to the default hint, which depends on whether a catalyst is
// selected.
void CatalystLabDialog::SetHintText(const std::string& text) {
    if (text.empty()) return SetDefaultHint();
    if (m_HintText) m_HintText->SetText(text);
}

void CatalystLabDialog::ScrollingEnabled(bool enabled) {
    if (m_ScrollView) m_ScrollView->SetEnabled(enabled);
}

// Compares the element only, using the first card of each group, so each tier of an element leads
// to the same row. Groups that are empty or start with an empty reference are passed over. The
// result is -1 when no group matches, which is also the case before Initialize has filled
// m_Groups; callers must test for it.
int CatalystLabDialog::SetIndexOf(const CatalystCard& card) const {
    for (size_t i = 0; i < m_Groups.size(); ++i)
        if (!m_Groups[i].empty() && m_Groups[i].front() && m_Groups[i].front()->element() == card.element())
            return static_cast<int>(i);
    return -1;
}

// Without a grid the height is 0, which turns a scroll target computed from it into 0.
float CatalystLabDialog::rowHeight() const { return m_GroupsGrid ? m_GroupsGrid->itemHeight() : 0; }

// The card's element picks the row, but the rectangle is that of the row's card at index 1,
// whatever tier the given card has. Only live rows are searched, so a row the grid has not rented
// ends in the logged error and an empty reference. Bring the row into view with
// ScrollGridToCorrectPosition first.
Engine::Ref<Engine::RectTransform> CatalystLabDialog::GetCardRectTransform(const CatalystCard& card) const {
    const int index = SetIndexOf(card);
    for (const auto& [rowIndex, row] : LiveRows())
        if (index >= 0 && rowIndex == index) return row->FtueGetTierTwoCardRectTransform();
    Engine::Log::Error("#CatalystLabDialog# Wrong index or cards are not initialized while getting RectTransform");
    return {};
}

void CatalystLabDialog::ScrollGridToCorrectPosition(const CatalystCard& card) {
    const int index = SetIndexOf(card);
    // The scroll is started, not awaited: even with 0 extra frames the list moves a frame later,
    // so the row may not be live yet when this method returns.
    if (index >= 0) ScrollTo((static_cast<float>(index) + 0.5f) * rowHeight(), 0).Forget();
}

Engine::Task<> CatalystLabDialog::ScrollTo(float y, int extraFrames) {
    // Size, pivot and position are read only after the waits, so the scroll is worked out from the
    // layout as it stands at that moment.
    for (int frame = 0; frame <= extraFrames; ++frame) co_await Engine::Wait::NextFrame();
    if (!m_ScrollContentGrid) co_return;
    const float content = m_ScrollContentGrid->size().y;
    const auto* parent = m_ScrollContentGrid->transform().parent();
    const auto parentRect = parent ? parent->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    const float view = parentRect ? parentRect->size().y : kCanvasHeight;
    const Engine::Vector2 position = m_ScrollContentGrid->anchoredPosition();
    // The grid centres the content's pivot, so its anchored position counts from the content's middle, not its top.
    const float fromPivot = (1 - m_ScrollContentGrid->pivot().y) * content;
    // With a content height of 2000 and a pivot of 0.5, fromPivot is 1000, so a helper result of
    // 600 becomes 600 - 1000 = -400. With a pivot of 1 the correction is 0 and the result is used
    // as it is. The horizontal position is kept.
    m_ScrollContentGrid->SetAnchoredPosition({position.x, GuiScrollHelper::GetYSimple(y, content, view) - fromPivot});
    // The rows that come into view are rented at once, so that the caller finds the one it scrolled to.
    if (m_GroupsGrid) m_GroupsGrid->ForceChangePosition();
}

void CatalystLabDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // A player-data load may give the inventory new data while the lab is open: the handler leaves the one it joined.
    m_WatchedCards = m_CardInventory->data();
    if (m_WatchedCards) m_WatchedCards->CardsChanged.Add(this, &CatalystLabDialog::OnCardsChanged);
    if (m_TexturesLoader) m_TexturesLoader->TextureReadyToShow.Add(this, &CatalystLabDialog::OnTextureReady);
}

// Undoes ConnectEvents in reverse order, with the dialog's own handlers off before the base class
// disconnects. The card handler is taken from the remembered data rather than from what the
// inventory holds now.
void CatalystLabDialog::DisconnectEvents() {
    if (m_WatchedCards) m_WatchedCards->CardsChanged.Remove(this, &CatalystLabDialog::OnCardsChanged);
    m_WatchedCards = {};
    if (m_TexturesLoader) m_TexturesLoader->TextureReadyToShow.Remove(this, &CatalystLabDialog::OnTextureReady);
    GUIDialog::DisconnectEvents();
}

void CatalystLabDialog::OnCardsChanged(const Engine::Ref<Card>& card, int32_t change) {
    // Spending waits: the lab redraws when the reward dialog grants the fused catalysts.
    if (change <= 0 || !card.As<CatalystCard>()) return;
    // The chamber is refreshed only when something is selected, by handing it the same catalyst
    // again; the live rows are refreshed either way.
    if (m_SelectedCatalyst && m_FusionChamberGui) m_FusionChamberGui->SelectCatalyst(m_SelectedCatalyst);
    for (const auto& [index, row] : LiveRows()) row->UpdateRecords();
}

void CatalystLabDialog::OnTextureReady(std::string id) {
    if (id != m_BackgroundId || !m_Background || !m_TexturesLoader || !m_LoadingObject) return;
    // A fade still running from an earlier texture is stopped first, so that two tweens do not
    // drive the same alpha. The alpha then goes to 0 before the texture is set, which keeps the
    // picture from appearing at full strength before its fade begins. Reports for other texture
    // ids were turned away above.
    if (m_ShowUpTween.IsActive()) m_ShowUpTween.Kill();
    m_Background->SetAlpha(0);
    m_TexturesLoader->SetRemoteTexture(m_BackgroundId, m_LoadedTexture, *m_Background, *m_LoadingObject);
    m_ShowUpTween = Engine::UiTweens::Fade(*m_Background, 1, kBackgroundFadeSeconds).SetUpdate(true);
}

void CatalystLabDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void CatalystLabDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_TexturesLoader && m_Background && m_LoadingObject)
        m_TexturesLoader->SetRemoteTexture({}, m_LoadedTexture, *m_Background, *m_LoadingObject);
    if (m_ShowUpTween.IsActive()) m_ShowUpTween.Kill();
    // Show leaves the selection untouched when there is neither a lesson nor a search, so one kept
    // here would still be selected at the next opening.
    m_SelectedCatalyst = {};
}

void CatalystLabDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
