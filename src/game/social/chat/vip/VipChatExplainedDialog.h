#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ShopScreen;
class VipManager;

/// What the VIP chat is, to a player whose VIP level does not grant it yet: the level that does, and the way to the
/// gold shop, where VIP points come with gold.
class VipChatExplainedDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<VipChatExplainedDialog>& type);
    void Construct(Engine::Ref<VipManager> vip, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnBack() override { OnCloseClicked(); }
    void OnDestroy() override;

private:
    void OnGetVipPointsClicked();
    void OnCloseClicked();

    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Button> m_GetVipPointsButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<VipManager> m_Vip;
    Engine::Ref<Tarnwick::Core::GUIReference<ShopScreen>> m_ShopScreen;
    bool m_Connected = false;
};

}  // namespace Kelvo
