#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/GuiServiceNames.h"

namespace Kelvo {

class CrateGuaranteed;

/// The hint on a crate's buy button of what it guarantees: a tier, an element or a faction, with its icon, as wide as
/// its text needs up to a limit.
class GuaranteedCrateGui : public Engine::Component {
public:
    static void Describe(Engine::Type<GuaranteedCrateGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Initialize(const CrateGuaranteed& data);
    /// The text's left inset and the hint's width: the text, the insets, at most the limit.
    void SetSize(float offsetLeft, float offsetRight);

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Text> m_GuaranteedText;
    Engine::Ref<Engine::GameObject> m_TierPart;
    Engine::Ref<Engine::Text> m_TierNumber;
    Engine::Ref<Engine::Image> m_ElementImage;
    Engine::Ref<Engine::Image> m_FactionImage;
    float m_MaxWidth = 400;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

/// The "save" hint on a crate's buy button: the discount of buying several, as wide as its text needs up to a limit.
class DiscountHintGui : public Engine::Component {
public:
    static void Describe(Engine::Type<DiscountHintGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    /// `discount` is a fraction; none hides the hint.
    void Initialize(float discount);
    void SetSize();

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Text> m_SaleText;
    float m_MaxWidth = 400;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
