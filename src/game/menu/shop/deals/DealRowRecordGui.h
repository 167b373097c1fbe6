#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {

class DealRecordData;
class SmallDealItemGui;
class WideDealItemGui;

/// One row of the deals tab: two small deal cards side by side, or one wide card.
class DealRowRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<DealRowRecordGui>& type);

    void Initialize(const DealRecordData& data);
    void BeforeHide();

private:
    Engine::Ref<Engine::GameObject> m_TwoRecordsLook;
    Engine::Ref<SmallDealItemGui> m_LeftDeal;
    Engine::Ref<SmallDealItemGui> m_RightDeal;
    Engine::Ref<Engine::GameObject> m_WideRecordLook;
    Engine::Ref<WideDealItemGui> m_WideDeal;
};

}  // namespace Kelvo
