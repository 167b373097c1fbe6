#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/assets/MenuTexturesLoader.h"

namespace Engine {
class CanvasGroup;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class AssetsLoader;
}

namespace Kelvo {

class IItem;
class Sunburst;

/// One box of the hero pack dialog: the hero's weapon or ability, its name and picture over rays in the hero's
/// colour.
class OfferHeroPackBoxGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferHeroPackBoxGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader);

    /// Done when the item's picture is shown.
    Engine::Task<> InitializeAsync(const IItem& item, Engine::Color heroColor);
    /// Gives the picture back and stops the box's tweens.
    void BeforeHide();

    /// The box's first show, in frames of `frame` seconds: hidden before, popped in by `Animate`, at rest after.
    void PrepareForAnimation();
    void Animate(float frame);
    void ShowEnd();
    /// The idle pulse of the picture, 32 frames long.
    void AnimateCycle(float frame);
    void StopAnimation();

private:
    using LoadedTexture = Tarnwick::Core::MenuTexturesLoader::LoadedTexture;

    Engine::Task<> LoadItemTexture(Engine::AssetReference sprite);

    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::Text> m_ItemName;
    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::CanvasGroup> m_SunburstCanvasGroup;
    Engine::Vector2 m_MaxSize{180, 180};
    Engine::Vector2 m_SpriteSize{0, 0};
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<LoadedTexture> m_LoadedTexture = Engine::New<LoadedTexture>();
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
