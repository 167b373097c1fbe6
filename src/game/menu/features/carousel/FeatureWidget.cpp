/*
 * Turns the feature section's records into carousel cards and drives the strip that pages through
 * them. Enabling the widget fetches the records, rents a card for each by its kind and starts the
 * strip, which calls back into ShowFeature with the index to show. When the number of features
 * changes, cards are reused by class instead of being rented afresh. Disabling stops the strip,
 * returns the cards and disconnects the event, so the next enable builds everything again.
 */
#include "game/menu/features/carousel/FeatureWidget.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/menu/features/carousel/DailyGoldFeatureWidgetRecord.h"
#include "game/menu/features/carousel/EventCrateFeatureWidgetRecord.h"
#include "game/menu/features/carousel/HeroAssemblyFeatureWidgetRecord.h"
#include "game/menu/features/carousel/HeroCrateFeatureWidgetRecord.h"
#include "game/menu/features/carousel/NoAdsBannerFeatureWidgetRecord.h"
#include "game/menu/features/carousel/OfferFeatureWidgetRecord.h"
#include "game/menu/features/carousel/PrimaryEventCycleFeatureWidgetRecord.h"
#include "game/menu/features/carousel/RateUsFeatureWidgetRecord.h"
#include "game/menu/features/carousel/SaleFeatureWidgetRecord.h"
#include "game/menu/features/carousel/SecondaryEventCycleFeatureWidgetRecord.h"
#include "game/menu/features/section/FeatureDataKinds.h"
#include "game/menu/features/section/FeatureSectionManager.h"

namespace Kelvo {

KELVO_REGISTER(FeatureWidget);

namespace {

/// One kind of card: the feature records it shows and how the pool rents it.
struct CardKind {
    bool (*shows)(const FeatureData&);
    // A reference is enough, because type_info objects live until the program ends.
    const std::type_info& card;
    Engine::Ref<FeatureWidgetRecord> (*rent)(Tarnwick::Core::GuiPool&, Engine::Transform*);
};

// Neither lambda captures anything, which is what lets them convert to the plain function pointers
// in CardKind.
template <class TData, class TCard>
CardKind Kind() {
    return {[](const FeatureData& data) { return dynamic_cast<const TData*>(&data) != nullptr; }, typeid(TCard),
            [](Tarnwick::Core::GuiPool& pool, Engine::Transform* parent) {
                return pool.Rent<TCard>(parent).template As<FeatureWidgetRecord>();
            }};
}

/// Any other record, the hero crate's among them, shows the hero crate's card.
const std::vector<CardKind>& CardKinds() {
    // Order matters, as KindFor takes the first row that matches. The FeatureData row matches any
    // record, so it must stay last, and a new kind placed below it would not be reached. A
    // SaleFeatureData is tested row by row until the Sale row takes it, while a record of no
    // listed kind falls through to the hero crate's card.
    static const std::vector<CardKind> kinds{
        Kind<EventCrateFeatureData, EventCrateFeatureWidgetRecord>(),
        Kind<DailyGoldFeatureData, DailyGoldFeatureWidgetRecord>(),
        Kind<HeroAssemblyFeatureData, HeroAssemblyFeatureWidgetRecord>(),
        Kind<NoAdsFeatureData, NoAdsBannerFeatureWidgetRecord>(),
        Kind<OfferFeatureData, OfferFeatureWidgetRecord>(),
        Kind<PrimaryEventCycleFeatureData, PrimaryEventCycleFeatureWidgetRecord>(),
        Kind<RateUsFeatureData, RateUsFeatureWidgetRecord>(),
        Kind<SaleFeatureData, SaleFeatureWidgetRecord>(),
        Kind<SecondaryEventCycleFeatureData, SecondaryEventCycleFeatureWidgetRecord>(),
        Kind<FeatureData, HeroCrateFeatureWidgetRecord>(),
    };
    return kinds;
}

const CardKind& KindFor(const FeatureData& data) {
    for (const auto& kind : CardKinds())
        if (kind.shows(data)) return kind;
    // The last row already accepts any record, so the loop returns first; this line gives the
    // function a result on every path.
    return CardKinds().back();
}

}  // namespace

void FeatureWidget::Describe(Engine::Type<FeatureWidget>& type) {
    using W = FeatureWidget;
    type.Name("Kelvo::FeatureWidget")
        .Base<Engine::Component>()
        .Field("m_LookPart", &W::m_LookPart)
        .Field("m_FeatureParentRectTransform", &W::m_FeatureParentRectTransform)
        .Field("m_SwipeDetection", &W::m_SwipeDetection)
        .Field("m_BottomBackground", &W::m_BottomBackground)
        .Field("m_IndicatorsParent", &W::m_IndicatorsParent);
}

void FeatureWidget::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                              Engine::Optional<Engine::Ref<FeatureSectionManager>> featureSectionManager,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    m_Pool = std::move(pool.value);
    m_FeatureSectionManager = std::move(featureSectionManager.value);
    m_GuiModule = std::move(guiModule.value);
}

void FeatureWidget::OnEnable() { Initialize(); }

std::vector<Engine::Ref<FeatureData>> FeatureWidget::FeaturesToShow() const {
    return m_FeatureSectionManager ? m_FeatureSectionManager->FeaturesToShow()
                                   : std::vector<Engine::Ref<FeatureData>>();
}

