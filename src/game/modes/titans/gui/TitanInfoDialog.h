#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/titans/gui/TitanBossPicture.h"

namespace Engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Kelvo {

class DialogCache;
class TitanCamera;
namespace Alliances {
class TitanData;
class TitansManager;
}  // namespace Alliances

/// One titan explained: its name in its rarity's colour, what it is, its special mechanic with its icon, and its
/// boss turning on the titan camera.
class TitanInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<TitanInfoDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                   Engine::Optional<Engine::Ref<TitanCamera>> camera = {});
    void Show() override;
    void Hide() override;
    bool bossShown() const { return m_Boss.shown(); }

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_Sunburst;
    Engine::Ref<Engine::Image> m_TitanIcon;
    Engine::Ref<Engine::RawImage> m_BossImage;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Image> m_MechanicIcon;
    Engine::Ref<Engine::Text> m_MechanicName;
    Engine::Ref<Engine::Text> m_MechanicDescription;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Alliances::TitansManager> m_TitansManager;
    Engine::Ref<TitanCamera> m_Camera;
    Engine::Ref<Alliances::TitanData> m_Data;
    TitanBossPicture m_Boss;
    bool m_Connected = false;
};

}  // namespace Kelvo
