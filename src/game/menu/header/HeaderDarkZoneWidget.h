#pragma once
#include "framework/gui/windows/GUIWidget.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {

class DarkZoneManager;

/// The dark zone's header: the quick-win tickets once the zone's quick wins are open, its stimulation packs
/// before, beside the gold.
class HeaderDarkZoneWidget : public Tarnwick::Core::GUIWidget {
public:
    static void Describe(Engine::Type<HeaderDarkZoneWidget>& type) {
        type.Name("Kelvo::HeaderDarkZoneWidget")
            .Base<Tarnwick::Core::GUIWidget>()
            .Field("m_QuickWinTickets", &HeaderDarkZoneWidget::m_QuickWinTickets)
            .Field("m_StimulationPacks", &HeaderDarkZoneWidget::m_StimulationPacks);
    }
    void Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager) {
        m_DarkZoneManager = std::move(darkZoneManager.value);
    }
    void Initialize() override;

private:
    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<Engine::GameObject> m_QuickWinTickets;
    Engine::Ref<Engine::GameObject> m_StimulationPacks;
};

}  // namespace Kelvo
