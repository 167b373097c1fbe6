#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/assets/MenuTexturesLoader.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class RawImage;
}  // namespace Engine
namespace Kelvo {

class HeroManager;

/// The two artworks behind a zone screen's page, one either side, chosen by the shown stage's position: they fade
/// out and in with the page's slide, and are given back when the screen leaves.
class ZoneScreenBackground : public Engine::Component {
public:
    static void Describe(Engine::Type<ZoneScreenBackground>& type);

    /// Both artworks at full alpha, no stage shown.
    void FirstInitialize();
    /// The artworks of the stage at `index`.
    virtual void InitializeBackground(int32_t index) = 0;
    /// No stage: both artworks hidden.
    void InitializeEmpty();
    /// Both artworks fade to `alpha` over `duration`.
    virtual void Animate(float alpha, float duration);
    /// Running fades end where they are; with `alsoInitialize` both artworks are at full alpha again.
    virtual void ResetLook(bool alsoInitialize);
    int32_t index() const { return m_Index; }

protected:
    void FadeTo(float alpha, float duration);
    void SetAlpha(float alpha);
    void KillFades();
    /// The entry of `ids` for the left (0) or right (1) side of the stage at `index`; empty when there is none.
    static std::string Pick(const std::vector<std::string>& ids, int32_t index, int32_t side);

    Engine::Ref<Engine::CanvasGroup> m_LeftGroup;
    Engine::Ref<Engine::CanvasGroup> m_RightGroup;
    Engine::Ref<Engine::RawImage> m_LeftImage;
    Engine::Ref<Engine::RawImage> m_RightImage;
    std::vector<Engine::Tween> m_TweenList;
    float m_Alpha = 1;
    int32_t m_Index = -1;
};

/// Two of the roster's heroes behind a dark-zone stage, in their big portraits, loaded for the stage shown; a
/// fade asked for while they load waits for them, to end when it would have ended.
class DarkZoneScreenBackground : public ZoneScreenBackground {
public:
    static void Describe(Engine::Type<DarkZoneScreenBackground>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader = {},
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {});

    void InitializeBackground(int32_t index) override;
    void Animate(float alpha, float duration) override;
    void ResetLook(bool alsoInitialize) override;
    bool loadingTextures() const { return m_LoadingTextures; }

private:
    Engine::Task<> Load(int32_t index);
    void Update() override;
    void OnDisable() override;

    std::vector<std::string> m_HeroIds;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<HeroManager> m_HeroManager;
    using LoadedTexture = Tarnwick::Core::MenuTexturesLoader::LoadedTexture;
    Engine::Ref<LoadedTexture> m_LeftTexture = Engine::New<LoadedTexture>();
    Engine::Ref<LoadedTexture> m_RightTexture = Engine::New<LoadedTexture>();
    int32_t m_CurrentlyLoadingIndex = -1;
    bool m_LoadingTextures = false;
    bool m_InitializeInUpdate = false;
    float m_ToTime = 0;
};

/// Two zombies behind an abyssal stage, downloaded on first use: a side shows its loading sign until its picture
/// arrives.
class AbyssalZoneScreenBackground : public ZoneScreenBackground {
public:
    static void Describe(Engine::Type<AbyssalZoneScreenBackground>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader = {});

    void InitializeBackground(int32_t index) override;

private:
    void ShowSides();
    void OnTextureReadyToShow(std::string textureId);
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<std::string> m_ZombieTextures;
    Engine::Ref<Engine::GameObject> m_LeftLoading;
    Engine::Ref<Engine::GameObject> m_RightLoading;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    std::string m_CurrentLeftTexture, m_CurrentRightTexture;
    std::string m_LoadedLeftTextureId, m_LoadedRightTextureId;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
