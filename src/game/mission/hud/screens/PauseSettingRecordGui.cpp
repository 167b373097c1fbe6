/*
 * Lets a settings row work with the mission's touch controls. The overridden hooks set the slider
 * and the switch, connect and disconnect them, and rent or return value buttons. Input flows the
 * other way, from a touch control's event to the handlers of the base row. Each connect has its
 * matching disconnect on the same control, and a hook whose control or pool is missing does
 * nothing.
 */
#include "game/mission/hud/screens/PauseSettingRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/hud/screens/PauseSettingButtonRecordGui.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

KELVO_REGISTER(PauseSettingRecordGui);

void PauseSettingRecordGui::Describe(Engine::Type<PauseSettingRecordGui>& type) {
    type.Name("Kelvo::PauseSettingRecordGui")
        .Base<SettingRowView>()
        .Field("m_SliderInGame", &PauseSettingRecordGui::m_SliderInGame)
        .Field("m_Slider", &PauseSettingRecordGui::m_Slider)
        .Field("m_OnOffButton", &PauseSettingRecordGui::m_OnOffButton)
        .Field("m_ValueButtonTemplate", &PauseSettingRecordGui::m_ValueButtonTemplate);
}

Engine::GameObject* PauseSettingRecordGui::sliderObject() const { return m_Slider ? &m_Slider->gameObject() : nullptr; }

void PauseSettingRecordGui::SetSlider(float value, bool interactable) {
    if (m_Slider) m_Slider->SetValue(value, false);
    if (m_SliderInGame) m_SliderInGame->SetEnabled(interactable);
}

void PauseSettingRecordGui::ConnectSlider() {
    if (m_SliderInGame) m_SliderInGame->ValueChanged.Add(this, &PauseSettingRecordGui::OnSliderInGameChanged);
}

void PauseSettingRecordGui::DisconnectSlider() {
    if (m_SliderInGame) m_SliderInGame->ValueChanged.Remove(this, &PauseSettingRecordGui::OnSliderInGameChanged);
}

// The touch slider only reports the new value; the drawn slider is a separate object and has to be
// moved here before the base row hears of the change.
void PauseSettingRecordGui::OnSliderInGameChanged() {
    if (!m_SliderInGame) return;
    const float value = m_SliderInGame->value();
    if (m_Slider) m_Slider->SetValue(value, false);
    OnSliderValueChanged(value);
}

void PauseSettingRecordGui::SetSwitchInteractable(bool interactable) {
    if (m_OnOffButton) m_OnOffButton->SetEnabled(interactable);
}

void PauseSettingRecordGui::ConnectSwitch() {
    if (m_OnOffButton) m_OnOffButton->Clicked.Add(static_cast<SettingRowView*>(this), &SettingRowView::OnOnOffClicked);
}

void PauseSettingRecordGui::DisconnectSwitch() {
    if (m_OnOffButton)
        m_OnOffButton->Clicked.Remove(static_cast<SettingRowView*>(this), &SettingRowView::OnOnOffClicked);
}

// Gives an empty reference without a pool or when the pool hands out no button, so the caller has
// to check the result.
Engine::Ref<SettingButtonView> PauseSettingRecordGui::RentValueButton(Engine::GameObject& valuesPart) {
    if (!m_Pool) return {};
    // The template goes into the pool on first need, and the test keeps later calls from adding it
    // again.
    if (m_ValueButtonTemplate && !m_Pool->PoolContainsObject(*m_ValueButtonTemplate))
        m_Pool->AddPrefabToPool(m_ValueButtonTemplate, "");
    auto button = m_Pool->Rent<PauseSettingButtonRecordGui>();
    if (button) button->transform().SetParent(&valuesPart.transform(), false);
    return button;
}

void PauseSettingRecordGui::ReturnValueButton(const Engine::Ref<SettingButtonView>& button) {
    if (m_Pool) m_Pool->Return(Engine::Ref<Engine::Component>(button));
}

}  // namespace Kelvo
