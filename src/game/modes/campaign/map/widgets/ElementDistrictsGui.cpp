/*
 * Builds a district heading from a localized number and up to two enemy element icons, then
 * centres the whole group between two side lines. Initialize gathers the elements from the current
 * district's missions, fills the parts and places them. Fading is separate: SetAlpha sets the
 * alpha at once, while Animate adds tweens to a list that StopTween and ClearTween manage. The
 * flags for the first and second element, set in Initialize, steer both the placement and the
 * fading.
 */
#include "game/modes/campaign/map/widgets/ElementDistrictsGui.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/map/MapParts.h"

namespace Kelvo {

KELVO_REGISTER(ElementDistrictsGui);

void ElementDistrictsGui::Describe(Engine::Type<ElementDistrictsGui>& type) {
    type.Name("Kelvo::ElementDistrictsGui")
        .Base<Engine::Component>()
        .Field("m_LeftSide", &ElementDistrictsGui::m_LeftSide)
        .Field("m_RightSide", &ElementDistrictsGui::m_RightSide)
        .Field("m_DistrictTitle", &ElementDistrictsGui::m_DistrictTitle)
        .Field("m_FirstElementPart", &ElementDistrictsGui::m_FirstElementPart)
        .Field("m_FirstElementGlow", &ElementDistrictsGui::m_FirstElementGlow)
        .Field("m_FirstElementImage", &ElementDistrictsGui::m_FirstElementImage)
        .Field("m_SecondElementPart", &ElementDistrictsGui::m_SecondElementPart)
        .Field("m_SecondElementGlow", &ElementDistrictsGui::m_SecondElementGlow)
        .Field("m_SecondElementImage", &ElementDistrictsGui::m_SecondElementImage);
}

void ElementDistrictsGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                    Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                                    Engine::Optional<Engine::Ref<CampaignManager>> campaignManager) {
    m_Localization = std::move(localization.value);
    m_SelectCampaignManager = std::move(selectCampaignManager.value);
    m_CampaignManager = std::move(campaignManager.value);
}

// Computes left edges measured from the group's centre, in the order first element, second
// element, title. For a title 200 wide with both elements, half is (200 + 91 + 73) / 2 = 182, so
// firstX is -182, secondX is -109 and titleX is -36 + 18 = -18. The title then ends at -18 + 200 =
// 182, which matches half. The gap is counted once, with the first element, so a title without
// elements simply starts at -half.
ElementDistrictsGui::Layout ElementDistrictsGui::LayOut(float titleWidth, bool first, bool second) {
    Layout layout;
    layout.half = (titleWidth + (first ? kElementWidth + kTitleGap : 0.f) + (second ? kElementWidth : 0.f)) * 0.5f;
    float x = -layout.half;
    if (first) {
        layout.firstX = x;
        x = kElementWidth - layout.half;
    }
    if (second) {
        layout.secondX = x;
        x += kElementWidth;
    }
    layout.titleX = first ? x + kTitleGap : x;
    return layout;
}

void ElementDistrictsGui::Initialize(int32_t districtNumber) {
    const std::string number = Tarnwick::Core::NumberFormatting::Format(static_cast<int>(districtNumber));
    // The order matters: the types must be known before the two flags are set, and the title text
    // must be in place before Place measures its preferred width.
    ExportTypes();
    if (m_DistrictTitle)
        m_DistrictTitle->SetText(m_Localization ? m_Localization->LocalizeFormat("ID_DistrictX", {number})
                                                : "DISTRICT " + number);
    m_HasFirst = !m_Types.empty();
    m_HasSecond = m_Types.size() >= 2;
    SetElement(m_HasFirst, 0, m_FirstElementPart, m_FirstElementGlow, m_FirstElementImage);
    SetElement(m_HasSecond, 1, m_SecondElementPart, m_SecondElementGlow, m_SecondElementImage);
    Place();
}

