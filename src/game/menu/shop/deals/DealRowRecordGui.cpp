/*
 * Shows a row's deals either as one wide card or as up to two small ones. The first deal decides
 * which, and each deal is handed on to its card's Initialize.
 */
#include "game/menu/shop/deals/DealRowRecordGui.h"

#include "engine/scene/GameObject.h"
#include "game/liveops/deals/DealItem.h"
#include "game/menu/shop/deals/DealItemGui.h"

namespace Kelvo {

KELVO_REGISTER(DealRowRecordGui);

void DealRowRecordGui::Describe(Engine::Type<DealRowRecordGui>& type) {
    using R = DealRowRecordGui;
    type.Name("Kelvo::DealRowRecordGui")
        .Base<Engine::Component>()
        .Field("m_TwoRecordsLook", &R::m_TwoRecordsLook)
        .Field("m_LeftDeal", &R::m_LeftDeal)
        .Field("m_RightDeal", &R::m_RightDeal)
        .Field("m_WideRecordLook", &R::m_WideRecordLook)
        .Field("m_WideDeal", &R::m_WideDeal);
}

void DealRowRecordGui::Initialize(const DealRecordData& data) {
    // A missing first deal counts as not wide, so the row falls back to the small cards and hides
    // the left one.
    const bool wide = data.first && data.first->isMultiple();
    if (m_WideRecordLook) m_WideRecordLook->SetActive(wide);
    if (m_TwoRecordsLook) m_TwoRecordsLook->SetActive(!wide);
    if (wide) {
        if (m_WideDeal) m_WideDeal->Initialize(data.first);
        // A wide row ignores the second deal.
        return;
    }
    if (m_RightDeal) {
        m_RightDeal->gameObject().SetActive(data.second != nullptr);
        if (data.second) m_RightDeal->Initialize(data.second);
    }
    if (m_LeftDeal) {
        m_LeftDeal->gameObject().SetActive(data.first != nullptr);
        if (data.first) m_LeftDeal->Initialize(data.first);
    }
}

// The row doesn't record which look it last showed, so all three cards are told to let go of their
// deals.
void DealRowRecordGui::BeforeHide() {
    if (m_LeftDeal) m_LeftDeal->BeforeHide();
    if (m_RightDeal) m_RightDeal->BeforeHide();
    if (m_WideDeal) m_WideDeal->BeforeHide();
}

}  // namespace Kelvo
