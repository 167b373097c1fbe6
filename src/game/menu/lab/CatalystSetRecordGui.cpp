/*
 * Draws one row of the catalyst lab: a title for the element and a nested pooled grid with a small
 * card for each catalyst. The selection travels down, from the row to its cards, and a click
 * travels up through the callback the row was given; a card does not change the selection itself.
 * Each card works out its highlights, search mark and amount in UpdateCatalyst, which the row
 * calls again whenever the selection or the counts change. Rows and cards are rented from a pool,
 * so Initialize has to cope with an object that was used before.
 */
#include "game/menu/lab/CatalystSetRecordGui.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/shortcuts/SearchForItem.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(CatalystSmallCardFuseGui);
KELVO_REGISTER(CatalystSetRecordGui);

namespace {
constexpr float kDisabledAlpha = 0.5f;
}

void CatalystSmallCardFuseGui::Describe(Engine::Type<CatalystSmallCardFuseGui>& type) {
    type.Name("Kelvo::CatalystSmallCardFuseGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &CatalystSmallCardFuseGui::m_CanvasGroup)
        .Field("m_Button", &CatalystSmallCardFuseGui::m_Button)
        .Field("m_SearchHighlight", &CatalystSmallCardFuseGui::m_SearchHighlight)
        .Field("m_FuseFromHighlight", &CatalystSmallCardFuseGui::m_FuseFromHighlight)
        .Field("m_FuseToHighlight", &CatalystSmallCardFuseGui::m_FuseToHighlight)
        .Field("m_CardCatalystSmallCard", &CatalystSmallCardFuseGui::m_CardCatalystSmallCard)
        .Field("m_ProgressPart", &CatalystSmallCardFuseGui::m_ProgressPart)
        .Field("m_ProgressBar", &CatalystSmallCardFuseGui::m_ProgressBar)
        .Field("m_ProgressText", &CatalystSmallCardFuseGui::m_ProgressText)
        .Field("m_Amount", &CatalystSmallCardFuseGui::m_Amount);
}

void CatalystSmallCardFuseGui::Initialize(Engine::Ref<CatalystCard> card, const Engine::Ref<CatalystCard>& selected,
                                          SelectCatalyst callback) {
    m_Card = std::move(card);
    m_SelectCatalyst = std::move(callback);
    if (!m_Card) return;
    // Nothing fuses into tier 1, so such a card cannot be chosen as the catalyst to create: it is
    // dimmed and its button takes no clicks. Tier 2 is the lowest that can be picked.
    const bool fusable = m_Card->tier() >= 2;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(fusable ? 1 : kDisabledAlpha);
    if (m_Button) m_Button->SetInteractable(fusable);
    UpdateCatalyst(selected);
    if (m_CardCatalystSmallCard) m_CardCatalystSmallCard->Initialize(m_Card.get());
    // The handler is added once per object, not once per use, since the pool hands the same card
    // out repeatedly and a second handler could report one click twice. OnClicked reads the card
    // and the callback at the time of the click, so one handler serves whichever catalyst is held.
    if (!m_ButtonInitialized && m_Button) m_Button->onClick.Add(this, &CatalystSmallCardFuseGui::OnClicked);
    m_ButtonInitialized = true;
}

// Keeps the selection for OnClicked and reads the count anew, so calling it with an unchanged
// selection still brings the amount up to date.
void CatalystSmallCardFuseGui::UpdateCatalyst(const Engine::Ref<CatalystCard>& selected) {
    m_Selected = selected;
    ShowHighlights(selected);
    ShowSearch();
    if (m_Amount && m_Card) m_Amount->SetText(Tarnwick::Core::NumberFormatting::Format(m_Card->count()));
}

void CatalystSmallCardFuseGui::ShowHighlights(const Engine::Ref<CatalystCard>& selected) {
    // By id: a player-data load gives the inventory new cards while the lab may still hold the old ones.
    const bool to = selected && m_Card && selected->id() == m_Card->id();
    // The source of a fusion is the same element one tier lower. With a tier 3 catalyst selected,
    // the tier 3 card is marked as the target and the tier 2 card of that element as the source;
    // tier 1 gets no mark. Without a selection both marks go off.
    const bool from =
        selected && m_Card && selected->element() == m_Card->element() && selected->tier() == m_Card->tier() + 1;
    if (m_FuseToHighlight) m_FuseToHighlight->SetActive(to);
    if (m_FuseFromHighlight) m_FuseFromHighlight->SetActive(from);
}

void CatalystSmallCardFuseGui::ShowSearch() {
    const auto& search =
        m_ShortcutLocationManager ? m_ShortcutLocationManager->searchForItem() : Engine::Ref<SearchForItem>();
    // The match is by id and takes any kind of search; the numbers below need a catalyst search
    // that also names a hero.
    const bool searched = search && m_Card && search->id() == m_Card->id();
    if (m_SearchHighlight) m_SearchHighlight->gameObject().SetActive(searched);
    if (m_ProgressPart) m_ProgressPart->SetActive(searched);
    const auto catalystSearch = search.As<SearchForCatalystCard>();
    if (!searched || !catalystSearch || !catalystSearch->hero()) return;
    // The searching hero's ascension: the catalysts it holds towards its next level.
    const AscensionItem& ascension = catalystSearch->hero()->ascension();
    const int cards = ascension.currentCards(), price = ascension.cardPrice();
    // Holding 3 of 12 fills the bar to 0.25. Holding 15 of 12 is clamped to a full bar, while the
    // text still gives both numbers. A price of 0 or less would make the division meaningless, so
    // the bar stays at 0 and the text is left empty.
    const float progress =
        price > 0 ? std::clamp(static_cast<float>(cards) / static_cast<float>(price), 0.f, 1.f) : 0.f;
    if (m_ProgressBar) m_ProgressBar->SetFillAmount(progress);
    if (m_ProgressText)
        m_ProgressText->SetText(price < 1 ? std::string()
                                          : Tarnwick::Core::NumberFormatting::Format(cards) + " / " +
                                                Tarnwick::Core::NumberFormatting::Format(price));
}

// Reads the highlight object's own active flag instead of comparing again, so the answer is that
// of the last ShowHighlights call, and false when there is no highlight object.
bool CatalystSmallCardFuseGui::isToHighlighted() const { return m_FuseToHighlight && m_FuseToHighlight->activeSelf(); }

bool CatalystSmallCardFuseGui::isFromHighlighted() const {
    return m_FuseFromHighlight && m_FuseFromHighlight->activeSelf();
}

void CatalystSmallCardFuseGui::OnClicked() {
    // A click on the catalyst already selected is dropped, so the callback runs only for a change.
    // The comparison is by id, as for the highlights, because the two references may be different
    // objects for the same catalyst.
    if (!m_Card || (m_Selected && m_Selected->id() == m_Card->id())) return;
    if (m_SelectCatalyst) m_SelectCatalyst(m_Card);
}

// A card put away holds on to no catalyst and no callback into its former row's owner. The click
// handler stays attached for the next use; until then the empty m_Card makes OnClicked return at
// once.
void CatalystSmallCardFuseGui::BeforeHide() {
    m_Card = {};
    m_Selected = {};
    m_SelectCatalyst = {};
}

void CatalystSmallCardFuseGui::OnDestroy() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
    Engine::Component::OnDestroy();
}

