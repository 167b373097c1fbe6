#pragma once
#include "engine/core/Ref.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"

namespace Kelvo {

namespace PVP {
class MultiplayerOverlayDogTags;
}  // namespace PVP

/// One hero card of the versus hero selection: the campaign's card with the hero's dog tags along its lower edge,
/// the mark of unlimited tags, or the tired banner once no tag is left.
class MultiplayerOverlayHeroGui : public MissionOverlayHeroGui {
public:
    static void Describe(Engine::Type<MultiplayerOverlayHeroGui>& type);

    void BeforeHide() override;
    const Engine::Ref<PVP::MultiplayerOverlayDogTags>& dogTags() const { return m_DogTags; }

protected:
    void ShowStamina(GameModesGui::GameMode gameMode) override;

private:
    Engine::Ref<PVP::MultiplayerOverlayDogTags> m_DogTags;
};

}  // namespace Kelvo
