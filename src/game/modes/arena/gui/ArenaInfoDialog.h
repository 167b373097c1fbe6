#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Kelvo {

/// The rules of the day's arena: its waves and checkpoints, its boss, its entries and its ranks at midnight.
class ArenaInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ArenaInfoDialog>& type);

private:
    void FirstInitialize() override;
    void OnDestroy() override;
    void OnCloseClicked();

    Engine::Ref<Engine::Button> m_CloseButton;
    bool m_Connected = false;
};

}  // namespace Kelvo
