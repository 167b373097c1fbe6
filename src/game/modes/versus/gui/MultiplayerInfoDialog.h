#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
}
namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

/// How versus is played, as its window tells it: the race to the kills, the dog tags, the tokens and their pool,
/// and the ranked matches' trophies. Close only.
class MultiplayerInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<MultiplayerInfoDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);

protected:
    void FirstInitialize() override;
    void OnDestroy() override;

private:
    void OnCloseClicked();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    bool m_Connected = false;
};

}  // namespace Kelvo
