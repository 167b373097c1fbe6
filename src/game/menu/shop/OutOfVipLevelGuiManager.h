#pragma once
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class OutOfDialog;
class VipManager;

/// Answers a VIP-limited daily allowance that is used up: the out-of dialog when no higher VIP level raises it.
// TODO(shop): when a higher level raises it, the insufficient-VIP-level dialog offers that level; until it exists,
// `ShowOutOf` reports false and its caller names the level in a notice of its own.
class OutOfVipLevelGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<OutOfVipLevelGuiManager>& type) {
        type.Name("Kelvo::OutOfVipLevelGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<VipManager> vipManager, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Stores the bonus kind for the dialog; true when it showed the out-of dialog.
    bool ShowOutOf(const Engine::TypeInfo& bonusClass, int32_t bonusKind);

private:
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<Tarnwick::Core::GUIReference<OutOfDialog>> m_OutOfDialog;
};

}  // namespace Kelvo
