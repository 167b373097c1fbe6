#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Kelvo {

class CardInventory;
class HeroCardSimplified;
class HeroManager;
class ItemSmallCardSimplified;

/// Tells what operations are: packs of operations whose objectives are played and claimed, then the operation's
/// reward, then its bonus, up to the pack's final reward. An item card and heroes of the game, chosen with the
/// layout, show what an objective asks for.
class OperationsInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<OperationsInfoDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<CardInventory>> cardInventory);

protected:
    void OnDestroy() override;
    void FirstInitialize() override;

private:
    void ShowExampleItem();
    void ShowExampleHeroes();
    void OnCloseClicked();

    std::string m_ItemCardName;
    Engine::Ref<ItemSmallCardSimplified> m_ItemSmallCard;
    std::vector<std::string> m_HeroIds;
    std::vector<Engine::Ref<HeroCardSimplified>> m_HeroCards;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<CardInventory> m_CardInventory;
};

}  // namespace Kelvo
