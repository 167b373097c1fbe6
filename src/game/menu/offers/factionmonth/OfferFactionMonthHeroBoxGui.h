#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/core/assets/MenuTexturesLoader.h"

namespace Engine {
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Kelvo {

class IItem;

/// One box of the faction month pack: the hero's weapon or ability, its name and picture over a glow in the hero's
/// colour.
class OfferFactionMonthHeroBoxGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferFactionMonthHeroBoxGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader) {
        m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    }

    void Initialize(const IItem& item, Engine::Color heroColor);
    /// Gives the picture back.
    void BeforeHide();

private:
    using LoadedTexture = Tarnwick::Core::MenuTexturesLoader::LoadedTexture;

    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Text> m_ItemName;
    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::Image> m_PassiveSkillImage;
    Engine::Vector2 m_MaxSize{180, 180};
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<LoadedTexture> m_LoadedTexture = Engine::New<LoadedTexture>();
};

}  // namespace Kelvo
