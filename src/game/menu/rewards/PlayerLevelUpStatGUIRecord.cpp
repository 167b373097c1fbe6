/*
 * Animates one stat row between two fixed poses. HideEverything sets the start pose, Animate
 * schedules the way to the end pose, and SetAnimationEndValues jumps there directly, so the
 * targets in the last two must stay equal. Callers set the texts first, then hide, then animate;
 * Animate does not set the start pose itself. Tweens are kept in m_Tweens, except the old value's
 * last move, which lives in m_Settle.
 */
#include "game/menu/rewards/PlayerLevelUpStatGUIRecord.h"

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(PlayerLevelUpStatGUIRecord);

namespace {
// Upper limits of the old value's automatic text size, before and after it moves aside.
constexpr float kOldValueBigSize = 68, kOldValueSmallSize = 50;
}  // namespace

void PlayerLevelUpStatGUIRecord::Describe(Engine::Type<PlayerLevelUpStatGUIRecord>& type) {
    type.Name("Kelvo::PlayerLevelUpStatGUIRecord")
        .Base<Engine::Component>()
        .Field("m_Border", &PlayerLevelUpStatGUIRecord::m_Border)
        .Field("m_BorderPositionCurve", &PlayerLevelUpStatGUIRecord::m_BorderPositionCurve)
        .Field("m_StatName", &PlayerLevelUpStatGUIRecord::m_StatName)
        .Field("m_StatNamePositionCurve", &PlayerLevelUpStatGUIRecord::m_StatNamePositionCurve)
        .Field("m_OldValue", &PlayerLevelUpStatGUIRecord::m_OldValue)
        .Field("m_OldValuePositionCurve", &PlayerLevelUpStatGUIRecord::m_OldValuePositionCurve)
        .Field("m_Arrow", &PlayerLevelUpStatGUIRecord::m_Arrow)
        .Field("m_ArrowPositionCurve", &PlayerLevelUpStatGUIRecord::m_ArrowPositionCurve)
        .Field("m_NewValue", &PlayerLevelUpStatGUIRecord::m_NewValue)
        .Field("m_NewValuePositionCurve", &PlayerLevelUpStatGUIRecord::m_NewValuePositionCurve);
}

void PlayerLevelUpStatGUIRecord::Initialize(const std::string& statName, int oldValue, int newValue) {
    using Tarnwick::Core::NumberFormatting;
    SetTexts(statName, NumberFormatting::Format(oldValue), NumberFormatting::Format(newValue));
}

void PlayerLevelUpStatGUIRecord::SetTexts(const std::string& statName, const std::string& oldValue,
                                          const std::string& newValue) {
    if (m_StatName) m_StatName->SetText(statName);
    if (m_OldValue) m_OldValue->SetText(oldValue);
    if (m_NewValue) m_NewValue->SetText(newValue);
    // Giving the row values makes it a row with numbers again, whatever it showed before.
    m_WithValues = true;
}

void PlayerLevelUpStatGUIRecord::SetAnimationEndValues() {
    // Stopped first, or tweens still running would move the widgets out of the pose set below.
    StopAnimations();
    // An absent coordinate keeps its present value, so each widget is moved only along the axis it
    // is animated on.
    auto place = [](Engine::Graphic& graphic, std::optional<float> x, std::optional<float> y) {
        auto& rect = graphic.rectTransform();
        rect.SetAnchoredPosition({x.value_or(rect.anchoredPosition().x), y.value_or(rect.anchoredPosition().y)});
    };
    if (m_Border) {
        m_Border->SetAlpha(1);
        place(*m_Border, std::nullopt, 0);
    }
    if (m_StatName) {
        m_StatName->SetAlpha(1);
        place(*m_StatName, std::nullopt, 0);
    }
    // A line of information leaves its number widgets as they are.
    if (!m_WithValues) return;
    if (m_OldValue) {
        m_OldValue->SetColor(KelvoColors::white176());
        SetOldValueMaxSize(kOldValueSmallSize);
        // The same resting place that the settling move in Animate reaches.
        m_OldValue->rectTransform().SetAnchoredPosition({24, 0});
    }
    if (m_Arrow) {
        m_Arrow->SetAlpha(1);
        place(*m_Arrow, 100, std::nullopt);
    }
    if (m_NewValue) {
        m_NewValue->SetAlpha(1);
        place(*m_NewValue, std::nullopt, 0);
    }
}

Engine::Tween PlayerLevelUpStatGUIRecord::Keep(Engine::Tween tween) { return m_Tweens.Keep(std::move(tween)); }

// Lowers the minimum along with the maximum, so that it never exceeds it: a minimum of 60 with a
// size of 50 becomes 50.
void PlayerLevelUpStatGUIRecord::SetOldValueMaxSize(float size) {
    if (m_OldValue) m_OldValue->SetAutoSize(true, std::min(m_OldValue->autoMinSize(), size), size);
}

