#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class SettingValueData;
class SettingValueDataBool;
class SettingValueDataFloat;

/// One row of a menu's settings list: a section's header, or its title and a volume slider or an on/off switch,
/// reading its setting when shown and writing every change back at once. A row above the player's VIP level shows
/// its padlock and the level it needs, and takes no change.
class SettingRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<SettingRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    /// Empties a settings grid and lists the rows in it: a row view is rented from the pool as its row comes into
    /// view and given back as it leaves. The rows must outlive the grid's filling.
    static void FillGrid(Engine::Ref<Tarnwick::Core::GuiPool> pool, Tarnwick::Core::GUIPooledGrid& grid,
                         const std::vector<Engine::Ref<SettingValueData>>& rows);

    void Initialize(const Engine::Ref<SettingValueData>& data);
    /// Lets go of the row's setting; a pooled row serves another next.
    void BeforeHide();
    bool onOffState() const { return m_OnOffState; }
    bool locked() const { return m_Locked; }
    void OnSwitchClicked();

private:
    void OnDestroy() override { BeforeHide(); }
    void OnSliderChanged(float value);
    void ShowLock(const SettingValueData& data);
    void ShowSliderLook(float value);
    void ShowSwitch();
    std::string Localize(const std::string& id) const;

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::GameObject> m_SliderPart;
    Engine::Ref<Engine::Slider> m_Slider;
    Engine::Ref<Engine::GameObject> m_OnOffPart;
    Engine::Ref<Engine::Button> m_OnOffButton;
    Engine::Ref<Engine::Text> m_OnOffText;
    Engine::Ref<Engine::Image> m_OnOffImage;
    /// The switch's face when on, and when off: grey, so that off never reads as a dim main button.
    std::string m_OnSprite = "button_main";
    std::string m_OffSprite = "button_disabled";
    Engine::Ref<Engine::Image> m_SliderHandle;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::GameObject> m_LockPart;
    Engine::Ref<Engine::Text> m_VipLevelText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<SettingValueDataFloat> m_Float;
    Engine::Ref<SettingValueDataBool> m_Bool;
    bool m_OnOffState = false;
    bool m_Locked = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
