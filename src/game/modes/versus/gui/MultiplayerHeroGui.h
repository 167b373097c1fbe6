#pragma once
#include "engine/core/Ref.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/versus/gui/MultiplayerDogTagGui.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Kelvo {

/// One team slot of the versus lobby: the campaign's slot, and under the hero its dog tags, or the mark of
/// unlimited ones.
class MultiplayerHeroGui : public MissionHeroGUI {
public:
    /// What a tap on the slot asks its owner: to open the hero selection for it.
    using OpenSelectMultiplayerHeroOverlay = OpenSelectHeroOverlay;

    static void Describe(Engine::Type<MultiplayerHeroGui>& type);

private:
    /// The hero's pips, or the unlimited mark.
    void ShowStamina(const Engine::Ref<Hero>& hero) override;
    void ReleaseStamina() override { m_DogTagsRecords.Release(); }

    Engine::Ref<Engine::GameObject> m_Grid;
    Engine::Ref<Engine::GameObject> m_UnlimitedDogTags;
    PVP::MultiplayerDogTagRow m_DogTagsRecords;
};

}  // namespace Kelvo
