#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Kelvo {

/// Tells what operations are: packs of operations whose objectives are played and claimed, then the operation's
/// reward, then its bonus, up to the pack's final reward.
/// TODO(operations): the example item card and hero looks of the explanation.
class OperationsInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<OperationsInfoDialog>& type);

protected:
    void OnDestroy() override;
    void FirstInitialize() override;

private:
    void OnCloseClicked();

    Engine::Ref<Engine::Button> m_CloseButton;
};

}  // namespace Kelvo