// Collects the distinct elements in the order they first appear. They come from the manager's
// current district, not from the number given to Initialize, so both must refer to the same
// district. The list stays empty when there is no manager, district or mission.
void ElementDistrictsGui::ExportTypes() {
    m_Types.clear();
    const auto district = m_SelectCampaignManager ? m_SelectCampaignManager->currentDistrict() : nullptr;
    if (!district || district->campaigns.empty()) return;
    // Without a campaign manager the difficulty counts as Normal, so the exception for the first
    // district still applies.
    const bool normal =
        !m_CampaignManager || m_CampaignManager->difficulty() == CampaignMissionBase::Difficulty::Normal;
    // The first district of the first world teaches the basics: no element to point out there.
    if (district->world == 1 && district->district == 1 && normal) return;
    for (const auto& mission : district->campaigns) {
        if (!mission) continue;
        // The probability plays no part here. If one mission lists A and B and the next lists B
        // and C, the result is A, B, C; the heading shows A and B, while types() returns all
        // three.
        for (const auto& [probability, element] : mission->enemyProbabilities())
            if (std::ranges::find(m_Types, element) == m_Types.end()) m_Types.push_back(element);
    }
}

void ElementDistrictsGui::SetElement(bool shown, size_t index, const Engine::Ref<Engine::RectTransform>& part,
                                     const Engine::Ref<Engine::Image>& glow, const Engine::Ref<Engine::Image>& image) {
    MapParts::Show(part, shown);
    // This return also guards the index below, since a part is shown only when m_Types has an
    // entry for it.
    if (!shown) return;
    const ElementType type = m_Types[index];
    if (glow) {
        // The glow's own alpha is carried over, so a new element colour does not undo its present
        // transparency.
        const float alpha = glow->alpha();
        glow->SetColor(ElementTypeGui::GetColor(type).WithAlpha(alpha));
    }
    if (image) {
        image->SetSprite(ElementTypeGui::GetIconSpriteName(type));
        image->SetNativeSize();
    }
}

void ElementDistrictsGui::Place() {
    const float width = m_DistrictTitle ? m_DistrictTitle->preferredWidth() : 0.f;
    const Layout layout = LayOut(width, m_HasFirst, m_HasSecond);
    // Each line's inner edge ends 14 beyond the group, so a half of 182 puts the edges at -196 and
    // 196. The y offsets are read back and kept.
    if (m_LeftSide) m_LeftSide->SetOffsetMax({-(layout.half + kLineGap), m_LeftSide->offsetMax().y});
    if (m_RightSide) m_RightSide->SetOffsetMin({layout.half + kLineGap, m_RightSide->offsetMin().y});
    auto placeX = [](const Engine::Ref<Engine::RectTransform>& rect, float x) {
        if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    };
    if (m_HasFirst) placeX(m_FirstElementPart, layout.firstX);
    if (m_HasSecond) placeX(m_SecondElementPart, layout.secondX);
    if (m_DistrictTitle) placeX(m_DistrictTitle->GetComponent<Engine::RectTransform>(), layout.titleX);
}

void ElementDistrictsGui::SetAlpha(float alpha) {
    // Hidden element parts are included, so they already have the right alpha when a later
    // Initialize shows them.
    for (const auto& graphic :
         {Engine::Ref<Engine::Graphic>(m_DistrictTitle), Engine::Ref<Engine::Graphic>(m_FirstElementGlow),
          Engine::Ref<Engine::Graphic>(m_FirstElementImage), Engine::Ref<Engine::Graphic>(m_SecondElementGlow),
          Engine::Ref<Engine::Graphic>(m_SecondElementImage)})
        MapParts::SetAlpha(graphic, alpha);
}

void ElementDistrictsGui::Animate(float endAlpha, float duration, bool pingPong) {
    auto add = [this, endAlpha, duration, pingPong](const Engine::Ref<Engine::Graphic>& graphic, bool shown) {
        if (!graphic) return;
        // A hidden graphic takes the end alpha at once and gets no tween, so the list holds tweens
        // of shown graphics only.
        if (!shown) {
            graphic->SetAlpha(endAlpha);
            return;
        }
        auto tween = MapParts::Fade(graphic, endAlpha, duration);
        // Two yoyo loops run to endAlpha and back, so the graphic finishes at the alpha it started
        // with.
        if (pingPong) tween.SetLoops(2, Engine::LoopType::Yoyo);
        m_TweenList.push_back(tween);
    };
    add(m_DistrictTitle, true);
    add(m_FirstElementGlow, m_HasFirst);
    add(m_FirstElementImage, m_HasFirst);
    add(m_SecondElementGlow, m_HasSecond);
    add(m_SecondElementImage, m_HasSecond);
}

// Kills running tweens but leaves their handles in the list. Animate only appends, so ClearTween
// is what empties it.
void ElementDistrictsGui::StopTween() {
    for (auto& tween : m_TweenList)
        if (tween.IsActive()) tween.Kill();
}

}  // namespace Kelvo
