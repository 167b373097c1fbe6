#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class Hero;
class PlayerDetailManager;

/// One hero slot of a mission's end: the hero's card and class, its power, and the experience it received,
/// counted up over its level bar with a flash for a level reached. An empty place stays half transparent.
class HeroExperienceRewardGUI : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroExperienceRewardGUI>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetails);

    void InitializeHero(Engine::Ref<Hero> hero, int32_t experienceGained, int32_t futurePlayerLevel, bool isLeader);
    void InitializeEmpty();
    void Animate(float dur, float delay);

    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    int32_t oldLevel() const { return m_OldLevel; }
    int32_t newLevel() const { return m_NewLevel; }
    int32_t newXp() const { return m_NewXp; }
    int32_t newXpMax() const { return m_NewXpMax; }
    /// The bar's end fraction: the new experience over the new level's need, within 0..1 (0 at the top level).
    float endFraction() const;

protected:
    void OnDestroy() override { KillTweens(); }

private:
    void KillTweens();
    void SetBackground(bool isLeader, float alpha);
    void ShowPowerBand(bool shown);
    void SetGained(const std::string& text);
    int32_t playerLevel() const;

    Engine::Ref<Engine::GameObject> m_LeaderPart;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_CardHeroSmallCard;
    Engine::Ref<Engine::Image> m_ClassIcon;
    Engine::Ref<Engine::Text> m_HeroPower;
    Engine::Ref<Engine::GameObject> m_ExperiencePart;
    Engine::Ref<Engine::Text> m_HeroLevel;
    Engine::Ref<Engine::Image> m_LevelProgressCurrent;
    Engine::Ref<Engine::Image> m_LevelProgressWithReward;
    Engine::Ref<Engine::Text> m_ExperienceGained;
    Engine::Ref<Engine::Image> m_HeroLevelFlash;
    Engine::Ref<Engine::GameObject> m_Particles;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<PlayerDetailManager> m_PlayerDetails;
    Engine::Ref<Hero> m_Hero;
    int32_t m_OldLevel = 0;
    int32_t m_NewLevel = 0;
    int32_t m_NewXp = 0;
    int32_t m_NewXpMax = 0;
    int32_t m_XpReceived = 0;
    int32_t m_XpAnimation = 0;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
