/*
 * Gives a settings row the menu's own controls: the base class SettingRowView drives the row, and
 * the overrides pass its calls on to a slider, a switch button and a UI pool, skipping one that
 * isn't set. Listeners are bound to the base class, where the handlers live. FillGrid is the way
 * in for a settings screen: it gives the grid one callback that rents and binds a row view for an
 * index and another that returns it.
 */
#include "game/menu/settings/SettingRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/settings/SettingButtonRecordGui.h"
#include "game/menu/settings/SettingValueData.h"

namespace Kelvo {

KELVO_REGISTER(SettingRecordGui);

void SettingRecordGui::Describe(Engine::Type<SettingRecordGui>& type) {
    type.Name("Kelvo::SettingRecordGui")
        .Base<SettingRowView>()
        .Field("m_Slider", &SettingRecordGui::m_Slider)
        .Field("m_OnOffButton", &SettingRecordGui::m_OnOffButton);
}

void SettingRecordGui::FillGrid(Engine::Ref<Tarnwick::Core::GuiPool> pool, Tarnwick::Core::GUIPooledGrid& grid,
                                const std::vector<Engine::Ref<SettingValueData>>& rows) {
    grid.MakeEmpty();
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> parent(&grid);
    grid.Initialize(
        static_cast<int>(rows.size()),
        [pool, parent, &rows](int index) -> Engine::Ref<Engine::GameObject> {
            // The list is caught by reference, so its contents are read when the grid asks, while
            // the count was fixed at the filling. The range check covers a list that has become
            // shorter since.
            if (index < 0 || index >= static_cast<int>(rows.size()) || !pool) return {};
            auto row = pool->Rent<SettingRecordGui>(&parent->transform());
            if (!row) return {};
            row->transform().SetLocalScale({1, 1, 1});
            row->Initialize(rows[static_cast<size_t>(index)]);
            return Engine::Ref<Engine::GameObject>(&row->gameObject());
        },
        [pool](const Engine::Ref<Engine::GameObject>& item) {
            if (pool) pool->ReturnItem<SettingRecordGui>(item);
        });
}

// Null tells SetLook that there is no slider to show or hide.
Engine::GameObject* SettingRecordGui::sliderObject() const { return m_Slider ? &m_Slider->gameObject() : nullptr; }

void SettingRecordGui::SetSlider(float value, bool interactable) {
    if (!m_Slider) return;
    m_Slider->SetValue(value, false);
    m_Slider->SetInteractable(interactable);
}

void SettingRecordGui::ConnectSlider() {
    if (m_Slider)
        m_Slider->onValueChanged.Add(static_cast<SettingRowView*>(this), &SettingRowView::OnSliderValueChanged);
}

void SettingRecordGui::DisconnectSlider() {
    if (m_Slider)
        m_Slider->onValueChanged.Remove(static_cast<SettingRowView*>(this), &SettingRowView::OnSliderValueChanged);
}

void SettingRecordGui::SetSwitchInteractable(bool interactable) {
    if (m_OnOffButton) m_OnOffButton->SetInteractable(interactable);
}

void SettingRecordGui::ConnectSwitch() {
    if (m_OnOffButton) m_OnOffButton->onClick.Add(static_cast<SettingRowView*>(this), &SettingRowView::OnOnOffClicked);
}

void SettingRecordGui::DisconnectSwitch() {
    if (m_OnOffButton)
        m_OnOffButton->onClick.Remove(static_cast<SettingRowView*>(this), &SettingRowView::OnOnOffClicked);
}

Engine::Ref<SettingButtonView> SettingRecordGui::RentValueButton(Engine::GameObject& valuesPart) {
    // Without a pool the result is null, which makes RentValueButtons stop renting and go on with
    // the buttons it has.
    return m_Pool ? m_Pool->Rent<SettingButtonRecordGui>(&valuesPart.transform()) : nullptr;
}

void SettingRecordGui::ReturnValueButton(const Engine::Ref<SettingButtonView>& button) {
    if (m_Pool) m_Pool->Return(Engine::Ref<Engine::Component>(button));
}

}  // namespace Kelvo
