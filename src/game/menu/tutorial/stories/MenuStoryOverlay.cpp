/*
 * Tells a story line by line, with a hero picture on each side and a quote bubble between taps.
 * ShowOverlay stores the lines, Show resets the stage to an empty line, and Update starts the
 * first line once the opening is no longer busy. Each tap or back press then goes through Advance,
 * which animates to the next line or hides the overlay after the last. SettingsOf gives the
 * placing for each state, and both the animated and the immediate paths use it. Kept tweens are
 * killed before every change of line, and OnDisable drops the lines and pictures.
 */
#include "game/menu/tutorial/stories/MenuStoryOverlay.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(MenuStoryOverlay);

namespace {

// These lengths become durations only through Seconds(). The colour change is shorter than the
// move, so a picture reaches its tint before its place.
constexpr float kColorFrames = 0.66f;
constexpr float kMoveFrames = 1.0f;
constexpr float kQuoteFrames = 0.5f;
// Vertical offset the bubble sinks to while fading out; it rises back to 0 with the next quote.
constexpr float kQuoteDrop = -20;

Engine::Vector3 Scale(float scale) { return {scale, scale, 1}; }

// The lambdas hold a raw pointer, so the rectangle must outlive the tween. Callers keep the result
// in m_Tweens, which ReleaseAll kills when the overlay is disabled.
Engine::Tween MoveTo(Engine::RectTransform& rect, Engine::Vector2 position, float seconds) {
    Engine::RectTransform* moved = &rect;
    return Engine::Tween::To(
        moved, [moved] { return moved->anchoredPosition(); },
        [moved](Engine::Vector2 value) { moved->SetAnchoredPosition(value); }, position, seconds);
}

}  // namespace

void MenuStoryOverlay::Describe(Engine::Type<MenuStoryOverlay>& type) {
    type.Name("Kelvo::MenuStoryOverlay")
        .Base<Tarnwick::Core::GUIOverlay>()
        .Field("m_Button", &MenuStoryOverlay::m_Button)
        .Field("m_LeftHero", &MenuStoryOverlay::m_LeftHero)
        .Field("m_RightHero", &MenuStoryOverlay::m_RightHero)
        .Field("m_LeftHeroName", &MenuStoryOverlay::m_LeftHeroName)
        .Field("m_RightHeroName", &MenuStoryOverlay::m_RightHeroName)
        .Field("m_QuoteCanvasGroup", &MenuStoryOverlay::m_QuoteCanvasGroup)
        .Field("m_QuoteRectTransform", &MenuStoryOverlay::m_QuoteRectTransform)
        .Field("m_QuoteBackground", &MenuStoryOverlay::m_QuoteBackground)
        .Field("m_QuoteText", &MenuStoryOverlay::m_QuoteText)
        .Field("m_TapToContinue", &MenuStoryOverlay::m_TapToContinue)
        .Field("m_AnimationCurve", &MenuStoryOverlay::m_AnimationCurve)
        .Field("m_Frames", &MenuStoryOverlay::m_Frames);
}

void MenuStoryOverlay::Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager) {
    m_HeroBigTextureManager = std::move(heroBigTextureManager.value);
}