// Public as well as run from OnEnable, so it has to bear repeated calls: ConnectEvents ignores a
// second connect, and FillCards returns the old cards before renting new ones.
void FeatureWidget::Initialize() {
    m_Strip.Bind({m_Pool, m_GuiModule, m_SwipeDetection, m_IndicatorsParent, m_BottomBackground},
                 [this](int index) { ShowFeature(index); });
    ConnectEvents(true);
    m_Features = FeaturesToShow();
    FillCards();
    const int count = static_cast<int>(m_Features.size());
    // The card count and the record count are passed separately because a record whose card could
    // not be rented is skipped, leaving fewer cards than records.
    m_Strip.SetPages(static_cast<int>(m_GuiFeatures.size()), count);
    if (m_LookPart) m_LookPart->SetActive(count > 0);
    m_Strip.Start(true);
}

void FeatureWidget::OnNumberOfFeaturesChanged() {
    m_Features = FeaturesToShow();
    ReuseCards();
    const int count = static_cast<int>(m_Features.size());
    m_Strip.SetPages(static_cast<int>(m_GuiFeatures.size()), count);
    if (m_LookPart) m_LookPart->SetActive(count > 0);
    // Goes on from the strip's current page, where Initialize starts the strip anew. SetUpRecord
    // has hidden the reused cards, so one has to be shown again here.
    if (count > 0) m_Strip.Show(m_Strip.current());
}

const std::type_info& FeatureWidget::CardClassFor(const FeatureData& data) { return KindFor(data).card; }

Engine::Ref<FeatureWidgetRecord> FeatureWidget::RentCard(const FeatureData& data) {
    if (!m_Pool || !m_FeatureParentRectTransform) return {};
    return KindFor(data).rent(*m_Pool, &m_FeatureParentRectTransform->transform());
}

void FeatureWidget::SetUpRecord(FeatureWidgetRecord& record, const Engine::Ref<FeatureData>& data) {
    // A pooled card may come back with another scale or offsets, so both are reset. Zero offsets
    // make the card's edges meet its anchors.
    if (auto* rect = record.gameObject().GetComponent<Engine::RectTransform>().get()) {
        rect->transform().SetLocalScale({1, 1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // Clears the shown flag before the new record goes in. Without it a reused card that was on
    // show would be passed over by ShowFeature, and Show would not mark the new record seen.
    record.InstantHide();
    record.Initialize(data);
}

void FeatureWidget::FillCards() {
    ReturnCards(m_GuiFeatures);
    for (const auto& data : m_Features)
        if (auto card = RentCard(*data)) {
            SetUpRecord(*card, data);
            m_GuiFeatures.push_back(card);
        }
    // Renting adds cards to the hierarchy, so the swipe area is made the last sibling again
    // afterwards.
    if (m_SwipeDetection) m_SwipeDetection->transform().SetAsLastSibling();
}

// Matches cards to records by class, not by the record they held. With an offer and a sale card in
// hand and new records sale, offer, offer, the sale card moves to the front, the offer card comes
// second and a second offer card is rented. With just a sale record, the offer card is left in
// spares and returned.
void FeatureWidget::ReuseCards() {
    auto spares = std::move(m_GuiFeatures);
    m_GuiFeatures.clear();
    for (const auto& data : m_Features) {
        const std::type_info& cardClass = CardClassFor(*data);
        const auto same =
            std::find_if(spares.begin(), spares.end(), [&](const auto& spare) { return typeid(*spare) == cardClass; });
        Engine::Ref<FeatureWidgetRecord> card;
        if (same != spares.end()) {
            card = *same;
            // Taking the card out of spares keeps it from serving two records or being returned
            // while in use.
            spares.erase(same);
        } else {
            card = RentCard(*data);
        }
        if (!card) continue;
        SetUpRecord(*card, data);
        m_GuiFeatures.push_back(card);
    }
    ReturnCards(spares);
    if (m_SwipeDetection) m_SwipeDetection->transform().SetAsLastSibling();
}

void FeatureWidget::ReturnCards(std::vector<Engine::Ref<FeatureWidgetRecord>>& cards) {
    for (const auto& card : cards) {
        // Must come before the return, so that the card is hidden and its button disconnected when
        // the pool gets it.
        card->BeforeReturnToPool();
        if (m_Pool) m_Pool->Return(card.As<Engine::Component>());
    }
    cards.clear();
}

// Cards already in the right state are left alone, so a repeated index does not restart their
// animations. An index outside the list, such as -1, hides whatever is shown.
void FeatureWidget::ShowFeature(int index) {
    for (size_t i = 0; i < m_GuiFeatures.size(); ++i) {
        const auto& card = m_GuiFeatures[i];
        const bool chosen = static_cast<int>(i) == index;
        if (!chosen && card->isShown()) card->Hide();
        if (chosen && !card->isShown()) card->Show();
    }
}

void FeatureWidget::Update() { m_Strip.Tick(Engine::Time::deltaTime()); }

void FeatureWidget::ConnectEvents(bool connect) {
    // The flag keeps the handler from being added twice, and without a manager it stays false so
    // that a later call can still connect.
    if (!m_FeatureSectionManager || connect == m_ConnectedEvents) return;
    m_ConnectedEvents = connect;
    if (connect)
        m_FeatureSectionManager->NumberOfFeaturesChanged.Add(this, &FeatureWidget::OnNumberOfFeaturesChanged);
    else
        m_FeatureSectionManager->NumberOfFeaturesChanged.Remove(this, &FeatureWidget::OnNumberOfFeaturesChanged);
}

void FeatureWidget::OnDisable() {
    m_Strip.Stop();
    ReturnCards(m_GuiFeatures);
    ConnectEvents(false);
}

}  // namespace Kelvo