// Hides the number widgets even when m_WithValues is false. Animate then leaves them alone, so a
// line of information never reveals them.
void PlayerLevelUpStatGUIRecord::HideEverything() {
    if (m_Border) {
        m_Border->SetAlpha(0);
        auto& rect = m_Border->rectTransform();
        rect.SetAnchoredPosition({rect.anchoredPosition().x, -28});
    }
    if (m_StatName) {
        m_StatName->SetAlpha(0);
        auto& rect = m_StatName->rectTransform();
        rect.SetAnchoredPosition({rect.anchoredPosition().x, 6});
    }
    if (m_OldValue) {
        m_OldValue->SetColor(KelvoColors::azureHidden());
        SetOldValueMaxSize(kOldValueBigSize);
        m_OldValue->rectTransform().SetAnchoredPosition({187, 6});
    }
    if (m_Arrow) {
        m_Arrow->SetAlpha(0);
        auto& rect = m_Arrow->rectTransform();
        rect.SetAnchoredPosition({55, rect.anchoredPosition().y});
    }
    if (m_NewValue) {
        m_NewValue->SetAlpha(0);
        auto& rect = m_NewValue->rectTransform();
        rect.SetAnchoredPosition({rect.anchoredPosition().x, -3});
    }
    StopAnimations();
}

// m_Settle is not in m_Tweens, so KillAll does not reach it and it needs its own kill.
void PlayerLevelUpStatGUIRecord::StopAnimations() {
    m_Tweens.KillAll();
    if (m_Settle.IsActive()) m_Settle.Kill();
}

// Times are frames of dur seconds counted from delay. The border moves in frames 0 to 14, the name
// and old value arrive from 8 to 14, the old value and arrow move from 27, and the new value drops
// from 35 to 54.
void PlayerLevelUpStatGUIRecord::Animate(float dur, float delay) {
    if (m_Border) {
        Keep(Engine::UiTweens::Fade(*m_Border, 1, 5 * dur).SetDelay(delay));
        Keep(Engine::UiTweens::AnchoredY(m_Border->rectTransform(), 0, 14 * dur)
                 .SetDelay(delay)
                 .SetEase(m_BorderPositionCurve));
    }
    const float named = delay + 8 * dur;
    // Without values the second entry is an empty reference, which the check below skips.
    for (const auto& text : {m_StatName, m_WithValues ? m_OldValue : Engine::Ref<Engine::Text>()})
        if (text) {
            Keep(Engine::UiTweens::Fade(*text, 1, 3 * dur).SetDelay(named));
            Keep(Engine::UiTweens::AnchoredY(text->rectTransform(), 0, 6 * dur)
                     .SetDelay(named)
                     .SetEase(m_StatNamePositionCurve));
        }
    if (!m_WithValues) return;
    const float aside = delay + 27 * dur;
    if (m_OldValue) {
        // The fade above ends at frame 11 and this colour change begins at 27, so the two do not
        // compete for the old value's alpha.
        auto old = m_OldValue;
        Keep(Engine::Tween::To(
                 this, [old] { return old->color(); }, [old](Engine::Color color) { old->SetColor(color); },
                 KelvoColors::white176(), 8 * dur)
                 .SetDelay(aside));
        Keep(Engine::Tween::To(
                 this, [old] { return old->autoMaxSize(); }, [this](float size) { SetOldValueMaxSize(size); },
                 kOldValueSmallSize, 8 * dur)
                 .SetDelay(aside));
        // The old value slides from 187 past its resting place to 17, then settles back to 24 over
        // 6 more frames. The second move can start only when the first completes, since both drive
        // the same x.
        Keep(Engine::UiTweens::AnchoredX(old->rectTransform(), 17, 8 * dur).SetDelay(aside).OnComplete([this, dur] {
            if (!m_OldValue) return;
            // Bypasses Keep, so its update mode is set here directly and StopAnimations handles it
            // by name.
            m_Settle = Engine::UiTweens::AnchoredX(m_OldValue->rectTransform(), 24, 6 * dur)
                           .SetEase(m_OldValuePositionCurve)
                           .SetUpdate(true);
        }));
    }
    if (m_Arrow) {
        Keep(Engine::UiTweens::Fade(*m_Arrow, 1, 8 * dur).SetDelay(aside));
        Keep(Engine::UiTweens::AnchoredX(m_Arrow->rectTransform(), 100, 16 * dur)
                 .SetDelay(aside)
                 .SetEase(m_ArrowPositionCurve));
    }
    if (m_NewValue) {
        // Begins at frame 35, just as the old value ends its 8-frame slide from 27.
        const float dropped = delay + 35 * dur;
        Keep(Engine::UiTweens::Fade(*m_NewValue, 1, 6 * dur).SetDelay(dropped));
        Keep(Engine::UiTweens::AnchoredY(m_NewValue->rectTransform(), 0, 19 * dur)
                 .SetDelay(dropped)
                 .SetEase(m_NewValuePositionCurve));
    }
}

}  // namespace Kelvo
