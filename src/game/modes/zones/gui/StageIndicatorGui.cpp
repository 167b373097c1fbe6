/*
 * Draws one dot of the stage row and passes its taps on as a stage index. Initialize may be called
 * again on the same dot: index, callback, colour and marker are replaced, while the click handler
 * is connected once. The colour table shared with other stage marks is defined here too.
 */
#include "game/modes/zones/gui/StageIndicatorGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(StageIndicatorGui);

const std::map<DarkZoneStageBase::StageState, Engine::Color>& DarkZoneGui::indicatorColors() {
    using State = DarkZoneStageBase::StageState;
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::map<State, Engine::Color> colours = {{State::Locked, KelvoColors::white02()},
                                                           {State::Opened, KelvoColors::azure()},
                                                           {State::Completed, KelvoColors::yellowDistrict()}};
    return colours;
}

void StageIndicatorGui::Describe(Engine::Type<StageIndicatorGui>& type) {
    type.Name("Kelvo::StageIndicatorGui")
        .Base<Engine::Component>()
        .Field("m_Button", &StageIndicatorGui::m_Button)
        .Field("m_Background", &StageIndicatorGui::m_Background)
        .Field("m_Icon", &StageIndicatorGui::m_Icon);
}

void StageIndicatorGui::Initialize(int32_t index, const DarkZoneStageBase& stage, bool isCurrentStage,
                                   SelectStage selectStage) {
    m_Index = index;
    m_SelectStage = std::move(selectStage);
    const auto& colours = DarkZoneGui::indicatorColors();
    // A state without an entry in the table leaves the background in the colour it had, so a new
    // state needs its colour added above.
    if (const auto colour = colours.find(stage.GetStageState()); m_Background && colour != colours.end())
        m_Background->SetColor(colour->second);
    if (m_Icon) m_Icon->gameObject().SetActive(isCurrentStage);
    SetActive(true);
    if (!m_ClickConnected && m_Button) {
        m_Button->onClick.Add(this, &StageIndicatorGui::OnIndicatorClicked);
        m_ClickConnected = true;
    }
}

void StageIndicatorGui::SetActive(bool clickEnabled) {
    if (m_Button) m_Button->SetInteractable(clickEnabled);
}

void StageIndicatorGui::OnIndicatorClicked() {
    // The index is read at the tap, so a reused dot reports the stage it was last given.
    if (m_SelectStage) m_SelectStage(m_Index);
}

void StageIndicatorGui::OnDestroy() {
    if (m_ClickConnected && m_Button) m_Button->onClick.RemoveAll(this);
}

}  // namespace Kelvo