// Each side is given as anchor, position, scale and colour, followed by the bubble's rotation. The
// speaker is larger (1.9 against 1.6) and fully white; the rotation is 0 when the left hero speaks
// and 180 when the right one does. In LeftTalkingAndRight, for example, the left picture stands
// 320 in from the left edge and the right one rests at its own edge.
MenuStoryOverlay::StateSettings MenuStoryOverlay::SettingsOf(State state) {
    const Engine::Color hidden = KelvoColors::transparent();
    const Engine::Color listening = KelvoColors::white100();
    const Engine::Color speaking{1, 1, 1, 1};
    // Used for None: both pictures wait 1200 units beyond their own edge and transparent, so the
    // first line slides them in.
    const SideSettings leftOut{0, {-1200, 120}, 1.6f, hidden};
    const SideSettings rightOut{1, {1200, 120}, 1.6f, hidden};
    switch (state) {
        case State::LeftTalkingAndRight:
            return {{0, {320, 100}, 1.9f, speaking}, {1, {0, 120}, 1.6f, listening}, 0};
        case State::LeftAndRightTalking:
            return {{0, {0, 120}, 1.6f, listening}, {1, {-320, 100}, 1.9f, speaking}, 180};
        case State::MiddleLeft:
            return {{0.5f, {0, 100}, 1.9f, speaking}, {1, {0, 120}, 1.6f, hidden}, 0};
        case State::MiddleRight:
            return {{0, {0, 120}, 1.6f, hidden}, {0.5f, {0, 100}, 1.9f, speaking}, 180};
        case State::None:
            break;
    }
    return {leftOut, rightOut, 0};
}

// Moves the horizontal anchor without moving the picture, by putting the difference into its
// position. With a parent 1000 wide, going from anchor 0 to 0.5 at x = 320 gives 320 + 1000 * (0 -
// 0.5) = -180, and 500 - 180 is still 320 from the left.
void MenuStoryOverlay::ReAnchor(Engine::RectTransform& picture, float anchor) {
    const float old = picture.anchorMin().x;
    if (std::abs(old - anchor) < 1e-5f) return;
    const Engine::RectTransform* parent = picture.parentRect();
    const float width = parent ? parent->rect().width : static_cast<float>(Engine::Screen::width());
    picture.SetAnchorMin({anchor, picture.anchorMin().y});
    picture.SetAnchorMax({anchor, picture.anchorMax().y});
    const Engine::Vector2 position = picture.anchoredPosition();
    picture.SetAnchoredPosition({position.x + width * (old - anchor), position.y});
}

// Each side gets its own LoadedTexture, so loading or unloading one leaves the other's picture
// alone.
void MenuStoryOverlay::FirstInitialize() {
    m_Left = {m_LeftHero, m_LeftHeroName, Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>(), {}};
    m_Right = {m_RightHero, m_RightHeroName, Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>(), {}};
    if (m_Button) m_Button->onClick.Add(this, &MenuStoryOverlay::Advance);
}

