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
class InsufficientVipLevelDialog;
class OutOfDialog;
class VIPLevelUpDialog;
class VipManager;

/// Answers a VIP-limited daily allowance that is used up: the insufficient-VIP-level dialog when a higher VIP level
/// raises it, the out-of dialog when none does. It also celebrates every rise of the VIP level with its dialog.
class OutOfVipLevelGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<OutOfVipLevelGuiManager>& type) {
        type.Name("Kelvo::OutOfVipLevelGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<VipManager> vipManager, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Stores the bonus kind for the dialog; true when it showed one.
    bool ShowOutOf(const Engine::TypeInfo& bonusClass, int32_t bonusKind);
    /// The third quick-win button of a difficulty is still locked by VIP: the dialog naming the level that opens it;
    /// true when it showed.
    bool ShowQuickPlayButtonLocked(bool hard);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

private:
    void OnVipLevelUp(int previous, int now);

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<Tarnwick::Core::GUIReference<OutOfDialog>> m_OutOfDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<InsufficientVipLevelDialog>> m_VipLevelDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<VIPLevelUpDialog>> m_LevelUpDialog;
};

}  // namespace Kelvo
