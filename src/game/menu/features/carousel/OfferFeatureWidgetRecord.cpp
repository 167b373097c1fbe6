/*
 * Places a pooled OfferRecord inside the carousel card and keeps its prices current. Initialize
 * takes the offer from the data, rents the record if the card has none, fills it and connects to
 * price updates, each of which fills it again. BeforeReturnToPool disconnects, gives the record
 * back and forgets the offer.
 */
#include "game/menu/features/carousel/OfferFeatureWidgetRecord.h"

#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/features/section/FeatureDataKinds.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/offers/OfferRecord.h"
#include "game/menu/offers/OffersGuiManager.h"

namespace Kelvo {

KELVO_REGISTER(OfferFeatureWidgetRecord);

void OfferFeatureWidgetRecord::Describe(Engine::Type<OfferFeatureWidgetRecord>& type) {
    type.Name("Kelvo::OfferFeatureWidgetRecord")
        .Base<FeatureWidgetRecord>()
        .Field("m_ParentForRecord", &OfferFeatureWidgetRecord::m_ParentForRecord);
}

void OfferFeatureWidgetRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                         Engine::Optional<Engine::Ref<KelvoIAPManager>> kelvoIapManager) {
    m_Pool = std::move(pool.value);
    m_KelvoIapManager = std::move(kelvoIapManager.value);
}

void OfferFeatureWidgetRecord::Initialize(Engine::Ref<FeatureData> data) {
    // Passed as a copy, not moved, because the cast below still needs it.
    FeatureWidgetRecord::Initialize(data);
    const auto record = data.As<OfferFeatureData>();
    if (!record) return;
    m_Offer = record->offer();
    // A card initialized again before its return keeps the record it has and only refills it.
    if (!m_OfferRecord && m_Pool && m_ParentForRecord) {
        m_OfferRecord = m_Pool->Rent<OfferRecord>(&m_ParentForRecord->transform());
        if (!m_OfferRecord) return;
        // Anchors at opposite corners with zero offsets stretch the record over its whole parent:
        // in a parent of 300 by 200 it is 300 by 200 too.
        if (auto* rect = m_OfferRecord->gameObject().GetComponent<Engine::RectTransform>().get()) {
            rect->transform().SetLocalScale({1, 1, 1});
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition({0, 0});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
    }
    if (m_OfferRecord) m_OfferRecord->Initialize(m_Offer, false);
    ConnectPrices(true);
}

void OfferFeatureWidgetRecord::OnPricesUpdated(bool) {
    // The event's flag is not used; the record is filled again with the same offer.
    if (m_Offer && m_OfferRecord) m_OfferRecord->Initialize(m_Offer, true);
}

void OfferFeatureWidgetRecord::ConnectPrices(bool connect) {
    // Asking for the state already held does nothing, so repeated calls neither add a second
    // handler nor remove a missing one.
    if (!m_KelvoIapManager || connect == m_EventsConnected) return;
    m_EventsConnected = connect;
    if (connect)
        m_KelvoIapManager->PricesUpdated.Add(this, &OfferFeatureWidgetRecord::OnPricesUpdated);
    else
        m_KelvoIapManager->PricesUpdated.Remove(this, &OfferFeatureWidgetRecord::OnPricesUpdated);
}

void OfferFeatureWidgetRecord::BeforeReturnToPool() {
    FeatureWidgetRecord::BeforeReturnToPool();
    // Disconnected before the record goes back, so a price update cannot refill a record this card
    // no longer holds.
    ConnectPrices(false);
    if (m_Pool) m_Pool->ReturnItem(m_OfferRecord);
    // The null makes the next Initialize rent a record again.
    m_OfferRecord = nullptr;
    m_Offer = nullptr;
}

// Ends the connection for a card destroyed while in use, as the handler is bound to this object.
void OfferFeatureWidgetRecord::OnDestroy() { ConnectPrices(false); }

}  // namespace Kelvo
