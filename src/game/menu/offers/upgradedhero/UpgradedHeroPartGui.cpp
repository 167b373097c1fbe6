/*
 * Presents one side of the pack: the hero's look, level, no-ads banner and buy button, plus a slow
 * breathing of the hero. Initialize fills the side and does not touch the animation. For that,
 * PrepareAnimations sets the low scale, StartAnimations begins the loop from there, and BeforeHide
 * has to end it.
 */
#include "game/menu/offers/upgradedhero/UpgradedHeroPartGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/offers/upgradedhero/OfferUpgradedHeroButtonGui.h"
#include "game/menu/widgets/LoadingEnergyBallGui.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(UpgradedHeroPartGui);

void UpgradedHeroPartGui::Describe(Engine::Type<UpgradedHeroPartGui>& type) {
    using G = UpgradedHeroPartGui;
    type.Name("Kelvo::UpgradedHeroPartGui")
        .Base<Engine::Component>()
        .Field("m_Level", &G::m_Level)
        .Field("m_HeroLook", &G::m_HeroLook)
        .Field("m_HeroRectTransform", &G::m_HeroRectTransform)
        .Field("m_NoAdsBanner", &G::m_NoAdsBanner)
        .Field("m_OfferUpgradedHeroButtonGui", &G::m_OfferUpgradedHeroButtonGui);
}

void UpgradedHeroPartGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

// Without a hero the side is left as it was. The level serves both the label and the button's
// header, so the two agree.
void UpgradedHeroPartGui::Initialize(const Offers::StoreOffer& offer, int offerIndex, Engine::Ref<Hero> hero,
                                     int32_t level, bool isValueLook, bool showNoAds) {
    if (!hero) return;
    if (m_Level && m_Localization) m_Level->SetText(m_Localization->LocalizeFormat("ID_LevelX", {level}));
    if (m_NoAdsBanner) m_NoAdsBanner->SetActive(showNoAds);
    // The button reads the hero by reference, so it must be set up before the reference is moved
    // into the look below.
    if (m_OfferUpgradedHeroButtonGui)
        m_OfferUpgradedHeroButtonGui->Initialize(offer, offerIndex, *hero, level, isValueLook);
    // The look tints its rays and sparkles with the hero's element and grows the picture in once it arrives.
    if (m_HeroLook) m_HeroLook->Initialize(std::move(hero));
}

// An earlier tween is stopped first, as it would go on writing the scale and undo the low value
// set here.
void UpgradedHeroPartGui::PrepareAnimations() {
    StopTween();
    if (m_HeroRectTransform) m_HeroRectTransform->transform().SetLocalScale({kBreatheLow, kBreatheLow, 1});
}

void UpgradedHeroPartGui::StartAnimations() {
    if (!m_HeroRectTransform) return;
    // The lambdas hold this local copy, so the tween keeps its own reference to the transform and
    // does not go through the member.
    auto rect = m_HeroRectTransform;
    // The scale runs from its current value, kBreatheLow after PrepareAnimations, to kBreatheHigh
    // in 1.9 seconds and back again, 3.8 seconds for a full breath. A loop count of -1 never
    // finishes by itself, so StopTween has to end it.
    m_Breathe = Engine::Tween::To(
                    this, [rect] { return rect->transform().localScale(); },
                    [rect](Engine::Vector3 s) { rect->transform().SetLocalScale(s); },
                    Engine::Vector3(kBreatheHigh, kBreatheHigh, 1), 1.9f)
                    .SetEase(Engine::Ease::OutSine)
                    .SetLoops(-1, Engine::LoopType::Yoyo);
}

// Clearing the handle after Kill lets PrepareAnimations and BeforeHide both call this, in either
// order or with no tween running.
void UpgradedHeroPartGui::StopTween() {
    if (m_Breathe) m_Breathe.Kill();
    m_Breathe = {};
}

void UpgradedHeroPartGui::BeforeHide() {
    if (m_HeroLook) m_HeroLook->BeforeHide();
    StopTween();
}

// Null without a button part or when that part has no look, so the dialog tests it before adding
// or removing its click handlers.
Engine::Ref<Engine::Button> UpgradedHeroPartGui::button() const {
    return m_OfferUpgradedHeroButtonGui ? m_OfferUpgradedHeroButtonGui->button() : Engine::Ref<Engine::Button>();
}

}  // namespace Kelvo
