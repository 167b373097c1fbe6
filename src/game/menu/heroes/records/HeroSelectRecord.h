/*
 * Declares a reusable list record whose life is a cycle: Initialize fills it and connects the tap,
 * a tap hands the current hero to the host's callback, and BeforeHide quiets it for the next fill.
 * The widget references are described to the engine by name, while the hero, the callback, the
 * click flag and the tweens are runtime state that Initialize sets up. The two tween handles
 * double as the answer to whether a pulse is running.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class Hero;
class HeroCardSimplified;
class HeroStarRecord;
class HighlightingAnimationGui;

/// The card-shaped record of one hero in a list: card look, level, grade ornaments, stars, card progress, power
/// with the class icon and a badge. A locked hero whose cards suffice pulses, a platinum hero's glow pulses, and a
/// hero that a dialog asked for wears a ring. No hero is a secret place, drawn as "?", that ignores taps.
class HeroSelectRecord : public Engine::Component {
public:
    using OpenScreen = std::function<void(Engine::Ref<Hero>)>;

    // Ties each widget member to its name. A member renamed or added has to be changed here too;
    // the runtime state at the end of the class is deliberately absent from the list.
    static void Describe(Engine::Type<HeroSelectRecord>& type) {
        type.Name("Kelvo::HeroSelectRecord")
            .Base<Engine::Component>()
            .Field("m_SecretHeroPart", &HeroSelectRecord::m_SecretHeroPart)
            .Field("m_SecretQuestionMark", &HeroSelectRecord::m_SecretQuestionMark)
            .Field("m_Button", &HeroSelectRecord::m_Button)
            .Field("m_Highlight", &HeroSelectRecord::m_Highlight)
            .Field("m_HighlightGui", &HeroSelectRecord::m_HighlightGui)
            .Field("rectTransform", &HeroSelectRecord::rectTransform)
            .Field("m_GradePart", &HeroSelectRecord::m_GradePart)
            .Field("m_GradeGlow", &HeroSelectRecord::m_GradeGlow)
            .Field("m_GradeStroke", &HeroSelectRecord::m_GradeStroke)
            .Field("m_GradeLeftWing", &HeroSelectRecord::m_GradeLeftWing)
            .Field("m_GradeRightWing", &HeroSelectRecord::m_GradeRightWing)
            .Field("m_GradeBottom", &HeroSelectRecord::m_GradeBottom)
            .Field("m_Notification", &HeroSelectRecord::m_Notification)
            .Field("m_HeroLevelPart", &HeroSelectRecord::m_HeroLevelPart)
            .Field("m_HeroLevel", &HeroSelectRecord::m_HeroLevel)
            .Field("m_HeroCardSimplified", &HeroSelectRecord::m_HeroCardSimplified)
            .Field("m_HeroName", &HeroSelectRecord::m_HeroName)
            .Field("m_Stars", &HeroSelectRecord::m_Stars)
            .Field("m_CardProgressPart", &HeroSelectRecord::m_CardProgressPart)
            .Field("m_CardProgressBar", &HeroSelectRecord::m_CardProgressBar)
            .Field("m_CardProgressText", &HeroSelectRecord::m_CardProgressText)
            .Field("m_SmallCardProgressPart", &HeroSelectRecord::m_SmallCardProgressPart)
            .Field("m_SmallCardProgressBar", &HeroSelectRecord::m_SmallCardProgressBar)
            .Field("m_ClassIcon", &HeroSelectRecord::m_ClassIcon)
            .Field("m_HeroPower", &HeroSelectRecord::m_HeroPower);
    }
    // The unlock bar's sprite while cards are still lacking, and below it the one for when they
    // suffice. The small bar of an owned hero uses neither.
    static constexpr const char* kCardBar = "kelvo-menu-hero-record-card-bar";
    static constexpr const char* kCardBarGreen = "kelvo-menu-hero-record-card-bar-green";

    // A null hero makes the record a secret place. With isOtherPlayerProfile set, the button is
    // not interactable and the badge, the card progress and the ring stay hidden, whatever
    // shouldBeHighlighted says.
    void Initialize(Engine::Ref<Hero> hero, OpenScreen openScreen, bool isOtherPlayerProfile, bool shouldBeHighlighted);
    /// Stops both pulses, hides the ring and detaches the tap; every host calls it before reusing the record.
    void BeforeHide();

    // Null for a secret place. BeforeHide does not clear it, so a hidden record still returns its
    // last hero.
    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    // True only while the tween handle is set, so it stays false for an unlockable hero when the
    // record has no highlight image.
    bool unlockablePulsing() const { return static_cast<bool>(m_HighlightTween); }
    bool platinumPulsing() const { return static_cast<bool>(m_PlatinumGradeTween); }

    Engine::Ref<Engine::RectTransform> rectTransform;

private:
    void OnDestroy() override;
    // Iron means no ornaments at all; Platinum also starts the glow's pulse.
    void SetGrade(Grade grade);
    void SetHighlightAnimation(bool on);
    void SetPlatinumGradeAnimation(bool on);
    void OnClick();

    Engine::Ref<Engine::GameObject> m_SecretHeroPart;
    Engine::Ref<Engine::Text> m_SecretQuestionMark;
    Engine::Ref<Engine::Button> m_Button;
    // Pulses between alpha 0 and 0.75 while a locked hero can be unlocked; its object is inactive
    // otherwise.
    Engine::Ref<Engine::Image> m_Highlight;
    // The ring around a hero that a dialog asked for, independent of the pulse above.
    Engine::Ref<HighlightingAnimationGui> m_HighlightGui;
    Engine::Ref<Engine::GameObject> m_GradePart;
    Engine::Ref<Engine::Image> m_GradeGlow;
    Engine::Ref<Engine::Image> m_GradeStroke;
    // The index in either wing list is the bit in the preset's placement mask. Only the first four
    // entries are used; a shorter list or an empty entry is skipped.
    std::vector<Engine::Ref<Engine::Image>> m_GradeLeftWing;
    std::vector<Engine::Ref<Engine::Image>> m_GradeRightWing;
    // Filled from the front: the preset's count decides how many of the first four are shown, and
    // they are then centred.
    std::vector<Engine::Ref<Engine::Image>> m_GradeBottom;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::GameObject> m_HeroLevelPart;
    Engine::Ref<Engine::Text> m_HeroLevel;
    Engine::Ref<HeroCardSimplified> m_HeroCardSimplified;
    Engine::Ref<Engine::Text> m_HeroName;
    std::vector<Engine::Ref<HeroStarRecord>> m_Stars;
    // The large progress with its "owned / needed" text, for locked heroes. The small one further
    // down is for owned heroes, and the two are never shown together.
    Engine::Ref<Engine::GameObject> m_CardProgressPart;
    Engine::Ref<Engine::Image> m_CardProgressBar;
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::GameObject> m_SmallCardProgressPart;
    Engine::Ref<Engine::Image> m_SmallCardProgressBar;
    Engine::Ref<Engine::Image> m_ClassIcon;
    Engine::Ref<Engine::Text> m_HeroPower;

    Engine::Ref<Hero> m_Hero;
    OpenScreen m_OpenScreen;
    // True while OnClick is subscribed to the button, which keeps adding and removing the handler
    // in pairs.
    bool m_ClickConnected = false;
    // Empty whenever the pulse is off; the setters kill the old tween before storing a new one.
    Engine::Tween m_HighlightTween;
    Engine::Tween m_PlatinumGradeTween;
};

}  // namespace Kelvo
