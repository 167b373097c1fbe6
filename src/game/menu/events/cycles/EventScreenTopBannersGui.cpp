#include "game/menu/events/cycles/EventScreenTopBannersGui.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/menu/events/cycles/PrimaryEventCycleBannerGui.h"
#include "game/menu/events/cycles/SecondaryEventCycleBannerGui.h"
#include "game/menu/hub/FeatureIndicatorGui.h"

namespace Kelvo {

KELVO_REGISTER(EventScreenTopBannersGui);

namespace {

void SetWidth(const Engine::Ref<Engine::RectTransform>& rect, float width) {
    if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

}  // namespace

void EventScreenTopBannersGui::Describe(Engine::Type<EventScreenTopBannersGui>& type) {
    using B = EventScreenTopBannersGui;
    type.Name("Kelvo::EventScreenTopBannersGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &B::m_RectTransform)
        .Field("m_SwipeDetection", &B::m_SwipeDetection)
        .Field("m_PrimaryEventCycleBannerGui", &B::m_PrimaryEventCycleBannerGui)
        .Field("m_SecondaryEventCycleBannerGui", &B::m_SecondaryEventCycleBannerGui)
        .Field("m_BottomPart", &B::m_BottomPart)
        .Field("m_BottomBackground", &B::m_BottomBackground)
        .Field("m_IndicatorsParent", &B::m_IndicatorsParent);
}

void EventScreenTopBannersGui::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                         Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
    m_GuiModule = std::move(guiModule);
    m_Pool = std::move(pool.value);
    m_EventCycleManager = std::move(eventCycleManager.value);
}

void EventScreenTopBannersGui::FirstInitialize() {
    if (m_PrimaryEventCycleBannerGui) m_PrimaryEventCycleBannerGui->FirstInitialize();
    if (m_SecondaryEventCycleBannerGui) m_SecondaryEventCycleBannerGui->FirstInitialize();
}

void EventScreenTopBannersGui::Initialize() {
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    m_HasPrimary = data && data->primaryCycle();
    m_HasSecondary = data && data->isSecondaryCycleActive();
    m_Count = static_cast<int>(m_HasPrimary) + static_cast<int>(m_HasSecondary);
    m_HasIndicators = m_HasPrimary && m_HasSecondary;
    if (m_BottomPart) m_BottomPart->SetActive(m_HasIndicators);
    InitializeIndicators(m_HasIndicators ? 2 : 0);
    if (m_PrimaryEventCycleBannerGui) {
        m_PrimaryEventCycleBannerGui->gameObject().SetActive(m_HasPrimary);
        if (m_HasPrimary) m_PrimaryEventCycleBannerGui->Initialize();
    }
    if (m_SecondaryEventCycleBannerGui) {
        m_SecondaryEventCycleBannerGui->gameObject().SetActive(m_HasSecondary);
        if (m_HasSecondary) m_SecondaryEventCycleBannerGui->Initialize();
    }
    gameObject().SetActive(m_Count > 0);
    if (m_Count == 0) return ConnectSwipe(false);
    if (m_CurrentIndex >= m_Count) m_CurrentIndex = 0;
    ShowFeature(m_CurrentIndex);
    if (m_HasIndicators) ConnectSwipe(true);
    m_RunningSwitching = true;
}

void EventScreenTopBannersGui::InitializeIndicators(int count) {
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
        m_FeatureIndicators.push_back(indicator);
    }
    for (size_t i = 0; i < m_FeatureIndicators.size(); ++i)
        m_FeatureIndicators[i]->Initialize(static_cast<int>(i), [this](int index) { ShowFeature(index); });
    SetWidth(m_IndicatorsParent, static_cast<float>(count) * kIndicatorWidth);
    SetWidth(m_BottomBackground, static_cast<float>(count) * kIndicatorWidth + kIndicatorMargin);
}

void EventScreenTopBannersGui::ShowFeature(int featureIndex) {
    if (m_HasIndicators)
        for (size_t i = 0; i < m_FeatureIndicators.size(); ++i)
            m_FeatureIndicators[i]->SetHighlight(static_cast<int>(i) == featureIndex);
    if (m_HasSecondary && m_SecondaryEventCycleBannerGui) {
        if (featureIndex == 0)
            m_SecondaryEventCycleBannerGui->Show();
        else
            m_SecondaryEventCycleBannerGui->Hide();
    }
    if (m_HasPrimary && m_PrimaryEventCycleBannerGui) {
        if (featureIndex == (m_HasSecondary ? 1 : 0))
            m_PrimaryEventCycleBannerGui->Show();
        else
            m_PrimaryEventCycleBannerGui->Hide();
    }
    m_Time = 0;
}

void EventScreenTopBannersGui::NextFeature() {
    if (m_Count <= 0) return;
    m_CurrentIndex = (m_CurrentIndex + 1) % m_Count;
    ShowFeature(m_CurrentIndex);
}

void EventScreenTopBannersGui::PreviousFeature() {
    if (m_Count <= 0) return;
    m_CurrentIndex = (m_CurrentIndex + m_Count - 1) % m_Count;
    ShowFeature(m_CurrentIndex);
}

void EventScreenTopBannersGui::OnSwipe(Engine::Vector2 direction) {
    if (m_GuiModule && !m_GuiModule->visibleDialogs.empty()) return;
    if (std::abs(direction.y) >= std::abs(direction.x)) return;
    if (direction.x < 0)
        NextFeature();
    else
        PreviousFeature();
}

void EventScreenTopBannersGui::Update() {
    if (!m_RunningSwitching) return;
    m_Time += Engine::Time::deltaTime();
    if (m_Time <= m_SwitchTime) return;
    m_Time -= m_SwitchTime;
    NextFeature();
}

void EventScreenTopBannersGui::ConnectSwipe(bool connect) {
    if (!m_SwipeDetection || connect == m_ConnectedSwipe) return;
    m_ConnectedSwipe = connect;
    if (connect)
        m_SwipeDetection->OnSwipeEnd.Add(this, &EventScreenTopBannersGui::OnSwipe);
    else
        m_SwipeDetection->OnSwipeEnd.Remove(this, &EventScreenTopBannersGui::OnSwipe);
}

void EventScreenTopBannersGui::OnDisable() {
    if (m_PrimaryEventCycleBannerGui) m_PrimaryEventCycleBannerGui->BeforeHide();
    if (m_SecondaryEventCycleBannerGui) m_SecondaryEventCycleBannerGui->BeforeHide();
    InitializeIndicators(0);
    ConnectSwipe(false);
    m_CurrentIndex = 0;
    m_RunningSwitching = false;
}

}  // namespace Kelvo
