#pragma once
#include <string>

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

/// A box of a hero pack's dialog that shows one of the hero's items, or its passive skill, by name and picture over
/// a glow in the hero's colour.
class OfferItemBoxGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferItemBoxGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader) {
        m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    }

    /// Gives the item's picture back.
    void BeforeHide();

protected:
    explicit OfferItemBoxGui(Engine::Vector2 maxSize) : m_MaxSize(maxSize) {}

    /// The item's name and picture, fitted to the box.
    void ShowItem(const IItem& item, Engine::Color heroColor);
    /// The passive skill's name and its picture in place of an item's.
    void ShowPassiveSkill(const std::string& localizedName, Engine::Color heroColor);

private:
    using LoadedTexture = Tarnwick::Core::MenuTexturesLoader::LoadedTexture;
    void ShowName(const std::string& name, Engine::Color heroColor, bool item);

    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Text> m_ItemName;
    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::Image> m_PassiveSkillImage;
    Engine::Vector2 m_MaxSize;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<LoadedTexture> m_LoadedTexture = Engine::New<LoadedTexture>();
};

}  // namespace Kelvo
