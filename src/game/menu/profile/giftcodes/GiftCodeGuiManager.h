#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GiftCodeConfig;
class GiftCodeDialog;
class RewardDialog;
class RewardManagerGui;
class LoadingOverlay;
namespace GiftCode {
class GiftCodeManager;
}

/// Judges a typed gift code on the device, submits it, and turns an accepted claim into the reward dialog.
class GiftCodeGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<GiftCodeGuiManager>& type) {
        type.Name("Kelvo::GiftCodeGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<RewardManagerGui> rewardManagerGui, Engine::Ref<GiftCode::GiftCodeManager> giftCodes,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Task<> InitAsync() override;

    /// Empty when the code may be sent; otherwise the translated reason it may not.
    std::string IsCodeOk(const std::string& code) const;
    void TrySubmitCode(const std::string& code) { Submit(code).Forget(); }
    /// Opens the gift-code dialog; false when the menu has none.
    bool ShowDialog();

    int minCodeLenght() const;
    int maxCodeLenght() const;
    bool isClaiming() const;

    /// The gift-code dialog must refresh.
    Engine::Event<> UpdateLook;

private:
    Engine::Task<> Submit(std::string code);
    int LengthLimit(int row, int fallback) const;
    void ShowOverlay(bool shown);

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<GiftCode::GiftCodeManager> m_GiftCodes;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<GiftCodeConfig> m_Config;
    Engine::Ref<Tarnwick::Core::GUIReference<LoadingOverlay>> m_Overlay;
    Engine::Ref<Tarnwick::Core::GUIReference<GiftCodeDialog>> m_Dialog;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
};

}  // namespace Kelvo
