#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

class StoreButton;

/// The shop's stores tab: a big button for each currency store that exists now, two to a row in the stores'
/// order, each opening its store.
class StoresTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<StoresTabGui>& type);

    void FirstInitialize() override;
    void Initialize() override;

private:
    Engine::Ref<Engine::RectTransform> m_ContentRectTransform;
    std::vector<Engine::Ref<StoreButton>> m_Buttons;
};

}  // namespace Kelvo
