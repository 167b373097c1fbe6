/*
 * Plays the introduction card as one timed sequence. Initialize fills the texts and colours from
 * the group that Present stored; Show then hides the battle stories, puts the parts in their first
 * pose and arms a delayed call. When that call fires, StartIntroductionAnimation queues the
 * slides, fades and colour flickers through Keep and At, which collect the tweens in one shared
 * list so that OnDisable or OnDestroy can kill them together. A tap goes to the introduction
 * controllers, and their completed event is what brings the HUD back, not the tap itself.
 */
#include "game/mission/hud/screens/IntroductionScreen.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/animators/GUIAnimatorFadeBase.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/mission/enemies/introductions/IntroductionControllerEnemy.h"
#include "game/mission/enemies/introductions/IntroductionControllerNpc.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/hud/stories/BattleStoryOverlay.h"
#include "game/mission/player/input/ButtonInGame.h"

namespace Kelvo {

KELVO_REGISTER(IntroductionScreen);

namespace {
// The timings below are counted in frames of a sixtieth of a second, so 12 * F is 0.2 s. They are
// lengths of time, not rendered frames: a slow device shows fewer steps but takes equally long.
constexpr float F = IntroductionScreen::FRAME;
// A window without a fade of its own is taken to fade in over this long.
constexpr float kOtherAnimatorFadeIn = 0.25f;
constexpr float kTapHintFadeSeconds = 0.5f;

// Replaces only the red, green and blue. The flickers run while fades change the alpha of the same
// image, so writing the colour's own alpha here would make the fade jump.
void KeepAlpha(Engine::Graphic& graphic, Engine::Color color) { graphic.SetColor(color.WithAlpha(graphic.color().a)); }

// The width is read when the tween is made, not when it starts, so a width change during the delay
// would be undone by the tween.
Engine::Tween Height(Engine::RectTransform& rect, float height, float duration) {
    return Engine::UiTweens::SizeTo(rect, {rect.sizeDelta().x, height}, duration);
}

void SetHeight(Engine::RectTransform& rect, float height) { rect.SetSizeDelta({rect.sizeDelta().x, height}); }

void SetX(Engine::RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.anchoredPosition().y}); }
}  // namespace

// Only the scene references, the curves and the sound are registered as fields. The services
// arrive through Construct, and the group and the animation state are set at run time.
void IntroductionScreen::Describe(Engine::Type<IntroductionScreen>& type) {
    type.Name("Kelvo::IntroductionScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_Button", &IntroductionScreen::m_Button)
        .Field("m_CanvasGroup", &IntroductionScreen::m_CanvasGroup)
        .Field("m_TitleText", &IntroductionScreen::m_TitleText)
        .Field("m_TitleRectTransform", &IntroductionScreen::m_TitleRectTransform)
        .Field("m_TitleBackground", &IntroductionScreen::m_TitleBackground)
        .Field("m_NameText", &IntroductionScreen::m_NameText)
        .Field("m_NameParentRectTransform", &IntroductionScreen::m_NameParentRectTransform)
        .Field("m_DescriptionText", &IntroductionScreen::m_DescriptionText)
        .Field("m_MainBackground", &IntroductionScreen::m_MainBackground)
        .Field("m_WhiteOverlay", &IntroductionScreen::m_WhiteOverlay)
        .Field("m_LinesParentRectTransform", &IntroductionScreen::m_LinesParentRectTransform)
        .Field("m_LinesParentCG", &IntroductionScreen::m_LinesParentCG)
        .Field("m_ParticlesFlow", &IntroductionScreen::m_ParticlesFlow)
        .Field("m_LeftGlow", &IntroductionScreen::m_LeftGlow)
        .Field("m_RightGlow", &IntroductionScreen::m_RightGlow)
        .Field("m_FootBackground", &IntroductionScreen::m_FootBackground)
        .Field("m_TapToContinuePart", &IntroductionScreen::m_TapToContinuePart)
        .Field("m_TapToContinueCanvasGroup", &IntroductionScreen::m_TapToContinueCanvasGroup)
        .Field("m_TapToContinueText", &IntroductionScreen::m_TapToContinueText)
        .Field("m_LinesParentCurve", &IntroductionScreen::m_LinesParentCurve)
        .Field("m_NameParentCurve", &IntroductionScreen::m_NameParentCurve)
        .Field("m_IntroductionSound", &IntroductionScreen::m_IntroductionSound);
}

