/*
 * Declares a header widget whose two counters are bound by name in Describe and whose unlock
 * manager comes in through Construct. Initialize is the only place that uses all three.
 */
#pragma once
#include "framework/gui/windows/GUIWidget.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {

class GameModesUnlockManager;

/// The shop's header: its event-token counters show only once live events are open.
class HeaderShopScreenWidget : public Tarnwick::Core::GUIWidget {
public:
    static void Describe(Engine::Type<HeaderShopScreenWidget>& type) {
        type.Name("Kelvo::HeaderShopScreenWidget")
            .Base<Tarnwick::Core::GUIWidget>()
            .Field("m_PrimaryEventTokens", &HeaderShopScreenWidget::m_PrimaryEventTokens)
            .Field("m_SecondaryEventTokens", &HeaderShopScreenWidget::m_SecondaryEventTokens);
    }
    void Construct(Engine::Ref<GameModesUnlockManager> gameModesUnlockManager) {
        m_GameModesUnlockManager = std::move(gameModesUnlockManager);
    }
    void Initialize() override;

private:
    // An empty reference counts as events locked, which hides both counters.
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    // Either counter may be left unbound; Initialize skips an empty one.
    Engine::Ref<Engine::GameObject> m_PrimaryEventTokens;
    Engine::Ref<Engine::GameObject> m_SecondaryEventTokens;
};

}  // namespace Kelvo
