#include "game/mission/hud/counter/CounterGui.h"

#include "engine/scene/GameObject.h"
#include "game/mission/hud/counter/CounterNumberGuiRecord.h"

namespace Kelvo {

KELVO_REGISTER(CounterGui);

void CounterGui::Describe(Engine::Type<CounterGui>& type) {
    type.Name("Kelvo::CounterGui")
        .Base<Engine::Component>()
        .Field("m_Numbers", &CounterGui::m_Numbers)
        .Field("m_ChangeDuration", &CounterGui::m_ChangeDuration);
}

void CounterGui::Awake() {
    for (auto& wheel : m_Numbers)
        if (wheel) wheel->InitializeDigit(m_ChangeDuration);
}

void CounterGui::Initialize() {
    for (auto& wheel : m_Numbers)
        if (wheel) wheel->Initialize();
}

void CounterGui::ChangeValue(int value) {
    if (!gameObject().activeInHierarchy()) return;
    m_CounterValue = value;
    // Each wheel shows the number divided by ten once per wheel to its right; the wheel shows its last digit.
    int v = value;
    for (auto wheel = m_Numbers.rbegin(); wheel != m_Numbers.rend(); ++wheel) {
        if (*wheel) (*wheel)->SetNumber(v, true);
        v /= 10;
    }
}

void CounterGui::Reset() {
    if (!gameObject().activeInHierarchy()) return ForceReset();
    for (auto& wheel : m_Numbers)
        if (wheel) wheel->SetNumber(0, false);
}

void CounterGui::ForceReset() {
    for (auto& wheel : m_Numbers)
        if (wheel) wheel->ForceReset();
}

}  // namespace Kelvo
