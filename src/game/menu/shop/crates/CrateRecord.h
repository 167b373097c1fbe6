#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CrateData;
class CrateOpenButton;
namespace Sales {
class Sale;
}

/// One crate of the shop's crates tab: its picture and name, its badge while a free crate waits, the countdown to the
/// next free crate or the crates left to its bonus, and its buy buttons, or the free crate's button while it is due.
class CrateRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<CrateRecord>& type) {
        type.Name("Kelvo::CrateRecord")
            .Base<Engine::Component>()
            .Field("m_Button", &CrateRecord::m_Button)
            .Field("m_Title", &CrateRecord::m_Title)
            .Field("m_Picture", &CrateRecord::m_Picture)
            .Field("m_Badge", &CrateRecord::m_Badge)
            .Field("m_TimeAndHintText", &CrateRecord::m_TimeAndHintText)
            .Field("m_OneButtonPart", &CrateRecord::m_OneButtonPart)
            .Field("m_FreeOpenButton", &CrateRecord::m_FreeOpenButton)
            .Field("m_TwoButtonsPart", &CrateRecord::m_TwoButtonsPart)
            .Field("m_OpenOneCrateButton", &CrateRecord::m_OpenOneCrateButton)
            .Field("m_OpenMultipleCratesButton", &CrateRecord::m_OpenMultipleCratesButton);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    struct Actions {
        std::function<void(CrateData&)> info;
        std::function<void(CrateData&)> free;
        std::function<void(CrateData&, int32_t row, const Engine::Ref<Sales::Sale>& sale)> buy;
    };

    void Initialize(Engine::Ref<CrateData> crate, Engine::Ref<Sales::Sale> heroCrateSale, Actions actions);
    /// The countdown, at most once a second unless forced.
    void UpdateCountdown(bool forced);
    void BeforeHide();
    const Engine::Ref<CrateData>& crate() const { return m_CrateData; }
    const Engine::Ref<CrateOpenButton>& openOneCrateButton() const { return m_OpenOneCrateButton; }
    Engine::Ref<Engine::RectTransform> openFreeCrateButtonRectTransform() const;

private:
    void Connect();
    void OnInfo();
    void OnFree();
    void OnBuyOne();
    void OnBuyMultiple();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_Picture;
    Engine::Ref<Engine::GameObject> m_Badge;
    Engine::Ref<Engine::Text> m_TimeAndHintText;
    Engine::Ref<Engine::GameObject> m_OneButtonPart;
    Engine::Ref<Engine::Button> m_FreeOpenButton;
    Engine::Ref<Engine::GameObject> m_TwoButtonsPart;
    Engine::Ref<CrateOpenButton> m_OpenOneCrateButton;
    Engine::Ref<CrateOpenButton> m_OpenMultipleCratesButton;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;

    Engine::Ref<CrateData> m_CrateData;
    Engine::Ref<Sales::Sale> m_CrateSale;
    Actions m_Actions;
    int64_t m_RemainingSeconds = -1;
    bool m_ConnectedButtons = false;
};

}  // namespace Kelvo
