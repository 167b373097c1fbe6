/*
 * Rolls one digit wheel by moving a fractional position, m_CurrentValue, towards the whole number
 * m_FinalValue and drawing the values around it on two sliding faces. SetNumber and
 * MakeNegativeSign choose the target and shorten long ways; Update then drives DigitMoving until a
 * started roll reaches it. While m_NegativeSignMove is not zero, positions are slots rather than
 * plain numbers: one slot holds the minus sign and the values beyond it are shifted by one.
 */
#include "game/mission/hud/counter/CounterNumberGuiRecord.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kelvo {

KELVO_REGISTER(CounterNumberGuiRecord);

void CounterNumberGuiRecord::Describe(Engine::Type<CounterNumberGuiRecord>& type) {
    type.Name("Kelvo::CounterNumberGuiRecord")
        .Base<Engine::Component>()
        .Field("m_TopNumber", &CounterNumberGuiRecord::m_TopNumber)
        .Field("m_BottomNumber", &CounterNumberGuiRecord::m_BottomNumber);
}

float CounterNumberGuiRecord::Clock() { return static_cast<float>(Engine::Time::unscaledTime()); }

void CounterNumberGuiRecord::InitializeDigit(float totalChangeTime) {
    m_ChangeTime = totalChangeTime;
    m_MaxNumbersRoll = static_cast<int>(std::floor(totalChangeTime * MAX_NUMBERS_ROLL_PER_SECOND));
    m_CurrentValue = 0;
    ForceReset();
}

void CounterNumberGuiRecord::Initialize() {
    if (m_TopNumber) m_TopNumber->SetText(m_TopNumberContent);
    if (m_BottomNumber) m_BottomNumber->SetText(m_BottomNumberContent);
}

void CounterNumberGuiRecord::ForceReset() {
    m_NegativeSignMove = 0;
    m_NegativeSignActive = false;
    m_AnimationEndTime = 0;
    m_CurrentValue = m_StartValue = 0;
    m_FinalValue = 0;
    m_IsRunning = m_FinishNextFrame = false;
    m_TopNumberContent = "0";
    m_BottomNumberContent = "1";
    Initialize();
    PlaceFaces(0, DIFFERENCE);
}

void CounterNumberGuiRecord::SetNumber(int value, bool animate) {
    m_NegativeSignActive = false;
    // The slot is settled before the value is shifted, since a slot that has just been dropped
    // must not shift it.
    SolveNegativeSignMove();
    // The sign keeps its own slot: values on its side sit one step further round the wheel.
    if (m_NegativeSignMove != 0 && IsNegativeOrInMoveArea(static_cast<float>(value))) value -= m_NegativeSignMove;
    // Both sides are in slot terms here, so asking again for the number already being rolled to
    // does not restart the roll.
    if (value == m_FinalValue) return;
    m_FinalValue = value;
    ValueMoveReductionCheck();
    if (animate) return StartMovement();
    m_StartValue = m_CurrentValue;
    m_CurrentValue = static_cast<float>(value);
    UpdateTextValues();
}

void CounterNumberGuiRecord::ValueMoveReductionCheck() {
    const float distance = std::abs(static_cast<float>(m_FinalValue) - m_CurrentValue);
    if (distance <= static_cast<float>(m_MaxNumbersRoll)) return;
    const float x = distance - static_cast<float>(m_MaxNumbersRoll);
    // The jump is x rounded up to whole tens: the last digit stays, and the wheel rolls only what is left.
    const float jump = (x + 9) - std::fmod(x + 9, static_cast<float>(DIGIT_MODULO));
    // Rounding up can carry the wheel past its target: with a limit of 5, going from 0 to 47 jumps
    // to 50 and rolls back to 47, while 0 to 43 jumps to 40 and rolls forward.
    m_CurrentValue += static_cast<float>(m_FinalValue) > m_CurrentValue ? jump : -jump;
}

void CounterNumberGuiRecord::MakeNegativeSign() {
    if (m_NegativeSignActive) return;
    m_NegativeSignActive = true;
    if (m_NegativeSignMove != 0) {
        m_FinalValue = m_NegativeSignNumber;
    } else {
        SolveNegativeSignMove();
        if (m_CurrentValue < 0) {
            m_NegativeSignNumber = std::max(0, static_cast<int>(std::ceil(m_CurrentValue)) + 1);
            m_NegativeSignMove = -1;
        } else {
            // From 3 the sign takes slot 0, from 0 it takes slot -1. In the first case the wheel
            // reads 3, 2, 1, minus, 0 on its way down, with that 0 stored as -1.
            m_NegativeSignNumber = std::min(0, static_cast<int>(std::floor(m_CurrentValue)) - 1);
            m_NegativeSignMove = 1;
        }
        m_FinalValue = m_NegativeSignNumber;
        ValueMoveReductionCheck();
    }
    StartMovement();
}

