#include "game/menu/shop/stores/StoresTabGui.h"

#include <cmath>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/liveops/store/blackmarket/BlackMarketStore.h"
#include "game/menu/shop/stores/StoreItemGui.h"

namespace Kelvo {

KELVO_REGISTER(StoresTabGui);

namespace {
constexpr float kRowHeight = 470, kListPadding = 40;
}  // namespace

void StoresTabGui::Describe(Engine::Type<StoresTabGui>& type) {
    type.Name("Kelvo::StoresTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_ContentRectTransform", &StoresTabGui::m_ContentRectTransform);
}

void StoresTabGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                             Engine::Optional<Engine::Ref<BlackMarketStore>> blackMarket) {
    m_Pool = std::move(pool.value);
    m_BlackMarket = std::move(blackMarket.value);
}

void StoresTabGui::Initialize() {
    ReturnSlots();
    if (!m_BlackMarket || !m_Pool || !m_ContentRectTransform) return;
    // TODO(shop): the buttons of the other currency stores and the store dialog they open.
    const auto& items = m_BlackMarket->storeItems();
    for (size_t index = 0; index < items.size(); ++index) {
        auto slot = m_Pool->Rent<StoreItemGui>(&m_ContentRectTransform->transform());
        if (!slot) continue;
        slot->Initialize(items[index], static_cast<int32_t>(index));
        m_Slots.push_back(slot);
    }
    const float rows = std::ceil(static_cast<float>(m_Slots.size()) / 2.f);
    m_ContentRectTransform->SetSizeDelta({m_ContentRectTransform->sizeDelta().x, rows * kRowHeight + kListPadding});
}

void StoresTabGui::ReturnSlots() {
    for (const auto& slot : m_Slots) {
        slot->BeforeHide();
        if (m_Pool) m_Pool->Return(slot.As<Engine::Component>());
    }
    m_Slots.clear();
}

void StoresTabGui::ConnectEvents() {
    if (m_BlackMarket && !std::exchange(m_Connected, true))
        m_BlackMarket->StoreRefreshed.Add(this, &StoresTabGui::Initialize);
}

void StoresTabGui::DisconnectEvents() {
    if (m_BlackMarket && std::exchange(m_Connected, false))
        m_BlackMarket->StoreRefreshed.Remove(this, &StoresTabGui::Initialize);
}

void StoresTabGui::OnDisable() {
    ReturnSlots();
    GUIScreenTab::OnDisable();
}

}  // namespace Kelvo
