/*
 * Keeps two pictures behind a zone screen's page, with one shared alpha in a base class and two
 * kinds of picture source below it. InitializeBackground takes a stage index and Pick turns it
 * into an id for each side. The dark zone loads hero textures in a coroutine and holds back a fade
 * asked for meanwhile, which Update starts when loading is over. The abyssal zone requests remote
 * textures and repeats the request when the loader reports one ready. m_Alpha is the alpha aimed
 * at, not the one a running fade has reached. OnDisable lets the pictures go.
 */
#include "game/modes/zones/gui/ZoneScreenBackground.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/campaign/map/MapParts.h"

namespace Kelvo {

KELVO_REGISTER(ZoneScreenBackground);
KELVO_REGISTER(DarkZoneScreenBackground);
KELVO_REGISTER(AbyssalZoneScreenBackground);

void ZoneScreenBackground::Describe(Engine::Type<ZoneScreenBackground>& type) {
    using S = ZoneScreenBackground;
    type.Name("Kelvo::ZoneScreenBackground")
        .Base<Engine::Component>()
        .Field("m_LeftGroup", &S::m_LeftGroup)
        .Field("m_RightGroup", &S::m_RightGroup)
        .Field("m_LeftImage", &S::m_LeftImage)
        .Field("m_RightImage", &S::m_RightImage);
}

void ZoneScreenBackground::FirstInitialize() {
    m_Alpha = 1;
    SetAlpha(1);
    // No stage has index -1, so the dark zone's check for a repeated index lets the next stage
    // through, stage 0 included.
    m_Index = -1;
}

void ZoneScreenBackground::InitializeEmpty() {
    m_Index = -1;
    m_Alpha = 0;
    SetAlpha(0);
}

void ZoneScreenBackground::Animate(float alpha, float duration) {
    m_Alpha = alpha;
    FadeTo(alpha, duration);
}

void ZoneScreenBackground::ResetLook(bool alsoInitialize) {
    KillFades();
    // The wanted alpha returns to 1 in either case. Without alsoInitialize the groups themselves
    // keep the alpha at which the fades were killed.
    m_Alpha = 1;
    if (alsoInitialize) SetAlpha(1);
}

void ZoneScreenBackground::FadeTo(float alpha, float duration) {
    for (const auto& group : {m_LeftGroup, m_RightGroup})
        if (group) m_TweenList.push_back(MapParts::Fade(group, alpha, duration).SetUpdate(true));
}

void ZoneScreenBackground::SetAlpha(float alpha) {
    for (const auto& group : {m_LeftGroup, m_RightGroup})
        if (group) group->SetAlpha(alpha);
}

void ZoneScreenBackground::KillFades() {
    for (Engine::Tween& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

// The index wraps around the list, and the right side takes the entry after the left one. With 5
// ids, index 4 gives entry 4 on the left and (4 + 1) % 5 = 0 on the right; with a single id both
// sides get the same one.
std::string ZoneScreenBackground::Pick(const std::vector<std::string>& ids, int32_t index, int32_t side) {
    if (ids.empty() || index < 0) return {};
    const auto count = static_cast<int32_t>(ids.size());
    return ids[static_cast<size_t>((index + side) % count)];
}

// The dark zone's heroes.

void DarkZoneScreenBackground::Describe(Engine::Type<DarkZoneScreenBackground>& type) {
    type.Name("Kelvo::DarkZoneScreenBackground")
        .Base<ZoneScreenBackground>()
        .Field("m_HeroIds", &DarkZoneScreenBackground::m_HeroIds);
}

void DarkZoneScreenBackground::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
    Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    m_TexturesLoader = std::move(texturesLoader.value);
    m_HeroManager = std::move(heroManager.value);
}

void DarkZoneScreenBackground::InitializeBackground(int32_t index) {
    // The same stage is not loaded twice while it shows. OnDisable sets m_Index to -1, so it does
    // load again after the screen has been away.
    if (index == m_Index) return;
    Load(index).Forget();
}

Engine::Task<> DarkZoneScreenBackground::Load(int32_t index) {
    // These are set before any texture is asked for: the lambda below picks by m_Index, Animate
    // holds fades back by the flag, and the check after the waits compares the loading index.
    m_CurrentlyLoadingIndex = index;
    m_LoadingTextures = true;
    m_Index = index;
    const auto texture = [this](int32_t side) -> std::optional<Engine::AssetReference> {
        const auto hero = m_HeroManager ? m_HeroManager->GetHero(Pick(m_HeroIds, m_Index, side)) : nullptr;
        // An unknown hero or an absent manager asks for no texture on that side; the other side
        // still loads.
        if (!hero) return std::nullopt;
        return hero->textureAsset();
    };
    if (m_TexturesLoader && m_LeftImage && m_RightImage) {
        // Both load at once; the later of the two ends the wait.
        auto left = m_TexturesLoader->SetTextureTask(texture(0), m_LeftTexture, m_LeftImage);
        auto right = m_TexturesLoader->SetTextureTask(texture(1), m_RightTexture, m_RightImage);
        co_await left;
        co_await right;
    }
    // A later stage asked meanwhile: its own load ends the wait.
    if (m_CurrentlyLoadingIndex != index) co_return;
    // If stage 5 is asked for while 3 loads, the load of 3 leaves above with the flag still up,
    // and the load of 5 lowers it. The -1 from OnDisable stops a leftover load in the same way.
    m_LoadingTextures = false;
    // Hidden pictures appear at once, unless a fade is waiting. Update runs that one, and jumping
    // to full alpha here would spoil its start.
    if (m_Alpha < 1 && !m_InitializeInUpdate) {
        m_Alpha = 1;
        SetAlpha(1);
    }
}

void DarkZoneScreenBackground::Animate(float alpha, float duration) {
    m_Alpha = alpha;
    // The end is kept as a point in time, so waiting shortens the fade. A fade of 0.5 s asked for
    // at 10.0 ends at 10.5: pictures ready at 10.2 leave 0.3 s for Update, and at 10.7 the
    // remainder is cut to 0.
    m_ToTime = static_cast<float>(Engine::Time::unscaledTime()) + duration;
    // A fade asked for while the pictures load waits for them.
    if (m_LoadingTextures) {
        m_InitializeInUpdate = true;
        return;
    }
    FadeTo(alpha, duration);
}

void DarkZoneScreenBackground::Update() {
    if (m_LoadingTextures || !m_InitializeInUpdate) return;
    m_InitializeInUpdate = false;
    FadeTo(m_Alpha, std::max(0.0f, m_ToTime - static_cast<float>(Engine::Time::unscaledTime())));
}

void DarkZoneScreenBackground::ResetLook(bool alsoInitialize) {
    ZoneScreenBackground::ResetLook(alsoInitialize);
    m_ToTime = static_cast<float>(Engine::Time::unscaledTime());
    // A fade still waiting for its pictures is dropped as well; otherwise Update would start it
    // after the reset.
    m_InitializeInUpdate = false;
}

void DarkZoneScreenBackground::OnDisable() {
    // The big pictures are only held while the screen shows.
    if (m_TexturesLoader) {
        if (m_LeftImage) m_TexturesLoader->SetTexture(std::nullopt, m_LeftTexture, m_LeftImage);
        if (m_RightImage) m_TexturesLoader->SetTexture(std::nullopt, m_RightTexture, m_RightImage);
    }
    m_Index = -1;
    m_CurrentlyLoadingIndex = -1;
    m_LoadingTextures = false;
}

// The abyssal zone's zombies.

void AbyssalZoneScreenBackground::Describe(Engine::Type<AbyssalZoneScreenBackground>& type) {
    using S = AbyssalZoneScreenBackground;
    type.Name("Kelvo::AbyssalZoneScreenBackground")
        .Base<ZoneScreenBackground>()
        .Field("m_ZombieTextures", &S::m_ZombieTextures)
        .Field("m_LeftLoading", &S::m_LeftLoading)
        .Field("m_RightLoading", &S::m_RightLoading);
}

void AbyssalZoneScreenBackground::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_TexturesLoader = std::move(texturesLoader.value);
}

void AbyssalZoneScreenBackground::InitializeBackground(int32_t index) {
    // The subscription is made on demand because OnDisable removes it; the flag keeps a change of
    // stage from adding a second one.
    if (!m_ConnectedEvents && m_TexturesLoader) {
        m_TexturesLoader->TextureReadyToShow.Add(this, &AbyssalZoneScreenBackground::OnTextureReadyToShow);
        m_ConnectedEvents = true;
    }
    m_Index = index;
    // Both ids have to be in place before ShowSides, which requests them, and OnTextureReadyToShow
    // compares against them later.
    m_CurrentLeftTexture = Pick(m_ZombieTextures, index, 0);
    m_CurrentRightTexture = Pick(m_ZombieTextures, index, 1);
    ShowSides();
    if (m_Alpha < 1) {
        m_Alpha = 1;
        SetAlpha(1);
    }
}

void AbyssalZoneScreenBackground::ShowSides() {
    if (!m_TexturesLoader) return;
    if (m_LeftImage && m_LeftLoading)
        m_TexturesLoader->SetRemoteTexture(m_CurrentLeftTexture, m_LoadedLeftTextureId, *m_LeftImage, *m_LeftLoading);
    if (m_RightImage && m_RightLoading)
        m_TexturesLoader->SetRemoteTexture(m_CurrentRightTexture, m_LoadedRightTextureId, *m_RightImage,
                                           *m_RightLoading);
}

void AbyssalZoneScreenBackground::OnTextureReadyToShow(std::string textureId) {
    // News of any other picture, such as one of a stage already left, is ignored. A match requests
    // both sides again, not just the one that arrived.
    if (textureId == m_CurrentLeftTexture || textureId == m_CurrentRightTexture) ShowSides();
}

void AbyssalZoneScreenBackground::OnDisable() {
    if (m_TexturesLoader) {
        // With both ids emptied first, ShowSides requests no picture for either side, and late
        // news of the old ones no longer matches.
        m_CurrentLeftTexture.clear();
        m_CurrentRightTexture.clear();
        ShowSides();
        if (m_ConnectedEvents) m_TexturesLoader->TextureReadyToShow.RemoveAll(this);
    }
    m_ConnectedEvents = false;
    m_Index = -1;
}

void AbyssalZoneScreenBackground::OnDestroy() {
    if (m_ConnectedEvents && m_TexturesLoader) m_TexturesLoader->TextureReadyToShow.RemoveAll(this);
    m_ConnectedEvents = false;
}

}  // namespace Kelvo
