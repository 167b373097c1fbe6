#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class FindItemCardHeroUserGUI;
class Hero;
class IItem;

/// The part of the item and catalyst find dialogs that shows up to three other heroes needing the same card, most
/// in need first; without any the card sits centred.
class FindCardNeededBy : public Engine::Component {
public:
    static void Describe(Engine::Type<FindCardNeededBy>& type);

    static constexpr size_t MAX_ITEM_USERS = 3;

    /// `heroes` without the dialog's own hero, sorted by their need of the card `item` costs.
    void Initialize(std::vector<Engine::Ref<Hero>> heroes, const Engine::Ref<Hero>& ownHero, const IItem* item);
    size_t shownUsers() const { return m_Shown; }

private:
    void Start() override;

    Engine::Ref<Engine::GameObject> m_NeededByPanel;
    Engine::Ref<Engine::RectTransform> m_CardPanelRectTransform;
    std::vector<Engine::Ref<FindItemCardHeroUserGUI>> m_HeroUsers;
    Engine::Ref<Engine::GameObject> m_EmptyUsersText;
    float m_StoredCardPanelXPos = 0;
    bool m_Stored = false;
    size_t m_Shown = 0;
};

}  // namespace Kelvo
