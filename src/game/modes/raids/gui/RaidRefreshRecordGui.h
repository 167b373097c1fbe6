#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Kelvo {

namespace Sales {
class Sale;
}

/// The raids screen's last row: a large button that offers a new set of raids.
class RaidRefreshRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<RaidRefreshRecordGui>& type);

    /// `onRefresh` runs on a tap; the sale is the screen's, and the row shows it no differently.
    void Initialize(const Engine::Ref<Sales::Sale>& sale, std::function<void()> onRefresh);
    void BeforeHide();

protected:
    void OnDestroy() override { BeforeHide(); }

private:
    void OnClicked();

    Engine::Ref<Engine::Button> m_Button;
    std::function<void()> m_OnRefresh;
    bool m_Connected = false;
};

}  // namespace Kelvo
