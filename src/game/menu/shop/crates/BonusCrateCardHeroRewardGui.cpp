/*
 * Fills a bonus card from crate data and, when there are several candidate heroes, cycles through
 * them with two stacked cards. The resting card shows the current hero while the animation card
 * fades in with the next; when the swap ends, the resting card takes over that hero and the
 * animation card is hidden again. Each Switch schedules its own FinishSwitch and the following
 * Switch, so the cycle keeps itself going until its tweens are killed. m_HeroesIndex ties the
 * shown hero to the one a tap opens. BeforeHide ends the cycle and detaches the click handler, and
 * Initialize sets both up again.
 */
#include "game/menu/shop/crates/BonusCrateCardHeroRewardGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/crates/CrateData.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/rewards/RewardDetails.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(BonusCrateCardHeroRewardGui);

namespace {
// Lets tween lengths be written as frame counts at 60 per second: 24 * kFrame is 0.4 s.
constexpr float kFrame = 1.f / 60.f;
const Engine::Vector3 kOne{1, 1, 1};
}  // namespace

void BonusCrateCardHeroRewardGui::Describe(Engine::Type<BonusCrateCardHeroRewardGui>& type) {
    using G = BonusCrateCardHeroRewardGui;
    type.Name("Kelvo::BonusCrateCardHeroRewardGui")
        .Base<Engine::Component>()
        .Field("m_Button", &G::m_Button)
        .Field("m_TopPart", &G::m_TopPart)
        .Field("m_AnimationCardCanvasGroup", &G::m_AnimationCardCanvasGroup)
        .Field("m_AnimationCardHeroSmallCard", &G::m_AnimationCardHeroSmallCard)
        .Field("m_CardCanvasGroup", &G::m_CardCanvasGroup)
        .Field("m_CardHeroSmallCard", &G::m_CardHeroSmallCard)
        .Field("m_QuestionMark", &G::m_QuestionMark)
        .Field("m_Amount", &G::m_Amount)
        .Field("m_QuestionScaleCurve", &G::m_QuestionScaleCurve);
}

void BonusCrateCardHeroRewardGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                            Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Menu = std::move(menu.value);
}

void BonusCrateCardHeroRewardGui::OnEnable() {
    if (m_QuestionMark) m_QuestionMark->SetText("?");
}

// May be called again while a cycle is running. The tweens are killed and m_IsAnimating is cleared
// first, because StartCycling returns early while that flag is set and the card would otherwise
// stay on its first hero.
void BonusCrateCardHeroRewardGui::Initialize(const CrateData& data, bool showTopLabel) {
    KillTweens();
    m_IsAnimating = false;
    SetRestingLook();
    m_HasTop = showTopLabel;
    if (m_TopPart) m_TopPart->gameObject().SetActive(showTopLabel);
    m_Heroes = data.bonusRewardHeroes();
    m_HeroesIndex = 0;
    // With no candidates the small card is initialized with null, and OnClicked ignores taps.
    if (m_CardHeroSmallCard) m_CardHeroSmallCard->Initialize(m_Heroes.empty() ? nullptr : m_Heroes.front().get());
    // A single hero has nothing to swap to, so no timer is started.
    if (m_Heroes.size() > 1) StartCycling();
    const auto& bonus = data.serverDataForBonus();
    if (m_Amount) m_Amount->SetText(Tarnwick::Core::NumberFormatting::Format(bonus ? bonus->bonusAmount : 0));
    // The flag keeps repeated calls from adding the handler twice, which would open the details
    // twice for one tap.
    if (m_Button && !m_ButtonInitialized) {
        m_Button->onClick.Add(this, &BonusCrateCardHeroRewardGui::OnClicked);
        m_ButtonInitialized = true;
    }
}

// Undoes whatever a half-finished switch left behind: scales, fades, question mark colour and the
// disabled button.
void BonusCrateCardHeroRewardGui::SetRestingLook() {
    if (m_TopPart) m_TopPart->transform().SetLocalScale(kOne);
    if (m_CardCanvasGroup) m_CardCanvasGroup->SetAlpha(1);
    if (m_AnimationCardCanvasGroup) m_AnimationCardCanvasGroup->SetAlpha(0);
    if (m_QuestionMark) {
        m_QuestionMark->transform().SetLocalScale(kOne);
        m_QuestionMark->SetColor(KelvoColors::white());
    }
    if (m_Button) m_Button->SetInteractable(true);
}

void BonusCrateCardHeroRewardGui::StartCycling() {
    if (m_IsAnimating) return;
    m_IsAnimating = true;
    m_TweenList.push_back(Engine::Tween::DelayedCall(kSwitchEvery, [this] { Switch(); }, this));
}

