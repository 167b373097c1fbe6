#pragma once
#include <array>
#include <string>
#include <vector>
#include "game/menu/tutorial/menu/MenuTutorialCatalystLab.h"

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
class MenuTexturesLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Card;
class CardInventory;
class CardsData;
class CatalystCard;
class CatalystLabManager;
class CatalystSetRecordGui;
class FusionChamberGui;
class ShortcutLocationManager;

/// The catalyst lab: a row of catalysts for each element, by tier, and the chamber that fuses catalysts of one
/// tier into the next. The player picks the catalyst to create; the fused ones come through the reward dialog.
/// While the lab's lesson runs, the lesson's hint stays and no search picks a catalyst.
class CatalystLabDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<CatalystLabDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Ref<CatalystLabManager> catalystLabManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Ref<CardInventory> cardInventory,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager = {},
                   Engine::Optional<Engine::Ref<MenuTutorialCatalystLab>> catalystLabTutorial = {});

    static constexpr float kBackgroundFadeSeconds = 0.2f;

    /// The catalyst to preselect for a searched card id: none for an id that is no catalyst, a tier-1 catalyst
    /// (nothing fuses into it) or one of a random element (no row holds it).
    Engine::Ref<CatalystCard> PreselectionFor(const std::string& cardId) const;

    Engine::Ref<Engine::RectTransform> GetCardRectTransform(const CatalystCard& card) const;
    void ScrollGridToCorrectPosition(const CatalystCard& card);
    void SetHintText(const std::string& text);
    void ScrollingEnabled(bool enabled);
    void OnCatalystClicked(const Engine::Ref<CatalystCard>& catalyst);

    const Engine::Ref<FusionChamberGui>& fusionChamberGui() const { return m_FusionChamberGui; }
    const Engine::Ref<CatalystCard>& selectedCard() const { return m_SelectedCatalyst; }
    std::vector<std::pair<int, Engine::Ref<CatalystSetRecordGui>>> LiveRows() const;

protected:
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int SetIndexOf(const CatalystCard& card) const;
    float rowHeight() const;
    Engine::Task<> ScrollTo(float y, int extraFrames);
    void SetDefaultHint();
    bool lessonRuns() const;
    Engine::Ref<Engine::GameObject> GetRow(int index);
    void ReleaseRow(const Engine::Ref<Engine::GameObject>& item);
    void OnCardsChanged(const Engine::Ref<Card>& card, int32_t change);
    void OnTextureReady(std::string id);
    void OnClose();

    Engine::Ref<Engine::RawImage> m_Background;
    Engine::Ref<Engine::GameObject> m_LoadingObject;
    std::string m_BackgroundId;
    Engine::Ref<FusionChamberGui> m_FusionChamberGui;
    Engine::Ref<Engine::Text> m_HintText;
    Engine::Ref<Engine::ScrollRect> m_ScrollView;
    Engine::Ref<Engine::RectTransform> m_ScrollContentGrid;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_GroupsGrid;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<CatalystLabManager> m_CatalystLabManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<MenuTutorialCatalystLab> m_CatalystLabTutorial;
    Engine::Ref<CardsData> m_WatchedCards;

    std::array<std::vector<Engine::Ref<CatalystCard>>, 5> m_Groups;
    Engine::Ref<CatalystCard> m_SelectedCatalyst;
    std::string m_LoadedTexture;
    Engine::Tween m_ShowUpTween;
};

}  // namespace Kelvo
