#include "game/mission/hud/counter/CounterGui.h"

#include <cstddef>
#include <string>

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
    // A negative number puts its sign on the wheel just left of its digits.
    const auto signWheel = value < 0 ? static_cast<std::ptrdiff_t>(m_Numbers.size()) -
                                           static_cast<std::ptrdiff_t>(std::to_string(value).size())
                                     : std::ptrdiff_t{-1};
    // Each wheel shows the number divided by ten once per wheel to its right; the wheel shows its last digit.
    int v = value;
    for (auto index = static_cast<std::ptrdiff_t>(m_Numbers.size()) - 1; index >= 0; --index) {
        if (const auto& wheel = m_Numbers[static_cast<size_t>(index)]) {
            if (index == signWheel)
                wheel->MakeNegativeSign();
            else
                wheel->SetNumber(v, true);
        }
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
