#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Kelvo {

class CounterNumberGuiRecord;

/// A whole number on a row of digit wheels, like a mechanical counter: each wheel rolls through the values between
/// the old number and the new one in a fixed time. A negative number rolls its minus sign into a wheel of its own,
/// just left of its digits.
class CounterGui : public Engine::Component {
public:
    static void Describe(Engine::Type<CounterGui>& type);

    void Initialize();
    /// Ignored while the counter is hidden.
    void ChangeValue(int value);
    void Reset();
    void ForceReset();
    int value() const { return m_CounterValue; }
    const std::vector<Engine::Ref<CounterNumberGuiRecord>>& wheels() const { return m_Numbers; }

private:
    void Awake() override;

    std::vector<Engine::Ref<CounterNumberGuiRecord>> m_Numbers;
    float m_ChangeDuration = 0.5f;
    int m_CounterValue = 0;
};

}  // namespace Kelvo