// The wrapped references may be null, which is why later methods test them before use. The
// completed events are hooked here rather than in FirstInitialize, and OnDestroy has to undo both
// sets of subscriptions.
void IntroductionScreen::Construct(
    Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
    Engine::Optional<Engine::Ref<IntroductionControllerEnemy>> enemyIntroductionController,
    Engine::Optional<Engine::Ref<IntroductionControllerNpc>> npcIntroductionController,
    Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
    Engine::Optional<Engine::Ref<Hud>> hud) {
    m_ScreenCache = std::move(screenCache.value);
    m_EnemyController = std::move(enemyIntroductionController.value);
    m_NpcController = std::move(npcIntroductionController.value);
    m_SoundsManager = std::move(soundsManager.value);
    m_Hud = std::move(hud.value);
    if (m_EnemyController)
        m_EnemyController->IntroductionCompleted.Add(this, &IntroductionScreen::OnIntroductionFinished);
    if (m_NpcController) m_NpcController->IntroductionCompleted.Add(this, &IntroductionScreen::OnIntroductionFinished);
}

void IntroductionScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_Button) m_Button->Clicked.Add(this, &IntroductionScreen::OnScreenClicked);
}

// Killing the tweens also kills a start call still waiting, but m_StartOwed stays true; Initialize
// relies on that pair to know it must arm again. The stories come back here, so they return
// however the card was closed.
void IntroductionScreen::OnDisable() {
    GUIScreen::OnDisable();
    ClearAnimations();
    BringBackStories();
}

void IntroductionScreen::OnDestroy() {
    GUIScreen::OnDestroy();
    ClearAnimations();
    if (m_Button) m_Button->Clicked.Remove(this, &IntroductionScreen::OnScreenClicked);
    if (m_EnemyController)
        m_EnemyController->IntroductionCompleted.Remove(this, &IntroductionScreen::OnIntroductionFinished);
    if (m_NpcController)
        m_NpcController->IntroductionCompleted.Remove(this, &IntroductionScreen::OnIntroductionFinished);
}

const char* IntroductionScreen::TitleId(const IntroductionSettings& group) {
    return group.type == EnemyIntroductionData::IntroductionType::Friend ? "ID_YourMission" : "ID_NewEnemy";
}

// The cached group wins over the one kept by this screen; m_Group serves only when there is no
// cache or the cache holds nothing.
Engine::Ref<IntroductionScreen::IntroductionSettings> IntroductionScreen::Group() const {
    if (m_ScreenCache && m_ScreenCache->introductionGroup) return m_ScreenCache->introductionGroup;
    return m_Group;
}

bool IntroductionScreen::IsFriend() const { return m_IsFriend; }

std::string IntroductionScreen::Localized(const std::string& id) const {
    return localization ? localization->Localize(id) : id;
}

// The group must be stored before ShowScreen, because Initialize reads it through Group. A null
// group leaves the current card as it was.
void IntroductionScreen::Present(const Engine::Ref<IntroductionSettings>& group) {
    if (!group) return;
    m_Group = group;
    if (m_ScreenCache) m_ScreenCache->introductionGroup = group;
    if (m_GuiModule) m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(this));
}

void IntroductionScreen::Initialize() {
    GUIScreen::Initialize();
    const auto group = Group();
    if (!group) return;
    // Has to be set before ArmStart at the end of this method, since the first pose and the
    // animation both pick their colours by it.
    m_IsFriend = group->type == EnemyIntroductionData::IntroductionType::Friend;
    const bool friendly = m_IsFriend;
    if (m_TitleText) m_TitleText->SetText(Localized(TitleId(*group)));
    if (m_NameText) {
        m_NameText->SetText(Localized(group->localizedName));
        KeepAlpha(*m_NameText, friendly ? KelvoColors::azure() : KelvoColors::white());
    }
    // The mission's own task stands there for an ally, and is already in the player's language.
    if (m_DescriptionText)
        m_DescriptionText->SetText(friendly ? group->localizedDescription : Localized(group->localizedDescription));
    if (m_TitleBackground) KeepAlpha(*m_TitleBackground, KelvoColors::white());
    if (m_FootBackground) KeepAlpha(*m_FootBackground, KelvoColors::white());
    if (m_LeftGlow) KeepAlpha(*m_LeftGlow, friendly ? KelvoColors::azure() : KelvoColors::blue());
    if (m_RightGlow) KeepAlpha(*m_RightGlow, friendly ? KelvoColors::azure() : KelvoColors::yellow());
    if (m_ParticlesFlow) {
        // The tint goes on a copy, so others that use the same material keep their colour. The
        // particles stay off until the white overlay flashes in the animation.
        auto material = m_ParticlesFlow->material()->Copy();
        material->SetColor("_Color", friendly ? KelvoColors::white() : KelvoColors::yellow());
        m_ParticlesFlow->SetMaterial(material);
        m_ParticlesFlow->gameObject().SetActive(false);
    }
    if (m_TapToContinueCanvasGroup) m_TapToContinueCanvasGroup->SetAlpha(0);
    // Switched off and on again before its animation began, the card lost the call that begins it: without a new
    // one it would stand in its first pose, never to be tapped away.
    if (m_StartOwed && !m_StartCall.IsActive()) ArmStart();
}

