#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace Kelvo {

/// The in-mission revive offer: a watch-ad button, shown while a rewarded ad is ready, and a continue button.
/// Either answer hides it and calls the action once, true for watch and false for continue.
// TODO(menu): the overlay's window, its buttons and the back key; until then the answer comes through `Answer`.
class ReviveAdOverlay : public Engine::Component {
public:
    static void Describe(Engine::Type<ReviveAdOverlay>& type) {
        type.Name("Kelvo::ReviveAdOverlay").Base<Engine::Component>();
    }
    void ShowOverlay(std::function<void(bool)> clickedAction) { m_ClickedAction = std::move(clickedAction); }
    bool isShown() const { return static_cast<bool>(m_ClickedAction); }
    /// The player's answer: true to watch the ad.
    void Answer(bool watch) {
        if (auto action = std::exchange(m_ClickedAction, {})) action(watch);
    }

private:
    std::function<void(bool)> m_ClickedAction;
};

}  // namespace Kelvo
