#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/enemies/introductions/EnemyIntroductionData.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Kelvo {

class Hero;

/// The parameters of the menu's screens, written just before a screen is shown: the heroes the heroes screen
/// highlights, the enemy group of the introduction screen, and a few one-shot flags. It outlives the menu scene.
class ScreenCache : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<ScreenCache>& type) {
        type.Name("Kelvo::ScreenCache").Base<Tarnwick::Core::GameManager>();
    }

    /// Replaces the highlighted heroes by the real ones of the list; none empties it.
    void SetHighlightHeroes(const std::vector<Engine::Ref<Hero>>* heroes);
    bool IsHeroForHighlight(const std::string& heroId) const;
    /// The first highlighted hero, or the empty text.
    std::string FirstHeroId() const { return m_HighlightHeroes.empty() ? std::string() : m_HighlightHeroes.front(); }
    const std::vector<std::string>& highlightHeroes() const { return m_HighlightHeroes; }

    /// The group the introduction screen shows.
    Engine::Ref<EnemyIntroductionData::IntroductionSettings> introductionGroup;
    float introductionDelay = 0;
    /// Set by an account switch's re-login; the menu reads and clears it.
    bool showGameModeScreen = false;
    bool openFindAfterHeroUpgradeIsOpened = false;
    Alliances::TitanRarity titanRarity = Alliances::TitanRarity::Normal;

private:
    std::vector<std::string> m_HighlightHeroes;
};

}  // namespace Kelvo