void CatalystSetRecordGui::Describe(Engine::Type<CatalystSetRecordGui>& type) {
    type.Name("Kelvo::CatalystSetRecordGui")
        .Base<Engine::Component>()
        .Field("m_Title", &CatalystSetRecordGui::m_Title)
        .Field("m_Grid", &CatalystSetRecordGui::m_Grid);
}

void CatalystSetRecordGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_GuiPool = std::move(guiPool.value);
    m_Localization = std::move(localization.value);
}

void CatalystSetRecordGui::Initialize(const Catalysts& catalysts, Engine::Ref<CatalystCard> selected,
                                      Engine::Ref<Engine::ScrollRect> scrollView,
                                      CatalystSmallCardFuseGui::SelectCatalyst callback) {
    m_IsAlive = true;
    m_Catalysts = catalysts;
    m_SelectedCatalyst = std::move(selected);
    m_SelectCatalyst = std::move(callback);
    // The first catalyst stands for the whole group here. An empty group leaves the title as it
    // is.
    if (m_Title && !m_Catalysts.empty() && m_Catalysts.front()) {
        const std::string id = ElementTypeGui::GetDefinition(m_Catalysts.front()->element())->catalystLocalizationId;
        m_Title->SetText(m_Localization ? m_Localization->Localize(id) : id);
    }
    if (!m_Grid) return;
    m_Grid->SetScrollView(std::move(scrollView));
    m_Grid->MakeEmpty();
    // The grid is emptied now but filled a frame later, so the row has no live cards right after
    // this method returns.
    FillNextFrame().Forget();
}

