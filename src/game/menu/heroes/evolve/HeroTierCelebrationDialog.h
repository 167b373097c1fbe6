#pragma once
#include <vector>

#include "game/menu/heroes/evolve/HeroCelebrationDialog.h"

namespace Engine {
class Button;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HeroDetailDialog;
class HeroEvolveStarGUIRecord;
class HeroEvolveStatGUIRecord;
class Wallet;

/// What the evolve and the ascend celebrations share after the card has faded: the hero's picture, three rows
/// sliding from the old to the new values, the stars popping in with one gained, a text and an arrow, and the
/// continue. A touch skips to the end. Both are shown before the model changes, so their set-up reads the old
/// values, and the star they gain is read after the change.
class HeroTierCelebrationDialog : public HeroCelebrationDialog {
public:
    static void Describe(Engine::Type<HeroTierCelebrationDialog>& type);
    void Construct(Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    static constexpr int kSoundLayer = 35;
    static constexpr int kSkipSoundLayer = 36;

    void Skip();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    /// How many cards the change spends, and the look of the card it spends them from.
    virtual int CardsSpent() const = 0;
    virtual void InitializeCard() = 0;
    virtual void InitializeStar(HeroEvolveStarGUIRecord& star, int index) = 0;
    virtual void InitializeRows() = 0;
    /// The star the change gains, read after it; on a skip it is drawn gained at once.
    virtual int GainedStarIndex() const = 0;
    virtual void DrawGainedStar(HeroEvolveStarGUIRecord& star) = 0;
    /// Whether the detail dialog closes with this one: the hero cannot go on from its tab.
    virtual bool ClosesDetails() const = 0;

    void SetRow(size_t index, const char* statId, int oldValue, int newValue);
    void SetRow(size_t index, const char* information);
    std::string Localize(const char* id) const;

    Engine::Ref<Engine::Text> m_ChangeText;
    Engine::Ref<Engine::Image> m_ChangeArrow;
    Engine::AnimationCurve m_ChangeTextCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_ChangeTextAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Tarnwick::Core::SoundsManager::Sound m_StartSound;
    Tarnwick::Core::SoundsManager::Sound m_DropSound;
    Tarnwick::Core::SoundsManager::Sound m_EndSound;
    std::vector<Engine::Ref<HeroEvolveStarGUIRecord>> m_Stars;
    std::vector<Engine::Ref<HeroEvolveStatGUIRecord>> m_Stats;

    Engine::Ref<Wallet> m_Wallet;

private:
    void HideEverything();
    void PlayFirstPartExtras() override;
    bool MiddleGlowRises() const override { return true; }
    void PlaySecondPart() override;
    void PlayChangeText();
    void StopRecordAnimations() override;
    Engine::Ref<HeroEvolveStarGUIRecord> GainedStar() const;
    void PlayEndSound();
    void MuteSound(bool mute);
    void OnContinue();

    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::Ref<Engine::GameObject> m_ParticlesFlow;
    Engine::Ref<Engine::GameObject> m_ParticlesStarsRising;
    Engine::Ref<Engine::GameObject> m_ParticleBigExplosion;
    Engine::Ref<Engine::GameObject> m_ParticlesExplodeStars;
    float m_DropSoundDelayInFrame = 96;

    Engine::Ref<Tarnwick::Core::GUIReference<HeroDetailDialog>> m_HeroDetailDialog;
    bool m_PlayedEndSound = false;
    bool m_Muted = false;
};

}  // namespace Kelvo
