#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
}

namespace Kelvo {

/// How the alliance titans work: intel, the fight, the hearts and the shares of the reward. Its text is the
/// layout's; it only closes.
class TitansInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<TitansInfoDialog>& type);

private:
    void FirstInitialize() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Button> m_CloseButton;
    bool m_Connected = false;
};

}  // namespace Kelvo
