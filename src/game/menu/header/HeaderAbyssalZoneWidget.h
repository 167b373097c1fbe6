#pragma once
#include "framework/gui/windows/GUIWidget.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {

class SelectAbyssalZoneManager;

/// The abyssal zone's header: the quick-win tickets while the stage in view is bought, else the abyssal tickets
/// that buy it, beside the gold. It follows the selection's switches of stage and purchases while shown.
class HeaderAbyssalZoneWidget : public Tarnwick::Core::GUIWidget {
public:
    static void Describe(Engine::Type<HeaderAbyssalZoneWidget>& type) {
        type.Name("Kelvo::HeaderAbyssalZoneWidget")
            .Base<Tarnwick::Core::GUIWidget>()
            .Field("m_QuickWinTickets", &HeaderAbyssalZoneWidget::m_QuickWinTickets)
            .Field("m_AbyssalTickets", &HeaderAbyssalZoneWidget::m_AbyssalTickets);
    }
    void Construct(Engine::Optional<Engine::Ref<SelectAbyssalZoneManager>> selection) {
        m_Selection = std::move(selection.value);
    }
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

    /// Whether the stage in view is an abyssal stage already bought.
    bool isStageBought() const;

private:
    Engine::Ref<SelectAbyssalZoneManager> m_Selection;
    Engine::Ref<Engine::GameObject> m_QuickWinTickets;
    Engine::Ref<Engine::GameObject> m_AbyssalTickets;
};

}  // namespace Kelvo