bool CounterNumberGuiRecord::IsNegativeOrInMoveArea(float value) const {
    const auto sign = static_cast<float>(m_NegativeSignNumber);
    return (value >= sign && m_NegativeSignMove == -1) || (value <= sign && m_NegativeSignMove == 1);
}

bool CounterNumberGuiRecord::InNegativeSignMoveArea(float value) const {
    const auto sign = static_cast<float>(m_NegativeSignNumber);
    return (value > sign && m_NegativeSignMove == -1) || (value < sign && m_NegativeSignMove == 1);
}

void CounterNumberGuiRecord::SolveNegativeSignMove() {
    if (m_NegativeSignMove == 0) return;
    const auto sign = static_cast<float>(m_NegativeSignNumber);
    // A position between two slots shows both, so both neighbours are tested: at 0.4 a sign in
    // slot 0 is still partly in view and has to stay, at 1 it is not.
    if (sign == std::ceil(m_CurrentValue) || sign == std::floor(m_CurrentValue)) return;
    // The sign's slot is out of view: the wheel closes it up and forgets it.
    if (InNegativeSignMoveArea(m_CurrentValue)) {
        m_CurrentValue += static_cast<float>(m_NegativeSignMove);
        UpdateTextValues();
    }
    if (InNegativeSignMoveArea(static_cast<float>(m_FinalValue))) m_FinalValue += m_NegativeSignMove;
    m_NegativeSignMove = 0;
}

void CounterNumberGuiRecord::StartMovement() {
    m_StartValue = m_CurrentValue;
    m_AnimationEndTime = Clock() + m_ChangeTime;
    m_FinishNextFrame = false;
    m_IsRunning = true;
}

void CounterNumberGuiRecord::Update() {
    if (m_IsRunning) DigitMoving();
}

void CounterNumberGuiRecord::DigitMoving() {
    // The target has already been drawn by the frame before; this extra one only parks the faces
    // and stops.
    if (m_FinishNextFrame) {
        m_IsRunning = m_FinishNextFrame = false;
        PlaceFaces(0, -DIFFERENCE);
        return;
    }
    const float p = m_ChangeTime > 0
                        ? std::clamp((m_ChangeTime - (m_AnimationEndTime - Clock())) / m_ChangeTime, 0.0f, 1.0f)
                        : 1.0f;
    // The sine eases out: half-way through the time a roll from 0 to 4 stands at about 2.83, with
    // 3 on the top face at about 7.7 and 2 on the bottom face at about -37.3.
    m_CurrentValue =
        m_StartValue + (static_cast<float>(m_FinalValue) - m_StartValue) * std::sin(p * std::numbers::pi_v<float> / 2);
    const float fraction = m_CurrentValue - std::floor(m_CurrentValue);
    // A position that is whole within rounding puts the top face at 0; the plain formula would
    // give 45 and centre the bottom face instead.
    const float top =
        std::abs(fraction) <= 0.000001f * std::max(1.0f, std::abs(m_CurrentValue)) ? 0.0f : DIFFERENCE * (1 - fraction);
    PlaceFaces(top, top - DIFFERENCE);
    UpdateTextValues();
    if (p >= 1) m_FinishNextFrame = true;
}

void CounterNumberGuiRecord::UpdateTextValues() {
    int top = 0, bottom = 0;
    // The directions differ only on whole positions: counting down to 3 leaves 3 over 2, counting
    // up to 3 puts 3 on both faces, so the centred top face shows the target either way.
    if (m_StartValue > static_cast<float>(m_FinalValue)) {
        top = static_cast<int>(std::ceil(m_CurrentValue));
        bottom = top - 1;
    } else {
        bottom = static_cast<int>(std::floor(m_CurrentValue));
        top = bottom == m_FinalValue ? bottom : bottom + 1;
    }
    m_TopNumberContent = GetValueString(top);
    m_BottomNumberContent = GetValueString(bottom);
    Initialize();
}

std::string CounterNumberGuiRecord::GetValueString(int value) const {
    if (m_NegativeSignMove != 0) {
        if (value == m_NegativeSignNumber) return "-";
        if (InNegativeSignMoveArea(static_cast<float>(value))) value += m_NegativeSignMove;
    }
    // The remainder keeps the sign in C++, so -13 gives -3 and is shown as 3.
    return std::to_string(std::abs(value % DIGIT_MODULO));
}

void CounterNumberGuiRecord::PlaceFaces(float topY, float bottomY) {
    auto place = [](const Engine::Ref<Engine::Text>& face, float y) {
        if (!face) return;
        if (auto rect = Engine::RectTransform::Of(face->gameObject()))
            rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
    };
    place(m_TopNumber, topY);
    place(m_BottomNumber, bottomY);
}

void CounterNumberGuiRecord::OnDisable() { m_PauseStartTime = Clock(); }

void CounterNumberGuiRecord::OnEnable() {
    // A roll interrupted by a hide finishes its remaining part once shown again.
    if (m_IsRunning) m_AnimationEndTime += Clock() - m_PauseStartTime;
}

}  // namespace Kelvo
