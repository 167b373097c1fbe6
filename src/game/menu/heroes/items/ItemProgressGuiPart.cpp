/*
 * Draws an item's level and grade bar, then plays the change from the state last drawn to the
 * item's current one. Initialize stores the item and its grade; Animate reads that same item
 * again, so the upgrade has to land between the two calls. An unchanged grade recolours the
 * segments in place, while a different one rebuilds the bar under a flash. HideEverything sets the
 * transparent state the fades start from, and SetAnimationEndValues writes the final look
 * directly. Tweens go through Keep, so StopTweens can end them together.
 */
#include "game/menu/heroes/items/ItemProgressGuiPart.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/heroes/items/GradeBarLayout.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/items/IItem.h"

namespace Kelvo {

KELVO_REGISTER(ItemProgressGuiPart);

namespace {
constexpr float kReachedAlpha = 0.86f, kAheadAlpha = 0.375f, kHighlightRestX = -203;

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

Engine::Tween ColorTo(Engine::Object* owner, const Engine::Ref<Engine::Image>& image, Engine::Color color,
                      float duration) {
    return Engine::Tween::To(
        owner, [image] { return image->color(); }, [image](Engine::Color c) { image->SetColor(c); }, color, duration);
}

// Undoes both the fade and the scale-up, since a badge left at scale 2 or a flash at 1.2 would
// start its next run enlarged.
void Rest(const Engine::Ref<Engine::Image>& image) {
    if (!image) return;
    image->SetColor(KelvoColors::transparent());
    image->transform().SetLocalScale({1, 1, 1});
}
}  // namespace

void ItemProgressGuiPart::Describe(Engine::Type<ItemProgressGuiPart>& type) {
    type.Name("Kelvo::ItemProgressGuiPart")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &ItemProgressGuiPart::m_CanvasGroup)
        .Field("m_LevelBackground", &ItemProgressGuiPart::m_LevelBackground)
        .Field("m_ItemLevel", &ItemProgressGuiPart::m_ItemLevel)
        .Field("m_LevelBackgroundAnimation", &ItemProgressGuiPart::m_LevelBackgroundAnimation)
        .Field("m_GradeParent", &ItemProgressGuiPart::m_GradeParent)
        .Field("m_Progress", &ItemProgressGuiPart::m_Progress)
        .Field("m_Separators", &ItemProgressGuiPart::m_Separators)
        .Field("m_ProgressAnimation", &ItemProgressGuiPart::m_ProgressAnimation)
        .Field("m_ProgressAnimationScaleCurve", &ItemProgressGuiPart::m_ProgressAnimationScaleCurve)
        .Field("m_ProgressAnimationFadeCurve", &ItemProgressGuiPart::m_ProgressAnimationFadeCurve)
        .Field("m_Flash", &ItemProgressGuiPart::m_Flash);
}

// A null item is stored as well: the old visuals stay, and Animate then returns at once.
void ItemProgressGuiPart::Initialize(Engine::Ref<IItem> item) {
    m_Item = std::move(item);
    if (!m_Item) return;
    // The grade Animate compares against. Only this line updates it, so each further upgrade needs
    // a new Initialize first.
    m_Grade = m_Item->itemGrade();
    const Engine::Color color = CardsGui::GetColor(m_Grade);
    if (m_LevelBackground) m_LevelBackground->SetColor(color);
    WriteLevel();
    SetUpProgress(m_Item->numberOfLevelsInGrade(), m_Item->currentNumberInGrade(), color);
}

void ItemProgressGuiPart::WriteLevel() {
    if (m_ItemLevel && m_Item) m_ItemLevel->SetText(Tarnwick::Core::NumberFormatting::Format(m_Item->level()));
}

void ItemProgressGuiPart::SetUpProgress(int32_t count, int32_t gradeNumber, Engine::Color color) {
    // Laying out comes first because it yields the segment width that later sizes and places the
    // highlight.
    m_OneWidth = GradeBarLayout::Lay(m_Progress, m_Separators, kMaxWidth, count);
    GradeBarLayout::Colour(m_Progress, count, gradeNumber, color, kReachedAlpha, kAheadAlpha);
}

void ItemProgressGuiPart::StopTweens() { m_Tweens.KillAll(); }

// Returns the registered tween so callers can still chain a delay, ease or completion callback
// onto it.
Engine::Tween ItemProgressGuiPart::Keep(Engine::Tween tween) { return m_Tweens.Keep(std::move(tween)); }

void ItemProgressGuiPart::HideEverything() {
    // Running tweens must end first, or they would overwrite the values reset below.
    StopTweens();
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    Rest(m_LevelBackgroundAnimation);
    Rest(m_ProgressAnimation);
    if (m_ProgressAnimation) {
        auto& rect = m_ProgressAnimation->rectTransform();
        rect.SetAnchoredPosition({kHighlightRestX, rect.anchoredPosition().y});
    }
    Rest(m_Flash);
}

