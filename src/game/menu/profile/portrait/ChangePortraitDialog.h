#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
template <class T>
class GUIReference;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FindHeroCardDialog;
class Hero;
class HeroManager;
class HeroUnlockManager;
class PlayerManager;

/// Where the player picks the hero whose card other players see: the heroes that can show now in one grid, the
/// others in a second below it, with what the chosen one needs; a locked hero leads to where its cards are found.
class ChangePortraitDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ChangePortraitDialog>& type);
    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// The width a portrait takes in a line.
    static constexpr float kPortraitWidth = 169.f;
    /// The room a list's title takes above its grid, and the space below the last list.
    static constexpr float kListTitle = 65.f;
    static constexpr float kListsEnd = 20.f;
    /// Portraits in a line of a list that wide; one at the least.
    static int PortraitsPerLine(float width);

protected:
    void Initialize() override;
    void FirstInitialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Heroes = std::vector<Engine::Ref<Hero>>;

    void Rebuild();
    void BuildGrids();
    /// Fills one list's grid, shown only when it holds a hero; the height the list takes.
    float FillList(Engine::RectTransform* part, Tarnwick::Core::GUIPooledGrid* grid, const Heroes& heroes, int perLine);
    void Select(const Engine::Ref<Hero>& hero);
    void ShowInfo();
    void ShowAction();
    void RefreshRecords();
    void OnPortraitChanged();
    void OnAction();
    void OnClose();
    Engine::Ref<Engine::GameObject> RentRecord(Tarnwick::Core::GUIPooledGrid* grid, const Heroes& heroes, int index);
    void ReleaseRecord(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<Engine::Text> m_HeroPortraitText;
    Engine::Ref<Engine::Text> m_FindLocationText;
    Engine::Ref<Engine::Text> m_UnlockedText;
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<Engine::RectTransform> m_ScrollRectTransform;
    Engine::Ref<Engine::RectTransform> m_UnlockedPart;
    Engine::Ref<Engine::RectTransform> m_UnlockedGridParent;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_UnlockedPooledGrid;
    Engine::Ref<Engine::RectTransform> m_LockedPart;
    Engine::Ref<Engine::RectTransform> m_LockedGridParent;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_LockedPooledGrid;
    Engine::Ref<Engine::Button> m_ActionButton;
    Engine::Ref<Engine::Text> m_ButtonTitle;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<Tarnwick::Core::GUIReference<FindHeroCardDialog>> m_FindHeroCardDialog;
    /// The heroes that show now or unlock now, and the others.
    Heroes m_UnlockedHeroes;
    Heroes m_LockedHeroes;
    Engine::Ref<Hero> m_SelectedHero;
};

}  // namespace Kelvo