Engine::Task<> CatalystSetRecordGui::FillNextFrame() {
    // Each call takes a new number and compares it after the wait, so only the latest fill goes
    // on. If Initialize runs twice within a frame, the fills might hold 5 and 6; the first wakes
    // to find m_FillNumber at 6 and stops. The alive flag alone would not do: a row hidden and
    // reused within that frame is alive again, and only the number tells the old fill apart.
    const int fill = ++m_FillNumber;
    co_await Engine::Wait::NextFrame();
    if (!m_IsAlive || fill != m_FillNumber || !m_Grid) co_return;
    m_Grid->Initialize(
        static_cast<int>(m_Catalysts.size()), [this](int index) { return GetCard(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { ReleaseCard(item); });
}

// Reads the catalysts, selection and callback when the grid asks, not when the fill was started. A
// selection changed during the frame of waiting therefore still reaches the new cards.
Engine::Ref<Engine::GameObject> CatalystSetRecordGui::GetCard(int index) {
    if (index < 0 || index >= static_cast<int>(m_Catalysts.size()) || !m_GuiPool || !m_Grid) return {};
    auto card = m_GuiPool->Rent<CatalystSmallCardFuseGui>(&m_Grid->transform());
    if (!card) return {};
    card->Initialize(m_Catalysts[static_cast<size_t>(index)], m_SelectedCatalyst, m_SelectCatalyst);
    return Engine::Ref<Engine::GameObject>(&card->gameObject());
}

void CatalystSetRecordGui::ReleaseCard(const Engine::Ref<Engine::GameObject>& item) {
    if (m_GuiPool) m_GuiPool->ReturnItem<CatalystSmallCardFuseGui>(item);
}

std::vector<std::pair<int, Engine::Ref<CatalystSmallCardFuseGui>>> CatalystSetRecordGui::LiveCards() const {
    auto cards = m_Grid ? m_Grid->GetActiveRecords<CatalystSmallCardFuseGui>()
                        : std::vector<std::pair<int, Engine::Ref<CatalystSmallCardFuseGui>>>{};
    // Puts the cards in order of their grid index, so callers do not depend on the order in which
    // the grid reports them.
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return cards;
}

// Passes the unchanged selection again, which makes each live card reread its count and the
// current search.
void CatalystSetRecordGui::UpdateRecords() {
    for (const auto& [index, card] : LiveCards()) card->UpdateCatalyst(m_SelectedCatalyst);
}

// Stores the selection even when no card is live yet, since GetCard hands it to cards rented
// later.
void CatalystSetRecordGui::UpdateCatalysts(Engine::Ref<CatalystCard> selected) {
    m_SelectedCatalyst = std::move(selected);
    UpdateRecords();
}

void CatalystSetRecordGui::BeforeHide() {
    // Lowering the flag stops a fill still waiting for its frame, which would otherwise rent cards
    // into a row already put away.
    m_IsAlive = false;
    if (m_Grid) m_Grid->MakeEmpty();
}

// Index 1 is the second card of the row. It can be found only once the delayed fill has run and
// the card is live; before that, or in a row with fewer than two cards, the error is logged and
// the reference is empty.
Engine::Ref<Engine::RectTransform> CatalystSetRecordGui::FtueGetTierTwoCardRectTransform() const {
    for (const auto& [index, card] : LiveCards())
        if (index == 1) return card->GetComponent<Engine::RectTransform>();
    Engine::Log::Error("#CatalystSetRecordGui# There is no card at index 1");
    return {};
}

}  // namespace Kelvo
