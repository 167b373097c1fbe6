#include "game/menu/features/carousel/FeatureWidget.h"

#include <algorithm>
#include <cmath>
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
#include "game/menu/hub/FeatureIndicatorGui.h"

namespace Kelvo {

KELVO_REGISTER(FeatureWidget);

namespace {

void SetWidth(const Engine::Ref<Engine::RectTransform>& rect, float width) {
    if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

/// One kind of card: the feature records it shows and how the pool rents it.
struct CardKind {
    bool (*shows)(const FeatureData&);
    const std::type_info& card;
    Engine::Ref<FeatureWidgetRecord> (*rent)(Tarnwick::Core::GuiPool&, Engine::Transform*);
};

template <class TData, class TCard>
CardKind Kind() {
    return {[](const FeatureData& data) { return dynamic_cast<const TData*>(&data) != nullptr; }, typeid(TCard),
            [](Tarnwick::Core::GuiPool& pool, Engine::Transform* parent) {
                return pool.Rent<TCard>(parent).template As<FeatureWidgetRecord>();
            }};
}

/// Any other record, the hero crate's among them, shows the hero crate's card.
const std::vector<CardKind>& CardKinds() {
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

void FeatureWidget::Initialize() {
    ConnectEvents(true);
    m_Features = FeaturesToShow();
    InitializeIndicators(static_cast<int>(m_Features.size()));
    FillCards();
    if (m_LookPart) m_LookPart->SetActive(!m_Features.empty());
    if (m_Features.empty()) return ConnectSwipe(false);
    if (m_CurrentIndex >= static_cast<int>(m_Features.size())) m_CurrentIndex = 0;
    ShowFeature(m_CurrentIndex);
    ConnectSwipe(true);
    m_RunningSwitching = true;
}

void FeatureWidget::OnNumberOfFeaturesChanged() {
    m_Features = FeaturesToShow();
    InitializeIndicators(static_cast<int>(m_Features.size()));
    ReuseCards();
    if (m_LookPart) m_LookPart->SetActive(!m_Features.empty());
    if (m_Features.empty()) return;
    if (m_CurrentIndex >= static_cast<int>(m_Features.size())) m_CurrentIndex = 0;
    ShowFeature(m_CurrentIndex);
}

void FeatureWidget::InitializeIndicators(int count) {
    while (static_cast<int>(m_FeatureIndicators.size()) > count) {
        auto indicator = m_FeatureIndicators.back();
        m_FeatureIndicators.pop_back();
        indicator->BeforeHide();
        if (m_Pool) m_Pool->Return(indicator.As<Engine::Component>());
    }
    while (m_Pool && m_IndicatorsParent && static_cast<int>(m_FeatureIndicators.size()) < count) {
        auto indicator = m_Pool->Rent<FeatureIndicatorGui>(&m_IndicatorsParent->transform());
        if (!indicator) break;
        indicator->transform().SetAsLastSibling();
        const int index = static_cast<int>(m_FeatureIndicators.size());
        indicator->Initialize(index, [this](int shown) { ShowFeature(shown); });
        m_FeatureIndicators.push_back(indicator);
    }
    SetWidth(m_IndicatorsParent, static_cast<float>(count) * kIndicatorWidth);
    SetWidth(m_BottomBackground, static_cast<float>(count) * kIndicatorWidth + kIndicatorMargin);
}

const std::type_info& FeatureWidget::CardClassFor(const FeatureData& data) { return KindFor(data).card; }

Engine::Ref<FeatureWidgetRecord> FeatureWidget::RentCard(const FeatureData& data) {
    if (!m_Pool || !m_FeatureParentRectTransform) return {};
    return KindFor(data).rent(*m_Pool, &m_FeatureParentRectTransform->transform());
}

void FeatureWidget::SetUpRecord(FeatureWidgetRecord& record, const Engine::Ref<FeatureData>& data) {
    if (auto* rect = record.gameObject().GetComponent<Engine::RectTransform>().get()) {
        rect->transform().SetLocalScale({1, 1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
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
    if (m_SwipeDetection) m_SwipeDetection->transform().SetAsLastSibling();
}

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
        card->BeforeReturnToPool();
        if (m_Pool) m_Pool->Return(card.As<Engine::Component>());
    }
    cards.clear();
}

void FeatureWidget::ShowFeature(int index) {
    for (size_t i = 0; i < m_FeatureIndicators.size(); ++i)
        m_FeatureIndicators[i]->SetHighlight(static_cast<int>(i) == index);
    for (size_t i = 0; i < m_GuiFeatures.size(); ++i) {
        const auto& card = m_GuiFeatures[i];
        const bool chosen = static_cast<int>(i) == index;
        if (!chosen && card->isShown()) card->Hide();
        if (chosen && !card->isShown()) card->Show();
    }
    m_Time = 0;
}

void FeatureWidget::NextFeature() {
    const int count = static_cast<int>(m_GuiFeatures.size());
    if (count == 0) return;
    m_CurrentIndex = m_CurrentIndex + 1 >= count ? 0 : m_CurrentIndex + 1;
    ShowFeature(m_CurrentIndex);
}

void FeatureWidget::PreviousFeature() {
    const int count = static_cast<int>(m_GuiFeatures.size());
    if (count == 0) return;
    m_CurrentIndex = m_CurrentIndex - 1 < 0 ? count - 1 : m_CurrentIndex - 1;
    ShowFeature(m_CurrentIndex);
}

void FeatureWidget::OnSwipe(Engine::Vector2 direction) {
    if (m_GuiModule && !m_GuiModule->visibleDialogs.empty()) return;
    if (std::abs(direction.y) >= std::abs(direction.x)) return;
    if (direction.x < 0)
        NextFeature();
    else
        PreviousFeature();
}

void FeatureWidget::Update() {
    if (!m_RunningSwitching) return;
    m_Time += Engine::Time::deltaTime();
    if (m_Time <= m_SwitchTime) return;
    m_Time -= m_SwitchTime;
    NextFeature();
}

void FeatureWidget::ConnectSwipe(bool connect) {
    if (!m_SwipeDetection || connect == m_ConnectedSwipe) return;
    m_ConnectedSwipe = connect;
    if (connect)
        m_SwipeDetection->OnSwipeEnd.Add(this, &FeatureWidget::OnSwipe);
    else
        m_SwipeDetection->OnSwipeEnd.Remove(this, &FeatureWidget::OnSwipe);
}

void FeatureWidget::ConnectEvents(bool connect) {
    if (!m_FeatureSectionManager || connect == m_ConnectedEvents) return;
    m_ConnectedEvents = connect;
    if (connect)
        m_FeatureSectionManager->NumberOfFeaturesChanged.Add(this, &FeatureWidget::OnNumberOfFeaturesChanged);
    else
        m_FeatureSectionManager->NumberOfFeaturesChanged.Remove(this, &FeatureWidget::OnNumberOfFeaturesChanged);
}

void FeatureWidget::OnDisable() {
    InitializeIndicators(0);
    ReturnCards(m_GuiFeatures);
    ConnectSwipe(false);
    ConnectEvents(false);
    m_CurrentIndex = 0;
    m_RunningSwitching = false;
}

void FeatureWidget::OnDestroy() { m_RunningSwitching = false; }

}  // namespace Kelvo
