/*
 * Fills a scrolling grid from a list of data entries, one for each offer the offers manager
 * returns plus, once tutorials are done, one for the growth fund and one for the alien gift. The
 * grid asks for rows by index, and the kind of the entry at that index decides which record is
 * rented from the pool. Grid index and list index are the same number, so the list has to be
 * replaced before the grid is filled or its rows are refreshed. A change of offers rebuilds the
 * grid only when the entry count differs; otherwise, and on new prices, the rows on show are
 * refreshed in place.
 */
#include "game/menu/offers/OffersTabGui.h"
#include "game/liveops/aliengifts/AlienGiftManager.h"
#include "game/menu/aliengifts/AlienGiftDialog.h"
#include "game/menu/aliengifts/AlienGiftRecord.h"
#include "game/start/ads/AdvertisementManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/growthfunds/GrowthFundsManager.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/offers/GrowthFundOfferRecord.h"
#include "game/menu/offers/OfferRecord.h"
#include "game/menu/offers/OfferTabRecordData.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/offers/growthfund/GrowthFundDialog.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(OffersTabGui);

void OffersTabGui::Describe(Engine::Type<OffersTabGui>& type) {
    type.Name("Kelvo::OffersTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_PooledGrid", &OffersTabGui::m_PooledGrid)
        .Field("m_EmptyText", &OffersTabGui::m_EmptyText);
}

// The first two managers are used unchecked later, so they must be set. The optional ones may be
// empty, and each use of them tests for that.
void OffersTabGui::Construct(Engine::Ref<Offers::OffersManager> offersManager,
                             Engine::Ref<OffersGuiManager> offersGuiManager,
                             Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                             Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager) {
    m_OffersManager = std::move(offersManager);
    m_OffersGuiManager = std::move(offersGuiManager);
    m_IapManager = std::move(iapManager.value);
    m_Pool = std::move(pool.value);
    m_TutorialManager = std::move(tutorialManager.value);
}

void OffersTabGui::Initialize() {
    GUIScreenTab::Initialize();
    InitializeOffers();
}

// Offers come first, then the growth fund, then the gift. With three offers and all tutorials
// complete the list has five entries, the fund at index 3 and the gift at index 4. Null offers are
// dropped, so an index here need not match one in GetOffers.
std::vector<Engine::Ref<OfferTabRecordData>> OffersTabGui::CreateData() const {
    std::vector<Engine::Ref<OfferTabRecordData>> data;
    for (const auto& offer : m_OffersManager->GetOffers())
        if (offer) data.push_back(Engine::New<OfferOfferTabRecordData>(offer));
    // With no tutorial manager nothing holds these two entries back.
    if (!m_TutorialManager || m_TutorialManager->allTutorialsComplete()) {
        data.push_back(Engine::New<GrowthFundOfferTabRecordData>());
        data.push_back(Engine::New<AlienGiftOfferTabRecordData>());
    }
    return data;
}

void OffersTabGui::InitializeOffers() {
    // Set before the grid is filled, because GetItem reads m_Data for every index the grid asks
    // for.
    m_Data = CreateData();
    if (m_PooledGrid) {
        // Done even when the new list is empty, since the grid's Initialize is then skipped.
        m_PooledGrid->MakeEmpty();
        if (!m_Data.empty())
            m_PooledGrid->Initialize(
                static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
                [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
    }
    // Can show only while a tutorial is still open and there are no offers; after that the fund
    // and gift entries keep the list from being empty.
    if (m_EmptyText) m_EmptyText->SetActive(m_Data.empty());
}

void OffersTabGui::ConnectEvents() {
    GUIScreenTab::ConnectEvents();
    m_OffersGuiManager->OffersChanged.Add(this, &OffersTabGui::OnOffersChanged);
    if (m_IapManager) m_IapManager->PricesUpdated.Add(this, &OffersTabGui::OnPricesUpdated);
}

// Mirrors ConnectEvents in reverse: the tab's own handlers go first, the base class last.
void OffersTabGui::DisconnectEvents() {
    m_OffersGuiManager->OffersChanged.Remove(this, &OffersTabGui::OnOffersChanged);
    if (m_IapManager) m_IapManager->PricesUpdated.Remove(this, &OffersTabGui::OnPricesUpdated);
    GUIScreenTab::DisconnectEvents();
}

// The grid is emptied while m_Data still holds its entries. Afterwards recordCount is 0 until
// InitializeOffers runs again.
void OffersTabGui::Hide() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_Data.clear();
    GUIScreenTab::Hide();
}

void OffersTabGui::OnOffersChanged() {
    auto data = CreateData();
    // The grid was given a fixed count, so going from five entries to four needs a full rebuild.
    // Five to five only swaps the data and refreshes the rows, with no records returned and rented
    // again. InitializeOffers makes its own list, so the one built here is dropped.
    if (data.size() != m_Data.size()) return InitializeOffers();
    m_Data = std::move(data);
    UpdateRecords();
}

void OffersTabGui::OnPricesUpdated(bool) { UpdateRecords(); }

// Touches active rows only; the others need nothing, as GetItem initialises each record from the
// current m_Data when it is rented.
void OffersTabGui::UpdateRecords() {
    if (!m_PooledGrid) return;
    // The index comes from the grid, so it is checked against the list, and the cast skips an
    // entry that is not an offer.
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<OfferRecord>())
        if (index >= 0 && index < static_cast<int>(m_Data.size()))
            if (auto data = m_Data[static_cast<size_t>(index)].As<OfferOfferTabRecordData>())
                record->Initialize(data->offer, true);
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<GrowthFundOfferRecord>()) record->Initialize();
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<AlienGiftRecord>()) record->Initialize();
}

// Rents the record that fits the entry and initialises it before handing it over. A bad index, a
// missing pool or grid, or a failed rent gives an empty reference.
Engine::Ref<Engine::GameObject> OffersTabGui::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_Pool || !m_PooledGrid) return {};
    if (m_Data[static_cast<size_t>(index)].As<AlienGiftOfferTabRecordData>()) {
        auto gift = m_Pool->Rent<AlienGiftRecord>(&m_PooledGrid->transform());
        if (!gift) return {};
        gift->Initialize();
        return Engine::Ref<Engine::GameObject>(&gift->gameObject());
    }
    if (m_Data[static_cast<size_t>(index)].As<GrowthFundOfferTabRecordData>()) {
        auto fund = m_Pool->Rent<GrowthFundOfferRecord>(&m_PooledGrid->transform());
        if (!fund) return {};
        fund->Initialize();
        return Engine::Ref<Engine::GameObject>(&fund->gameObject());
    }
    const auto data = m_Data[static_cast<size_t>(index)].As<OfferOfferTabRecordData>();
    if (!data) return {};
    auto record = m_Pool->Rent<OfferRecord>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(data->offer, true);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

// The type list has to name every record type GetItem can rent; a new kind of row needs adding in
// both places, and in UpdateRecords if it is to refresh.
void OffersTabGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<AlienGiftRecord, GrowthFundOfferRecord, OfferRecord>(item);
}

}  // namespace Kelvo
