#pragma once
#include "engine/core/Ref.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
}
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AbyssalZoneScreen;
class DarkZoneManager;
class SelectAbyssalZoneManager;

/// The notice that the abyssal zone has opened, once the regular ladder is won; shown once. Its main button leads
/// to the abyssal stage with something to do. It opens with a sound of its own.
class AbyssalZoneUnlockDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<AbyssalZoneUnlockDialog>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<SelectAbyssalZoneManager> selection,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds = {});

    void Show() override;

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    void OnBottomClicked();
    void OnCloseClicked();

    Engine::Ref<Engine::Button> m_BottomButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Tarnwick::Core::SoundsManager::Sound m_ShowSound;

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<SelectAbyssalZoneManager> m_Selection;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneScreen>> m_AbyssalZoneScreen;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    bool m_Connected = false;
};

}  // namespace Kelvo