void MenuStoryOverlay::ShowOverlay(std::vector<Line> lines) {
    // Lines and index are set before the overlay is requested, because Update reads them as soon
    // as the opening ends.
    m_Lines = std::move(lines);
    m_Index = 0;
    m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void MenuStoryOverlay::Show() {
    GUIOverlay::Show();
    m_AfterShowEnd = false;
    // A default line has state None, no heroes and no quote, so leftovers of an earlier story are
    // cleared before the first line animates in.
    SetAtOnce(Line{});
}

void MenuStoryOverlay::Update() {
    // Runs once per showing: m_AfterShowEnd is reset in Show and set here on the first frame that
    // is not busy.
    if (!m_AfterShowEnd && !isBusy()) {
        m_AfterShowEnd = true;
        if (m_Index >= 0 && m_Index < static_cast<int>(m_Lines.size()))
            AnimateTo(m_Lines[m_Index]);
        else
            // A story without a line has nothing to tell.
            m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
    }
    const auto* parent = transform().parent();
    // Acts only when this overlay is not its parent's last child, so the sibling order is left
    // alone on other frames.
    if (parent && parent->childCount() > 0 && &parent->GetChild(parent->childCount() - 1) != &transform())
        SetAsCorrectSibling();
}

// Back does the same as a tap, so it steps through the story and closes it only after the last
// line.
void MenuStoryOverlay::OnBack() {
    Engine::Log::Info("Android back button clicked");
    Advance();
}

// With two lines, a tap on the first moves the index from 0 to 1 and animates the second; the next
// makes it 2, which is past the end, and hides the overlay.
void MenuStoryOverlay::Advance() {
    if (m_Index < 0) return;
    ++m_Index;
    if (m_Index < static_cast<int>(m_Lines.size()))
        AnimateTo(m_Lines[m_Index]);
    else
        m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void MenuStoryOverlay::AnimateTo(const Line& line) {
    // A tap may come in the middle of an animation. The old tweens must stop first, or they would
    // go on writing the same colours, positions and scales as the new ones.
    m_Tweens.KillAll();
    const std::string quote =
        line.quoteId.empty() || !localization ? std::string() : localization->Localize(line.quoteId);
    const StateSettings settings = SettingsOf(line.state);
    AnimateSide(m_Left, line.left, settings.left);
    AnimateSide(m_Right, line.right, settings.right);
    AnimateQuote(quote, settings.bubbleRotation);
}

void MenuStoryOverlay::AnimateSide(Side& side, const Engine::Ref<Hero>& hero, const SideSettings& settings) {
    // False keeps a picture that is already loaded, so a hero who stays for several lines is not
    // loaded again each time.
    LoadPicture(side, hero, false);
    // The name changes at once, unlike the picture, and takes the target alpha, so a hidden side
    // hides its name too.
    NameSide(side, hero, settings.color.a);
    if (!side.image) return;
    Engine::RectTransform& rect = *Engine::RectTransform::Of(side.image->gameObject());
    m_Tweens.Keep(Engine::UiTweens::ColorTo(*side.image, settings.color, Seconds(kColorFrames)));
    // Must come before the move starts: the tween then begins from the converted position and the
    // picture does not jump when its anchor changes.
    ReAnchor(rect, settings.anchor);
    m_Tweens.Keep(MoveTo(rect, settings.position, Seconds(kMoveFrames)));
    m_Tweens.Keep(Engine::UiTweens::ScaleTo(rect.transform(), Scale(settings.scale), Seconds(kMoveFrames)));
}

// Reaches the same end state as AnimateTo but without tweens, for use before anything is on view.
void MenuStoryOverlay::SetAtOnce(const Line& line) {
    m_Tweens.KillAll();
    const std::string quote =
        line.quoteId.empty() || !localization ? std::string() : localization->Localize(line.quoteId);
    const StateSettings settings = SettingsOf(line.state);
    SetSide(m_Left, line.left, settings.left);
    SetSide(m_Right, line.right, settings.right);
    SetQuote(quote, settings.bubbleRotation);
}

void MenuStoryOverlay::SetSide(Side& side, const Engine::Ref<Hero>& hero, const SideSettings& settings) {
    // True asks for the picture even if it counts as loaded, since a fresh showing should not rely
    // on what the last one left.
    LoadPicture(side, hero, true);
    NameSide(side, hero, settings.color.a);
    if (!side.image) return;
    Engine::RectTransform& rect = *Engine::RectTransform::Of(side.image->gameObject());
    side.image->SetColor(settings.color);
    ReAnchor(rect, settings.anchor);
    rect.SetAnchoredPosition(settings.position);
    rect.transform().SetLocalScale(Scale(settings.scale));
}

void MenuStoryOverlay::LoadPicture(Side& side, const Engine::Ref<Hero>& hero, bool evenIfLoaded) {
    if (!hero) {
        UnloadPicture(side);
        return;
    }
    if (!side.image || !m_HeroBigTextureManager) return;
    if (!evenIfLoaded && HeroBigTextureManager::IsLoaded(*hero, *side.loaded)) return;
    // Cancels the side's previous load before a new token is made, so a slow earlier hero is told
    // to stop before the next one is requested.
    if (side.load) side.load->Cancel();
    side.load.emplace();
    m_HeroBigTextureManager->SetUpHeroTexture(hero, side.image, {}, side.loaded, side.load->Token());
}

void MenuStoryOverlay::UnloadPicture(Side& side) {
    if (side.load) side.load->Cancel();
    // Leaves no load behind, so the next LoadPicture has nothing old to cancel.
    side.load.reset();
    if (side.image && m_HeroBigTextureManager) m_HeroBigTextureManager->UnloadTexture(side.image, {}, side.loaded);
}

void MenuStoryOverlay::NameSide(Side& side, const Engine::Ref<Hero>& hero, float alpha) {
    if (!side.name) return;
    side.name->SetText(hero ? hero->name() : std::string());
    side.name->SetAlpha(alpha);
}

// Works in two stages: the old quote sinks and fades out, and only when that fade completes are
// the text and rotation swapped and the bubble raised again. The swap is therefore made while the
// bubble is invisible. If the rectangle or the canvas group is missing, the quote is left as it
// is.
void MenuStoryOverlay::AnimateQuote(const std::string& quote, float rotation) {
    if (!m_QuoteRectTransform || !m_QuoteCanvasGroup) return;
    // The bubble's own moves are left out of the kept tweens: the next line's fade picks up from where they are.
    Engine::UiTweens::AnchoredY(*m_QuoteRectTransform, kQuoteDrop, Seconds(kQuoteFrames)).SetUpdate(true);
    m_Tweens.Keep(
        Engine::UiTweens::Fade(*m_QuoteCanvasGroup, 0, Seconds(kQuoteFrames)).OnComplete([this, quote, rotation] {
            // A line without a quote ends here, with the bubble faded out and its old text still
            // in place but unseen.
            if (quote.empty()) return;
            if (m_QuoteText) m_QuoteText->SetText(quote);
            TurnBubble(rotation);
            Engine::UiTweens::AnchoredY(*m_QuoteRectTransform, 0, Seconds(kQuoteFrames))
                .SetEase(m_AnimationCurve)
                .SetUpdate(true);
            m_Tweens.Keep(Engine::UiTweens::Fade(*m_QuoteCanvasGroup, 1, Seconds(kQuoteFrames)));
            // SetQuote makes the prompt transparent, so it first appears together with the first
            // quote.
            if (m_TapToContinue) m_Tweens.Keep(Engine::UiTweens::Fade(*m_TapToContinue, 1, Seconds(kQuoteFrames)));
        }));
}

void MenuStoryOverlay::SetQuote(const std::string& quote, float rotation) {
    if (m_QuoteCanvasGroup) m_QuoteCanvasGroup->SetAlpha(quote.empty() ? 0 : 1);
    if (m_QuoteRectTransform)
        m_QuoteRectTransform->SetAnchoredPosition({m_QuoteRectTransform->anchoredPosition().x, 0});
    // For an empty quote the old text and rotation stay, which does not show because the alpha is
    // already 0.
    if (!quote.empty()) {
        if (m_QuoteText) m_QuoteText->SetText(quote);
        TurnBubble(rotation);
    }
    if (m_TapToContinue) m_TapToContinue->SetColor(KelvoColors::transparent());
}

// Half a turn about the vertical axis mirrors the background, so one image serves a speaker on
// either side. Only the background's own transform is turned.
void MenuStoryOverlay::TurnBubble(float rotation) {
    if (m_QuoteBackground) m_QuoteBackground->transform().SetLocalEulerAngles({0, rotation, 0});
}

void MenuStoryOverlay::OnDisable() {
    ReleaseAll();
    GUIOverlay::OnDisable();
}

// Tweens go first, so that none is still changing a picture while it is unloaded. The registered
// button callback stays, since the overlay may be shown again.
void MenuStoryOverlay::ReleaseAll() {
    m_Tweens.KillAll();
    m_Lines.clear();
    UnloadPicture(m_Left);
    UnloadPicture(m_Right);
}

void MenuStoryOverlay::OnDestroy() {
    // Pairs with the Add in FirstInitialize; the callback is bound to this object and must not
    // outlive it.
    if (m_Button) m_Button->onClick.Remove(this, &MenuStoryOverlay::Advance);
    GUIOverlay::OnDestroy();
}

}  // namespace Kelvo
