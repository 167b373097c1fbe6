#pragma once
#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "game/menu/tutorial/stories/MenuStoryManager.h"

namespace Kelvo {

class HeroBigTextureManager;

/// Tells a menu story one line at a time: two heroes' big pictures, the speaker's larger and brighter, and the
/// line in a bubble that turns towards the speaker. A tap or the back key goes on; after the last line it closes.
class MenuStoryOverlay : public Tarnwick::Core::GUIOverlay {
public:
    using State = MenuStoryState;
    using Line = MenuStoryManager::MenuStoryLine;

    /// Where one side's picture stands in a state.
    struct SideSettings {
        float anchor = 0;
        Engine::Vector2 position;
        float scale = 1;
        Engine::Color color;
    };
    struct StateSettings {
        SideSettings left;
        SideSettings right;
        float bubbleRotation = 0;
    };

    static void Describe(Engine::Type<MenuStoryOverlay>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager);

    void ShowOverlay(std::vector<Line> lines);
    static StateSettings SettingsOf(State state);
    /// Moves a picture to another horizontal anchor without moving it on the screen.
    static void ReAnchor(Engine::RectTransform& picture, float anchor);

    int index() const { return m_Index; }
    const Engine::Ref<Engine::RawImage>& leftHero() const { return m_LeftHero; }
    const Engine::Ref<Engine::RawImage>& rightHero() const { return m_RightHero; }
    const Engine::Ref<Engine::Image>& quoteBackground() const { return m_QuoteBackground; }
    const Engine::Ref<Engine::CanvasGroup>& quoteGroup() const { return m_QuoteCanvasGroup; }
    const Engine::Ref<Engine::Text>& quoteText() const { return m_QuoteText; }
    const Engine::Ref<Engine::Text>& tapToContinue() const { return m_TapToContinue; }

protected:
    void Show() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// One side of the stage: its picture, its name and the load of its picture.
    struct Side {
        Engine::Ref<Engine::RawImage> image;
        Engine::Ref<Engine::Text> name;
        Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> loaded;
        std::optional<Engine::CancellationSource> load;
    };

    void Advance();
    void AnimateTo(const Line& line);
    void SetAtOnce(const Line& line);
    void AnimateSide(Side& side, const Engine::Ref<Hero>& hero, const SideSettings& settings);
    void SetSide(Side& side, const Engine::Ref<Hero>& hero, const SideSettings& settings);
    void LoadPicture(Side& side, const Engine::Ref<Hero>& hero, bool evenIfLoaded);
    void UnloadPicture(Side& side);
    void NameSide(Side& side, const Engine::Ref<Hero>& hero, float alpha);
    void AnimateQuote(const std::string& quote, float rotation);
    void SetQuote(const std::string& quote, float rotation);
    void TurnBubble(float rotation);
    void ReleaseAll();
    float Seconds(float frames) const { return static_cast<float>(m_Frames) * frames * m_Frame; }

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::RawImage> m_LeftHero;
    Engine::Ref<Engine::RawImage> m_RightHero;
    Engine::Ref<Engine::Text> m_LeftHeroName;
    Engine::Ref<Engine::Text> m_RightHeroName;
    Engine::Ref<Engine::CanvasGroup> m_QuoteCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_QuoteRectTransform;
    Engine::Ref<Engine::Image> m_QuoteBackground;
    Engine::Ref<Engine::Text> m_QuoteText;
    Engine::Ref<Engine::Text> m_TapToContinue;
    Engine::AnimationCurve m_AnimationCurve = Engine::AnimationCurve::UnitEaseInOut();
    int32_t m_Frames = 20;
    static constexpr float m_Frame = 0.016666668f;

    Engine::Ref<HeroBigTextureManager> m_HeroBigTextureManager;
    std::vector<Line> m_Lines;
    int m_Index = 0;
    bool m_AfterShowEnd = false;
    Side m_Left;
    Side m_Right;
    Engine::RealTimeTweens m_Tweens;
};

}  // namespace Kelvo
