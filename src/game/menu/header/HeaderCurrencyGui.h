#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tween/Tween.h"
#include "game/menu/hub/managers/MenuCurrencySoundsManager.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

/// The base of every balance counter of the headers: while its object is enabled it holds its currency's counter
/// sound and counts its number to each new balance over the sound's duration, so that both end together.
class HeaderCurrencyGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeaderCurrencyGui>& type) {
        type.Name("Kelvo::HeaderCurrencyGui")
            .Base<Engine::Component>()
            .Field("m_ConnectSound", &HeaderCurrencyGui::m_ConnectSound)
            .Field("m_CurrencyType", &HeaderCurrencyGui::m_CurrencyType);
    }
    /// How long a count to a new balance lasts.
    static constexpr float kDefaultDuration = 2;

    float duration() const { return m_Duration; }
    /// The menu's counter sounds; a counter outside the menu counts silently over the default time.
    void Construct(Engine::Optional<Engine::Ref<MenuCurrencySoundsManager>> currencySounds) {
        m_CurrencySounds = std::move(currencySounds.value);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Counts `shown` to `target` over the duration, writing each step. A count still running stops where it
    /// is and the new one starts from there, so the number never jumps back to an older target.
    void CountTo(int& shown, int target, std::function<void()> write);
    /// Stops a running count where it is: a fresh set-up must not be overwritten by an older target.
    void StopCounting() { m_Count.Kill(); }
    Engine::DisposableBag& disposables() { return m_Disposables; }

    bool m_ConnectSound = true;
    CurrencyType m_CurrencyType = CurrencyType::Soft;
    float m_Duration = kDefaultDuration;

private:
    Engine::Ref<MenuCurrencySoundsManager> m_CurrencySounds;
    // What this enable registered, so that a disable gives back no more.
    bool m_SoundRegistered = false;
    Engine::DisposableBag m_Disposables;
    Engine::Tween m_Count;
    float m_Counted = 0;
};

}  // namespace Kelvo