// Starts the highlight one segment wide, 2.5 times enlarged and invisible, keeping its height and
// y. m_OneWidth must already match the current bar.
void ItemProgressGuiPart::PrepareAnimationProgress(float positionX, Engine::Color color) {
    if (!m_ProgressAnimation) return;
    auto& rect = m_ProgressAnimation->rectTransform();
    rect.SetSizeDelta({m_OneWidth, rect.sizeDelta().y});
    rect.SetAnchoredPosition({positionX, rect.anchoredPosition().y});
    m_ProgressAnimation->transform().SetLocalScale({2.5f, 2.5f, 1});
    m_ProgressAnimation->SetColor(WithAlpha(color, 0));
}

void ItemProgressGuiPart::GrowHighlight(float delay) {
    if (!m_ProgressAnimation) return;
    const float duration = 25 * m_TweenUnit;
    Keep(Engine::UiTweens::ScaleTo(m_ProgressAnimation->transform(), {1, 1, 1}, duration)
             .SetDelay(delay)
             .SetEase(m_ProgressAnimationScaleCurve));
    Keep(Engine::UiTweens::Fade(*m_ProgressAnimation, 1, duration)
             .SetDelay(delay)
             .SetEase(m_ProgressAnimationFadeCurve));
}

void ItemProgressGuiPart::Animate(float dur, float delay) {
    if (!m_Item) return;
    // GrowHighlight takes its duration from this, so it is set before either branch runs.
    m_TweenUnit = dur;
    const Grade grade = m_Item->itemGrade();
    const Engine::Color color = CardsGui::GetColor(grade);
    const int32_t reached = m_Item->currentNumberInGrade(), count = m_Item->numberOfLevelsInGrade();
    if (m_CanvasGroup) Keep(Engine::UiTweens::Fade(*m_CanvasGroup, 1, 5 * dur).SetDelay(delay));
    const bool sameGrade = grade == m_Grade;
    // With dur 0.02 and no delay, the change starts at 0.1 s within a grade and at 0.4 s for a new
    // one.
    const float t0 = delay + (sameGrade ? 5 : 20) * dur;
    if (auto badge = m_LevelBackgroundAnimation) {
        Keep(Engine::UiTweens::Fade(*badge, 1, dur).SetDelay(t0).OnComplete([this, badge, dur] {
            // The number is swapped while the overlay is at full alpha, just before it fades and
            // expands.
            WriteLevel();
            Keep(Engine::UiTweens::Fade(*badge, 0, 10 * dur));
            Keep(Engine::UiTweens::ScaleTo(badge->transform(), {2, 2, 1}, 10 * dur));
        }));
    }
    if (sameGrade)
        AnimateSameGrade(t0, dur, color, reached, count);
    else
        AnimateNewGrade(t0, dur, color, reached, count);
}

void ItemProgressGuiPart::AnimateSameGrade(float t0, float dur, Engine::Color color, int32_t reached, int32_t count) {
    if (m_LevelBackground) Keep(ColorTo(this, m_LevelBackground, color, 15 * dur).SetDelay(t0));
    // With 3 of 5 levels reached, segments 0 to 2 go to alpha 0.86 and 3 and 4 to 0.375.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(m_Progress.size()); ++i)
        if (const auto& segment = m_Progress[static_cast<size_t>(i)])
            Keep(ColorTo(this, segment, WithAlpha(color, i < reached ? kReachedAlpha : kAheadAlpha), 10 * dur)
                     .SetDelay(t0));
    // Segment indices start at zero, so the newest reached level is reached - 1.
    PrepareAnimationProgress(GradeBarLayout::SegmentX(kMaxWidth, m_OneWidth, reached - 1), color);
    GrowHighlight(t0);
}

void ItemProgressGuiPart::AnimateNewGrade(float t0, float dur, Engine::Color color, int32_t reached, int32_t count) {
    auto flash = m_Flash;
    if (!flash) return;
    Keep(Engine::UiTweens::Fade(*flash, 1, dur).SetDelay(t0).OnComplete([this, flash, dur, color, reached, count] {
        if (m_LevelBackground) m_LevelBackground->SetColor(color);
        // Runs at the flash's peak and renews m_OneWidth, which the highlight's size and position
        // below depend on.
        SetUpProgress(count, reached, color);
        Keep(Engine::UiTweens::Fade(*flash, 0, 10 * dur));
        Keep(Engine::UiTweens::ScaleTo(flash->transform(), {1.2f, 1.2f, 1}, 10 * dur));
        // Centre of the first segment in a bar centred on zero: a width of 111 gives 55.5 - 277.5
        // = -222.
        PrepareAnimationProgress(m_OneWidth / 2 - kMaxWidth / 2, color);
        // This delay counts from the callback, not from t0, so the highlight starts halfway
        // through the flash's fade-out.
        GrowHighlight(5 * dur);
    }));
}

void ItemProgressGuiPart::SetAnimationEndValues() {
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
    if (!m_Item) return;
    WriteLevel();
    const Engine::Color color = CardsGui::GetColor(m_Item->itemGrade());
    if (m_LevelBackground) m_LevelBackground->SetColor(color);
    SetUpProgress(m_Item->numberOfLevelsInGrade(), m_Item->currentNumberInGrade(), color);
}

}  // namespace Kelvo
