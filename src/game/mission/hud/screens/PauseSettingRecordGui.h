#pragma once
#include "game/menu/settings/SettingRowView.h"

namespace Engine {
class Slider;
}
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class ButtonInGame;
class KelvoPool;
class PauseSettingButtonRecordGui;
class SliderInGame;

/// The pause screen's settings row: the settings list's look, heard through the mission's own touch controls and
/// renting its value buttons from the mission's pool.
class PauseSettingRecordGui : public SettingRowView {
public:
    static void Describe(Engine::Type<PauseSettingRecordGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<KelvoPool>> pool) {
        SetLocalization(std::move(localization));
        m_Pool = std::move(pool.value);
    }

protected:
    Engine::GameObject* sliderObject() const override;
    void SetSlider(float value, bool interactable) override;
    void ConnectSlider() override;
    void DisconnectSlider() override;
    void SetSwitchInteractable(bool interactable) override;
    void ConnectSwitch() override;
    void DisconnectSwitch() override;
    Engine::Ref<SettingButtonView> RentValueButton(Engine::GameObject& valuesPart) override;
    void ReturnValueButton(const Engine::Ref<SettingButtonView>& button) override;

private:
    void OnSliderInGameChanged();

    Engine::Ref<SliderInGame> m_SliderInGame;
    Engine::Ref<Engine::Slider> m_Slider;
    Engine::Ref<ButtonInGame> m_OnOffButton;
    /// The value button that choice rows rent copies of.
    Engine::Ref<PauseSettingButtonRecordGui> m_ValueButtonTemplate;
    Engine::Ref<KelvoPool> m_Pool;
};

}  // namespace Kelvo
