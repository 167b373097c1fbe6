#pragma once
#include "engine/tasks/Task.h"
#include "game/menu/heroes/cards/CardDrainDialog.h"

namespace Kelvo {

class Hero;

/// The timeline that the unlock, evolve and ascend celebrations share: the spent cards drain from a bar while the
/// card flares and fades; then the hero steps in and each celebration plays its own second part.
class HeroCelebrationDialog : public CardDrainDialog {
public:
    static void Describe(Engine::Type<HeroCelebrationDialog>& type);

protected:
    void FadeTo(const Engine::Ref<Engine::CanvasGroup>& group, float alpha, float delay, float frames);
    /// Name, glows, card and picture read from the hero: the set-up both celebrations begin with.
    void InitializeCommon(int cardsSpent, const Engine::Color& color);
    void HideCommon();
    void PlayFirstPart();
    void StopAnimations() override;

    /// Steps of the first part that only one celebration has.
    virtual void PlayFirstPartExtras() {}
    /// Stops the animations of the stars, rows and tags.
    virtual void StopRecordAnimations() {}
    const Engine::Ref<Engine::Text>& title() const override { return m_HeroName; }
    const Engine::AnimationCurve& titleCurve() const override { return m_HeroNameCurve; }
    Engine::Ref<Engine::RectTransform> cardShadow() const override;
    const Engine::Ref<Engine::RawImage>& picture() const override { return m_HeroTexture; }

    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<Engine::Image> m_CardShadow;
    Engine::Ref<Engine::CanvasGroup> m_HeroCanvasGroup;
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Engine::RectTransform> m_ButtonsRectTransform;

    Engine::AnimationCurve m_HeroNameCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_HeroLookScaleCurve = Engine::AnimationCurve::UnitEaseInOut();

    Engine::Ref<Hero> m_Hero;

    /// Starts the sequence at the first frame the dialog is not busy with its show.
    void StartWhenShown();

private:
    Engine::Task<> StartWhenIdle();
};

}  // namespace Kelvo
