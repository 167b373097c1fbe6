#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CampaignManager;
class SelectCampaignManager;

/// The district's title on the map, with the icons of the first two enemy elements its missions bring, centred
/// between two decorative lines.
class ElementDistrictsGui : public Engine::Component {
public:
    static constexpr float kElementWidth = 73;
    static constexpr float kTitleGap = 18;
    static constexpr float kLineGap = 14;

    static void Describe(Engine::Type<ElementDistrictsGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager);

    void Initialize(int32_t districtNumber);
    void SetAlpha(float alpha);
    void Animate(float endAlpha, float duration, bool pingPong);
    void StopTween();
    void ClearTween() { m_TweenList.clear(); }

    /// Where the parts go for a title of width `titleWidth`: the first and second element and the title's x, and
    /// the half-width of the group.
    struct Layout {
        float half = 0, firstX = 0, secondX = 0, titleX = 0;
    };
    static Layout LayOut(float titleWidth, bool first, bool second);

    const std::vector<ElementType>& types() const { return m_Types; }
    const Engine::Ref<Engine::Text>& title() const { return m_DistrictTitle; }

private:
    void ExportTypes();
    void SetElement(bool shown, size_t index, const Engine::Ref<Engine::RectTransform>& part,
                    const Engine::Ref<Engine::Image>& glow, const Engine::Ref<Engine::Image>& image);
    void Place();

    Engine::Ref<Engine::RectTransform> m_LeftSide;
    Engine::Ref<Engine::RectTransform> m_RightSide;
    Engine::Ref<Engine::Text> m_DistrictTitle;
    Engine::Ref<Engine::RectTransform> m_FirstElementPart;
    Engine::Ref<Engine::Image> m_FirstElementGlow;
    Engine::Ref<Engine::Image> m_FirstElementImage;
    Engine::Ref<Engine::RectTransform> m_SecondElementPart;
    Engine::Ref<Engine::Image> m_SecondElementGlow;
    Engine::Ref<Engine::Image> m_SecondElementImage;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
    std::vector<ElementType> m_Types;
    bool m_HasFirst = false;
    bool m_HasSecond = false;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