// The longer of the window's fade and the cached delay wins, so the bands do not move before the
// window is visible. Without a fade animator and with a cached delay of 1 the result is max(0.25,
// 1) = 1 second; without a cache it is 0.25.
float IntroductionScreen::AnimationDelay() const {
    const auto* fade = dynamic_cast<const Tarnwick::Core::GUIAnimatorFadeBase*>(windowAnimator.get());
    const float fadeIn = fade ? fade->fadeInTime() : kOtherAnimatorFadeIn;
    return std::max(fadeIn, m_ScreenCache ? m_ScreenCache->introductionDelay : 0.0f);
}

void IntroductionScreen::Show() {
    GUIScreen::Show();
    HideStories();
    ArmStart();
}

// Overlays of other kinds fail the cast and are left alone. The hidden stories are remembered, so
// that BringBackStories touches only those this card hid.
void IntroductionScreen::HideStories() {
    if (!m_GuiModule) return;
    for (const auto& shown : m_GuiModule->shownOverlays) {
        auto story = shown.Lock().As<BattleStoryOverlay>();
        if (!story) continue;
        story->KeepOutOfSight(true);
        m_HiddenStories.emplace_back(story);
    }
}

// The references are weak, so a story destroyed while the card stood is skipped. Clearing the list
// makes a second call do nothing.
void IntroductionScreen::BringBackStories() {
    for (const auto& hidden : m_HiddenStories)
        if (auto story = hidden.Lock()) story->KeepOutOfSight(false);
    m_HiddenStories.clear();
}

// The previous call is killed first, or showing the card twice would start the animation twice.
// The new call is kept both on its own, so Initialize can ask whether it is still active, and in
// the tween list, so ClearAnimations reaches it.
void IntroductionScreen::ArmStart() {
    m_StartCall.Kill();
    PrepareForIntroductionAnimation();
    m_AnimationStarted = false;
    m_StartOwed = true;
    m_StartCall = Engine::Tween::DelayedCall(AnimationDelay(), [this] { StartIntroductionAnimation(); }, this, true);
    m_TweenList.push_back(m_StartCall);
}

void IntroductionScreen::ShowTapToContinue() {
    if (m_TapToContinueCanvasGroup) Keep(Engine::UiTweens::Fade(*m_TapToContinueCanvasGroup, 1, kTapHintFadeSeconds));
}

// The enemy controller is asked first, and one tap ends at most one introduction. While neither
// can be finished the tap has no effect.
void IntroductionScreen::OnScreenClicked() {
    if (m_EnemyController && m_EnemyController->canBeFinished())
        m_EnemyController->FinishIntroduction();
    else if (m_NpcController && m_NpcController->canBeFinished())
        m_NpcController->FinishIntroduction();
}

// Both controllers report here, so the HUD returns the same way after an enemy and after an ally.
void IntroductionScreen::OnIntroductionFinished() {
    if (m_GuiModule && m_Hud) m_GuiModule->ShowScreen(m_Hud.As<Tarnwick::Core::GUIScreen>());
}

