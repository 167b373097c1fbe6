#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Kelvo {

/// What the exchange is: how the wheel turns gold into bucks, the rising price, the free spin and the rarer
/// prizes. Opened on the tab's first visit and from its info button.
class ExchangeInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ExchangeInfoDialog>& type);

protected:
    void FirstInitialize() override;
    void OnDestroy() override;

private:
    void OnClose();

    Engine::Ref<Engine::Button> m_CloseButton;
};

}  // namespace Kelvo
