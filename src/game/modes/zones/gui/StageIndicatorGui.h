#pragma once
#include <cstdint>

#include <functional>
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Kelvo {

/// The colours of a zone stage's state, shared by everything that marks a stage.
class DarkZoneGui {
public:
    static const std::map<DarkZoneStageBase::StageState, Engine::Color>& indicatorColors();
};

/// One dot of a zone screen's row of stages: the colour of its stage's state, a marker on the stage shown, and a
/// tap that turns the page to it.
class StageIndicatorGui : public Engine::Component {
public:
    using SelectStage = std::function<void(int32_t)>;
    static void Describe(Engine::Type<StageIndicatorGui>& type);

    void Initialize(int32_t index, const DarkZoneStageBase& stage, bool isCurrentStage, SelectStage selectStage);
    void SetActive(bool clickEnabled);

private:
    void OnDestroy() override;
    void OnIndicatorClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Icon;
    SelectStage m_SelectStage;
    int32_t m_Index = 0;
    bool m_ClickConnected = false;
};

}  // namespace Kelvo