// Sets the values the animation starts from, with most parts moved aside or transparent. It must
// run before the delay begins, or the card would show its last pose while waiting. Input is locked
// here and opened again only by the animation's last step, so a killed animation leaves the card
// locked until it is started anew.
void IntroductionScreen::PrepareForIntroductionAnimation() {
    const bool friendly = IsFriend();
    if (m_CanvasGroup) m_CanvasGroup->SetInteractable(false);
    if (m_TitleRectTransform) SetX(*m_TitleRectTransform, -867);
    if (m_TitleBackground) m_TitleBackground->SetAlpha(0);
    if (m_NameText) {
        SetX(m_NameText->rectTransform(), 1150);
        m_NameText->transform().SetLocalScale({0.84f, 0.84f, 1});
    }
    if (m_MainBackground) {
        m_MainBackground->SetColor(KelvoColors::white().WithAlpha(friendly ? 0.3f : 0.85f));
        SetX(m_MainBackground->rectTransform(), 2000);
    }
    if (m_WhiteOverlay) {
        m_WhiteOverlay->SetColor(KelvoColors::white().WithAlpha(0));
        SetHeight(m_WhiteOverlay->rectTransform(), 225);
    }
    if (m_LinesParentRectTransform) SetHeight(*m_LinesParentRectTransform, 100);
    if (m_LinesParentCG) m_LinesParentCG->SetAlpha(0);
    if (m_DescriptionText) SetX(m_DescriptionText->rectTransform(), -1300);
    for (const auto& glow : {m_LeftGlow, m_RightGlow})
        if (glow) glow->SetAlpha(0);
    // Full size here, so the name is visible as it slides in; the animation shrinks this parent
    // later for the second pop.
    if (m_NameParentRectTransform) m_NameParentRectTransform->transform().SetLocalScale({1, 1, 1});
    if (m_FootBackground) {
        SetX(m_FootBackground->rectTransform(), 960);
        m_FootBackground->SetAlpha(0);
    }
    if (m_TapToContinueCanvasGroup) m_TapToContinueCanvasGroup->SetAlpha(0);
    if (m_TapToContinueText) m_TapToContinueText->SetAlpha(0);
    if (m_TapToContinuePart) m_TapToContinuePart->transform().SetLocalScale({0.0001f, 0.0001f, 1});
}

// SetUpdate(true) puts the tween on the unscaled clock, without which it would stand still with
// the paused game. Tweens made elsewhere in this class should pass through here, or
// ClearAnimations will not find them.
void IntroductionScreen::Keep(Engine::Tween tween, float delay) {
    tween.SetUpdate(true);
    if (delay > 0) tween.SetDelay(delay);
    m_TweenList.push_back(std::move(tween));
}

void IntroductionScreen::At(float delay, std::function<void()> action) {
    m_TweenList.push_back(Engine::Tween::DelayedCall(delay, std::move(action), this, true));
}

