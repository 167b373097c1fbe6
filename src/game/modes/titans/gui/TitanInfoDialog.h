#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class DialogCache;
namespace Alliances {
class TitansManager;
}

/// One titan explained: its name in its rarity's colour, what it is, and its special mechanic with its icon.
class TitanInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<TitanInfoDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_Sunburst;
    Engine::Ref<Engine::Image> m_TitanIcon;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Image> m_MechanicIcon;
    Engine::Ref<Engine::Text> m_MechanicName;
    Engine::Ref<Engine::Text> m_MechanicDescription;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Alliances::TitansManager> m_TitansManager;
    bool m_Connected = false;
};

}  // namespace Kelvo
