#pragma once
#include "engine/scene/Component.h"

namespace Tarnwick::Core {

/// Plays a window's show and hide. Windows never animate themselves: the GUI module reads `isBusy` once a frame
/// and moves on when it turns false, so the flag is the only signal of an animation's end.
class GUIAnimator : public Engine::Component {
public:
    static void Describe(Engine::Type<GUIAnimator>& type) {
        type.Name("Tarnwick::Core::GUIAnimator").Base<Engine::Component>();
    }

    virtual bool isBusy() const = 0;
    virtual void AnimateShow() = 0;
    virtual void AnimateHide() = 0;
    virtual void EndShowAnimation() = 0;
    virtual void EndHideAnimation() = 0;
    virtual void InstantEndState(bool show) = 0;

protected:
    /// A busy animator whose object is deactivated loses its routine, so nothing would clear the flag: the
    /// animation that ran jumps to its end state instead.
    void OnDisable() override;
    bool activeInHierarchy() const;
    /// Switches the object, except while it is already being switched off or destroyed.
    void SwitchObject(bool active);

    enum class Running : uint8_t { Nothing, Show, Hide };
    Running m_Running = Running::Nothing;

private:
    bool m_Disabling = false;
};

}  // namespace Tarnwick::Core
