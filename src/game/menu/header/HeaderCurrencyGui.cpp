/*
 * Ties a counter's running number to the time its object is enabled. OnEnable settles the duration
 * that CountTo uses, and OnDisable returns the sound and stops the count.
 */
#include "game/menu/header/HeaderCurrencyGui.h"

#include "engine/core/Rounding.h"
#include "game/menu/hub/managers/MenuCurrencySoundsManager.h"

namespace Kelvo {

KELVO_REGISTER(HeaderCurrencyGui);

void HeaderCurrencyGui::OnEnable() {
    if (!m_CurrencySounds) {
        m_Duration = kDefaultDuration;
    } else if (m_ConnectSound && !m_SoundRegistered) {
        m_Duration = m_CurrencySounds->Register(m_CurrencyType);
        m_SoundRegistered = true;
    } else {
        // A counter that doesn't register the sound still keeps its duration.
        m_Duration = m_CurrencySounds->duration();
    }
}

void HeaderCurrencyGui::OnDisable() {
    if (m_SoundRegistered && m_CurrencySounds) m_CurrencySounds->Unregister(m_CurrencyType);
    m_SoundRegistered = false;
    StopCounting();
    m_Disposables.Clear();
}

void HeaderCurrencyGui::CountTo(int& shown, int target, std::function<void()> write) {
    StopCounting();
    m_Counted = static_cast<float>(shown);
    // The tween writes through this pointer after CountTo has returned, so `shown` must outlive
    // the count: a member of the counter will do, a local variable won't.
    int* value = &shown;
    m_Count = Engine::Tween::To(
        this, [this] { return m_Counted; },
        [this, value, write](float counted) {
            m_Counted = counted;
            *value = Engine::RoundToInt(counted);
            write();
        },
        static_cast<float>(target), m_Duration);
    // A float count is exact only up to 2^24: the last step writes the balance itself.
    m_Count.SetEase(Engine::Ease::Linear).OnComplete([value, target, write] {
        *value = target;
        write();
    });
}

}  // namespace Kelvo
