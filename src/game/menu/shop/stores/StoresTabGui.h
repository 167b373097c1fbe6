#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class RectTransform;
}
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class BlackMarketStore;
class StoreItemGui;

/// The shop's stores tab: the black market's slots of the day in a scrolling grid, each bought with a tap.
class StoresTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<StoresTabGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<BlackMarketStore>> blackMarket);

    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;

private:
    void ReturnSlots();

    Engine::Ref<Engine::RectTransform> m_ContentRectTransform;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<BlackMarketStore> m_BlackMarket;
    std::vector<Engine::Ref<StoreItemGui>> m_Slots;
    bool m_Connected = false;
};

}  // namespace Kelvo
