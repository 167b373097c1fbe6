/*
 * Steps a carousel through its pages by time, swipe or dot, and tells the owner through a callback
 * which page to show. Next and Previous move the current index and then call Show, which lights
 * the matching dot and restarts the clock. Bind comes first, then SetPages and Start; Tick does
 * nothing until Start has set the strip running.
 */
#include "game/menu/hub/PagedStrip.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/menu/hub/FeatureIndicatorGui.h"

namespace Kelvo {

namespace {

void SetWidth(const Engine::Ref<Engine::RectTransform>& rect, float width) {
    if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

}  // namespace

// The swipe event holds a handler bound to this strip, so it is removed before the strip goes.
PagedStrip::~PagedStrip() { ConnectSwipe(false); }

void PagedStrip::Bind(Parts parts, ShowPage showPage) {
    m_Parts = std::move(parts);
    m_ShowPage = std::move(showPage);
}

void PagedStrip::SetPages(int pages, int dots) {
    m_Pages = pages;
    SetDots(dots);
    if (m_CurrentIndex >= m_Pages) m_CurrentIndex = 0;
}

void PagedStrip::SetDots(int count) {
    while (static_cast<int>(m_Indicators.size()) > count) {
        if (m_Parts.pool) m_Parts.pool->ReturnItem(m_Indicators.back());
        m_Indicators.pop_back();
    }
    while (m_Parts.pool && m_Parts.indicatorsParent && static_cast<int>(m_Indicators.size()) < count) {
        auto indicator = m_Parts.pool->Rent<FeatureIndicatorGui>(&m_Parts.indicatorsParent->transform());
        if (!indicator) break;
        indicator->transform().SetAsLastSibling();
        // The index is taken before the push, so it equals the dot's place in m_Indicators, which
        // Show compares against.
        const int index = static_cast<int>(m_Indicators.size());
        indicator->Initialize(index, [this](int shown) { Show(shown); });
        m_Indicators.push_back(indicator);
    }
    // Three dots give a row of 3 * 48 = 144 and a background of 144 + 70 = 214.
    SetWidth(m_Parts.indicatorsParent, static_cast<float>(count) * kIndicatorWidth);
    SetWidth(m_Parts.bottomBackground, static_cast<float>(count) * kIndicatorWidth + kIndicatorMargin);
}

void PagedStrip::Start(bool swipes) {
    if (m_Pages == 0) return ConnectSwipe(false);
    Show(m_CurrentIndex);
    ConnectSwipe(swipes);
    m_Running = true;
}

void PagedStrip::Stop() {
    SetDots(0);
    ConnectSwipe(false);
    m_CurrentIndex = 0;
    m_Running = false;
}

void PagedStrip::Show(int index) {
    for (size_t i = 0; i < m_Indicators.size(); ++i) m_Indicators[i]->SetHighlight(static_cast<int>(i) == index);
    if (m_ShowPage) m_ShowPage(index);
    // A page reached by swipe or dot also gets the full switch time before the next step.
    m_Time = 0;
}

void PagedStrip::Next() {
    if (m_Pages <= 0) return;
    m_CurrentIndex = (m_CurrentIndex + 1) % m_Pages;
    Show(m_CurrentIndex);
}

void PagedStrip::Previous() {
    if (m_Pages <= 0) return;
    // Adding m_Pages keeps the remainder from going negative: from page 0 of 3, (0 + 3 - 1) % 3 =
    // 2, the last page.
    m_CurrentIndex = (m_CurrentIndex + m_Pages - 1) % m_Pages;
    Show(m_CurrentIndex);
}

void PagedStrip::OnSwipe(Engine::Vector2 direction) {
    if (m_Parts.guiModule && !m_Parts.guiModule->visibleDialogs.empty()) return;
    // A swipe exactly on the diagonal counts as vertical and is ignored.
    if (std::abs(direction.y) >= std::abs(direction.x)) return;
    if (direction.x < 0)
        Next();
    else
        Previous();
}

void PagedStrip::Tick(float deltaTime) {
    if (!m_Running) return;
    m_Time += deltaTime;
    if (m_Time <= kSwitchTime) return;
    m_Time -= kSwitchTime;
    Next();
}

void PagedStrip::ConnectSwipe(bool connect) {
    // The flag keeps the handler from being added twice when Start is called again.
    if (!m_Parts.swipeDetection || connect == m_ConnectedSwipe) return;
    m_ConnectedSwipe = connect;
    if (connect)
        m_Parts.swipeDetection->OnSwipeEnd.Add(this, &PagedStrip::OnSwipe);
    else
        m_Parts.swipeDetection->OnSwipeEnd.Remove(this, &PagedStrip::OnSwipe);
}

}  // namespace Kelvo
