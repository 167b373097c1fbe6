#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Kelvo {

/// One count of a daily op's quick play: wins the op `number` times at once for that many times the ticket price.
/// With no wins left every count leads to the reset of the category's wins, so each is offered then.
class DailyOpQuickPlayButton : public Engine::Component {
public:
    static constexpr float kEffectAlpha = 0.8f;
    static constexpr float kEffectPulse = 0.6f;

    static void Describe(Engine::Type<DailyOpQuickPlayButton>& type);
    /// The count can be played: no wins are left (the reset is offered) or no more than the wins left.
    static bool IsPlayable(int32_t numberOfWins, int32_t remainingWins) {
        return remainingWins <= 0 || numberOfWins <= remainingWins;
    }

    /// The counts 1, 2 and 3 in that order, for the wins left of an op at the price of one quick win.
    static void InitializeCounts(const std::vector<Engine::Ref<DailyOpQuickPlayButton>>& buttons, int32_t remainingWins,
                                 int32_t ticketCost, bool showAnimationEffect);
    void Initialize(int32_t numberOfWins, int32_t remainingWins, int32_t ticketCost, bool showAnimationEffect);
    int32_t number() const { return m_Number; }
    bool isInteractable() const;
    bool isEffectShown() const;

    /// Raised with `number` on a tap.
    Engine::Event<int32_t> Clicked;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClicked() { Clicked.Raise(m_Number); }
    void SetEffect(bool shown);

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::CanvasGroup> m_EffectAnimation;
    Engine::Ref<Engine::Text> m_WinsText;
    Engine::Ref<Engine::Text> m_CostText;
    int32_t m_Number = 1;
    bool m_EffectWanted = false;
    Engine::Tween m_EffectTween;
};

}  // namespace Kelvo
