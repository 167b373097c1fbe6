#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kelvo {

/// One wheel of a rolling counter: two faces 45 units apart slide while their digits are rewritten, so that a digit
/// rolls in from above when counting up and from below when counting down. Long changes jump whole tens, which
/// leave the digit shown as it was, so that a wheel never rolls more than a few steps. Rolls follow the unscaled
/// clock. A wheel asked for the minus sign gives it a slot of its own between two values, beside the ones it
/// shows, and rolls to it.
class CounterNumberGuiRecord : public Engine::Component {
public:
    static constexpr int DIGIT_MODULO = 10;
    static constexpr int MAX_NUMBERS_ROLL_PER_SECOND = 10;
    static constexpr float DIFFERENCE = 45.0f;

    static void Describe(Engine::Type<CounterNumberGuiRecord>& type);

    void InitializeDigit(float totalChangeTime);
    /// Writes the faces' last contents again, after a hide emptied them.
    void Initialize();
    void ForceReset();
    void SetNumber(int value, bool animate);
    void ResetCount() { SetNumber(0, false); }
    /// Rolls to the minus sign, once per request.
    void MakeNegativeSign();
    /// Whether a wheel value lies on the sign's side of the wheel, the sign's own slot included.
    bool IsNegativeOrInMoveArea(float value) const;
    /// The same without the sign's own slot.
    bool InNegativeSignMoveArea(float value) const;

    float position() const { return m_CurrentValue; }
    int target() const { return m_FinalValue; }
    bool isRunning() const { return m_IsRunning; }
    const std::string& topContent() const { return m_TopNumberContent; }
    const std::string& bottomContent() const { return m_BottomNumberContent; }

private:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    static float Clock();
    void ValueMoveReductionCheck();
    void StartMovement();
    void DigitMoving();
    void SolveNegativeSignMove();
    void UpdateTextValues();
    std::string GetValueString(int value) const;
    void PlaceFaces(float topY, float bottomY);

    Engine::Ref<Engine::Text> m_TopNumber;
    Engine::Ref<Engine::Text> m_BottomNumber;
    int m_MaxNumbersRoll = 5;
    float m_ChangeTime = 0.5f;
    float m_AnimationEndTime = 0;
    float m_PauseStartTime = 0;
    float m_CurrentValue = 0;
    float m_StartValue = 0;
    int m_FinalValue = 0;
    bool m_NegativeSignActive = false;
    int m_NegativeSignMove = 0;
    int m_NegativeSignNumber = 0;
    bool m_IsRunning = false;
    bool m_FinishNextFrame = false;
    std::string m_TopNumberContent = "0";
    std::string m_BottomNumberContent = "1";
};

}  // namespace Kelvo
