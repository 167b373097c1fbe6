#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
}

namespace Kelvo {

/// The rules of raids, in the texts of its layout: shown from the raids screen's info button and at the first
/// visit after raids open.
class RaidsInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<RaidsInfoDialog>& type);

private:
    void FirstInitialize() override;
    void OnDestroy() override;
    void OnCloseClicked();

    Engine::Ref<Engine::Button> m_CloseButton;
    bool m_Connected = false;
};

}  // namespace Kelvo
