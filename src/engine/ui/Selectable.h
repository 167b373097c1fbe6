#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;
class RectTransform;

enum class Transition : uint8_t { None, ColorTint, SpriteSwap };
enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
void Describe(EnumType<Transition>& type);

/// The common part of the widgets a pointer works: whether it may be used (its own flag and the groups above it;
/// an enabled widget that is not interactable still draws, as disabled), and how its target graphic shows the
/// state: by a colour tint that multiplies the graphic's own colour, which fades over `fadeDuration` seconds of
/// real time (menus fade at time scale 0 too),
/// or by swapping the image's sprite. Becoming enabled or disabled shows the state at once.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    /// Enabled, active, interactable and in groups that allow it.
    bool IsInteractable() const;
    const Ref<Graphic>& targetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(Ref<Graphic> graphic);
    SelectionState state() const;
    RectTransform& rectTransform() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override { ShowState(true); }
    void OnDisable() override;
    void Update() override;
    void ShowState(bool instantly = false);

private:
    void TintTo(const Color& color, bool instantly);
    void StepFade();

    Transition m_Transition = Transition::ColorTint;
    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
    Color m_NormalColor{1, 1, 1, 1};
    Color m_HighlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color m_PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color m_SelectedColor{0.96f, 0.96f, 0.96f, 1};
    Color m_DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float m_FadeDuration = 0.1f;
    Color m_FadeFrom, m_FadeTo;
    float m_FadeElapsed = -1;  // below zero: no fade under way
    std::string m_HighlightedSprite, m_PressedSprite, m_DisabledSprite;
    bool m_Hovered = false, m_Pressed = false, m_Selected = false;
    bool m_ShownInteractable = true;
};

}  // namespace Engine
