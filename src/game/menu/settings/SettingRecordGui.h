#pragma once
#include <vector>

#include "framework/core/pools/GuiPool.h"
#include "game/menu/settings/SettingRowView.h"

namespace Engine {
class Button;
class Slider;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// A menu's settings row: the settings list's look, heard through the menu's own buttons and slider, renting its
/// value buttons from the menu's UI pool.
class SettingRecordGui : public SettingRowView {
public:
    static void Describe(Engine::Type<SettingRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
        SetLocalization(std::move(localization.value));
        m_Pool = std::move(pool.value);
    }

    /// Empties a settings grid and lists the rows in it: a row view is rented from the pool as its row comes into
    /// view and given back as it leaves. The rows must outlive the grid's filling.
    static void FillGrid(Engine::Ref<Tarnwick::Core::GuiPool> pool, Tarnwick::Core::GUIPooledGrid& grid,
                         const std::vector<Engine::Ref<SettingValueData>>& rows);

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
    void OnDestroy() override { BeforeHide(); }

    Engine::Ref<Engine::Slider> m_Slider;
    Engine::Ref<Engine::Button> m_OnOffButton;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
};

}  // namespace Kelvo