// Killing the tweens also empties m_TweenList, so the list holds just one switch's tweens however
// long the cycle runs.
void BonusCrateCardHeroRewardGui::Switch() {
    KillTweens();
    if (!m_IsAnimating || m_Heroes.empty()) return;
    // Wraps round at the end: with three heroes the index goes 0, 1, 2, 0. It moves on at the
    // start of the swap, while the resting card still shows the previous hero.
    m_HeroesIndex = (m_HeroesIndex + 1) % static_cast<int32_t>(m_Heroes.size());
    if (m_AnimationCardCanvasGroup) m_AnimationCardCanvasGroup->SetAlpha(0);
    if (m_AnimationCardHeroSmallCard) m_AnimationCardHeroSmallCard->Initialize(m_Heroes[m_HeroesIndex].get());
    // Taps are blocked during the swap, since the index already names the incoming hero while the
    // outgoing one is still visible. FinishSwitch allows them again.
    if (m_Button) m_Button->SetInteractable(false);
    if (m_HasTop && m_TopPart) {
        m_TopPart->transform().SetLocalScale(kOne);
        // Two yoyo loops go out and back, so the part returns to its resting scale by itself.
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_TopPart->transform(), {1.09f, 1, 1}, 13 * kFrame)
                                  .SetDelay(0.15f)
                                  .SetLoops(2, Engine::LoopType::Yoyo));
    }
    if (m_CardCanvasGroup) m_TweenList.push_back(Engine::UiTweens::Fade(*m_CardCanvasGroup, 0, 24 * kFrame));
    if (m_AnimationCardCanvasGroup)
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_AnimationCardCanvasGroup, 1, 24 * kFrame));
    if (m_QuestionMark) {
        m_QuestionMark->transform().SetLocalScale(kOne);
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_QuestionMark->transform(), {1.41f, 1.41f, 1}, 26 * kFrame)
                                  .SetEase(m_QuestionScaleCurve));
        m_QuestionMark->SetColor(KelvoColors::white());
        m_TweenList.push_back(Engine::UiTweens::ColorTo(*m_QuestionMark, KelvoColors::greenQuestion(), 13 * kFrame)
                                  .SetLoops(2, Engine::LoopType::Yoyo));
    }
    // The swap is closed at 0.6 s, after the 0.4 s cross-fade has ended, and the next one begins
    // at 1.5 s. That leaves about 0.9 s in which the card rests and can be tapped.
    m_TweenList.push_back(Engine::Tween::DelayedCall(kSwapDone, [this] { FinishSwitch(); }, this));
    m_TweenList.push_back(Engine::Tween::DelayedCall(kSwitchEvery, [this] { Switch(); }, this));
}

// The resting card is given the new hero before it becomes opaque again and the animation card is
// hidden. Both then show the same hero, so the exchange isn't visible.
void BonusCrateCardHeroRewardGui::FinishSwitch() {
    if (!m_IsAnimating) return;
    if (m_Button) m_Button->SetInteractable(true);
    if (m_CardHeroSmallCard) m_CardHeroSmallCard->Initialize(m_Heroes[m_HeroesIndex].get());
    if (m_CardCanvasGroup) m_CardCanvasGroup->SetAlpha(1);
    if (m_AnimationCardCanvasGroup) m_AnimationCardCanvasGroup->SetAlpha(0);
}

// A card that isn't cycling returns early and keeps its look, so a single-hero card stays visible.
// For a cycling card the zero alpha must come after SetRestingLook, which sets it to 1.
void BonusCrateCardHeroRewardGui::StopCycling() {
    if (!m_IsAnimating) return;
    KillTweens();
    m_IsAnimating = false;
    SetRestingLook();
    // A stopped card shows nobody until it is filled again.
    if (m_CardCanvasGroup) m_CardCanvasGroup->SetAlpha(0);
}

void BonusCrateCardHeroRewardGui::BeforeHide() {
    StopCycling();
    // Removing the handler and clearing the flag together lets the next Initialize attach it
    // again.
    if (m_Button && m_ButtonInitialized) m_Button->onClick.Remove(this, &BonusCrateCardHeroRewardGui::OnClicked);
    m_ButtonInitialized = false;
}

void BonusCrateCardHeroRewardGui::KillTweens() {
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

void BonusCrateCardHeroRewardGui::OnClicked() {
    if (m_Heroes.empty() || !m_DialogCache) return;
    OpenHeroFullDetail(RewardDetails::Of(m_DialogCache, m_GuiModule, m_Menu), m_Heroes[m_HeroesIndex]).Forget();
}

}  // namespace Kelvo
