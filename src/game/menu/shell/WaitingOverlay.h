#pragma once
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

class WaitingGui;

/// A full-screen blocker with the waiting ring, while the player data is refreshed or an account connects. The back
/// key does nothing while it is up.
class WaitingOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<WaitingOverlay>& type);

protected:
    void Awake() override;
    void OnDisable() override;
    void Initialize() override;

private:
    Engine::Ref<WaitingGui> m_WaitingGui;
    Engine::Ref<Engine::Text> m_DebugText;
};

}  // namespace Kelvo