// Finished tweens also stay in the list until this runs. Killed steps are not replayed, so what
// they would have set stays undone.
void IntroductionScreen::ClearAnimations() {
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

// All delays below count from this moment, and the tweens overlap rather than wait for one
// another. The start is marked as done at the top, so a later Initialize does not arm it a second
// time.
void IntroductionScreen::StartIntroductionAnimation() {
    ClearAnimations();
    m_StartOwed = false;
    m_AnimationStarted = true;
    if (m_SoundsManager && m_IntroductionSound) m_SoundsManager->PlayMenuSoundOnce(m_IntroductionSound);
    const bool friendly = IsFriend();
    const float a = friendly ? 0.75f : 0.55f;
    const Engine::Color bandFlicker = friendly ? KelvoColors::azure() : KelvoColors::black128();
    const Engine::Color white = KelvoColors::white();

    // The band arrives at frame 16, while its flicker has already begun at frame 12, so the first
    // flash falls on the moving band.
    if (m_MainBackground) {
        Keep(Engine::UiTweens::AnchoredX(m_MainBackground->rectTransform(), 0, 16 * F));
        DoImageFlicker(m_MainBackground, friendly ? KelvoColors::black128() : KelvoColors::red(), white, 12 * F);
    }
    if (m_LinesParentCG) m_LinesParentCG->SetAlpha(1);
    if (m_LinesParentRectTransform) Keep(Height(*m_LinesParentRectTransform, 200, 48 * F).SetEase(m_LinesParentCurve));
    // The slide covers frames 12 to 24 and overshoots a little through OutBack; the growth from
    // 0.84 to 1 follows from frame 24 to 74, which is after taps are accepted.
    if (m_NameText) {
        Keep(Engine::UiTweens::AnchoredX(m_NameText->rectTransform(), 0, 12 * F).SetEase(Engine::Ease::OutBack),
             12 * F);
        Keep(Engine::UiTweens::ScaleTo(m_NameText->transform(), {1, 1, 1}, 50 * F), 24 * F);
    }
    for (const auto& glow : {m_LeftGlow, m_RightGlow})
        if (glow) Keep(Engine::UiTweens::Fade(*glow, 0.7f, 12 * F), 16 * F);
    if (m_TitleBackground) {
        Keep(Engine::UiTweens::Fade(*m_TitleBackground, a, 28 * F).SetEase(Engine::Ease::OutBack), 20 * F);
        DoImageFlicker(m_TitleBackground, bandFlicker, white, 24 * F);
    }
    if (m_TitleRectTransform)
        Keep(Engine::UiTweens::AnchoredX(*m_TitleRectTransform, -339, 10 * F).SetEase(Engine::Ease::OutBack), 20 * F);
    if (m_WhiteOverlay) {
        Engine::Ref<Engine::Image> overlay = m_WhiteOverlay;
        // Both tweens are made inside the call, at frame 24, so that the fade starts from the 0.55
        // set just before it. They end together at frame 44.
        At(24 * F, [this, overlay] {
            overlay->SetAlpha(0.55f);
            Keep(Height(overlay->rectTransform(), 520, 20 * F).SetEase(Engine::Ease::InCubic));
            Keep(Engine::UiTweens::Fade(*overlay, 0, 20 * F).SetEase(Engine::Ease::InCubic));
            if (m_ParticlesFlow) m_ParticlesFlow->gameObject().SetActive(true);
        });
    }
    if (m_FootBackground) {
        Keep(Engine::UiTweens::Fade(*m_FootBackground, a, 28 * F).SetEase(Engine::Ease::OutBack), 24 * F);
        Keep(Engine::UiTweens::AnchoredX(m_FootBackground->rectTransform(), 515, 12 * F).SetEase(Engine::Ease::OutBack),
             24 * F);
        DoImageFlicker(m_FootBackground, bandFlicker, white, 30 * F);
    }
    if (m_NameParentRectTransform) {
        Engine::Ref<Engine::RectTransform> parent = m_NameParentRectTransform;
        // The parent drops to almost nothing at frame 39, one frame before its growth begins at
        // frame 40. Without this step it would already be at full size and the pop would not be
        // seen.
        At(39 * F, [parent] { parent->transform().SetLocalScale({0.0001f, 0.0001f, 1}); });
        Keep(Engine::UiTweens::ScaleTo(parent->transform(), {1, 1, 1}, 16 * F).SetEase(m_NameParentCurve), 40 * F);
    }
    // The hint's three parts are done by frame 50: the group at 46, its scale at 45 and the text,
    // which starts at 45, at 50.
    if (m_TapToContinueCanvasGroup) Keep(Engine::UiTweens::Fade(*m_TapToContinueCanvasGroup, 1, 6 * F), 40 * F);
    if (m_TapToContinuePart)
        Keep(Engine::UiTweens::ScaleTo(m_TapToContinuePart->transform(), {1, 1, 1}, 5 * F), 40 * F);
    if (m_TapToContinueText) Keep(Engine::UiTweens::Fade(*m_TapToContinueText, 1, 5 * F), 45 * F);
    if (m_CanvasGroup) {
        Engine::Ref<Engine::CanvasGroup> group = m_CanvasGroup;
        // Taps count from here, 50 / 60 = 0.83 s into the animation. With the shortest delay of
        // 0.25 s that is about 1.08 s after the card was armed.
        At(50 * F, [group] { group->SetInteractable(true); });
    }
}

// Switches between the two colours in five hard steps without blending. Steps 0, 2 and 4 use
// color1, so the image ends on color1 and not on color2.
void IntroductionScreen::DoImageFlicker(const Engine::Ref<Engine::Image>& image, Engine::Color color1,
                                        Engine::Color color2, float extraDelay) {
    if (!image) return;
    for (int i = 0; i < 5; ++i) {
        // The steps fall at 0, 4, 8, 12 and 18 frames after the extra delay, so the last pause is
        // longer. With an extra delay of 12 frames they land on frames 12, 16, 20, 24 and 30.
        const float at = extraDelay + (i < 4 ? static_cast<float>(i) * 4 * F : 18 * F);
        const Engine::Color color = i % 2 == 0 ? color1 : color2;
        At(at, [image, color] { KeepAlpha(*image, color); });
    }
}

}  // namespace Kelvo
