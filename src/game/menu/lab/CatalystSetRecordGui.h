#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CatalystCard;
class CatalystSmallCardSimplified;
class ShortcutLocationManager;

/// One catalyst of the lab's list: dimmed and idle at tier 1, which nothing fuses into; lit as the one to create,
/// or as the one it is made from.
class CatalystSmallCardFuseGui : public Engine::Component {
public:
    using SelectCatalyst = std::function<void(const Engine::Ref<CatalystCard>&)>;
    static void Describe(Engine::Type<CatalystSmallCardFuseGui>& type);
    void Construct(Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager) {
        m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    }

    void Initialize(Engine::Ref<CatalystCard> card, const Engine::Ref<CatalystCard>& selected, SelectCatalyst callback);
    void UpdateCatalyst(const Engine::Ref<CatalystCard>& selected);
    void BeforeHide();

    const Engine::Ref<CatalystCard>& card() const { return m_Card; }
    bool isToHighlighted() const;
    bool isFromHighlighted() const;

protected:
    void OnDestroy() override;

private:
    void ShowHighlights(const Engine::Ref<CatalystCard>& selected);
    void ShowSearch();
    void OnClicked();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_SearchHighlight;
    Engine::Ref<Engine::GameObject> m_FuseFromHighlight;
    Engine::Ref<Engine::GameObject> m_FuseToHighlight;
    Engine::Ref<CatalystSmallCardSimplified> m_CardCatalystSmallCard;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Image> m_ProgressBar;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Text> m_Amount;

    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<CatalystCard> m_Card;
    Engine::Ref<CatalystCard> m_Selected;
    SelectCatalyst m_SelectCatalyst;
    bool m_ButtonInitialized = false;
};

/// The lab's row of one element: its catalysts by tier, filled a frame after the row is rented so that a row
/// scrolled past at once costs nothing.
class CatalystSetRecordGui : public Engine::Component {
public:
    using Catalysts = std::vector<Engine::Ref<CatalystCard>>;
    static void Describe(Engine::Type<CatalystSetRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize(const Catalysts& catalysts, Engine::Ref<CatalystCard> selected,
                    Engine::Ref<Engine::ScrollRect> scrollView, CatalystSmallCardFuseGui::SelectCatalyst callback);
    void UpdateRecords();
    void UpdateCatalysts(Engine::Ref<CatalystCard> selected);
    void BeforeHide();
    Engine::Ref<Engine::RectTransform> FtueGetTierTwoCardRectTransform() const;

    bool isAlive() const { return m_IsAlive; }
    const Catalysts& catalysts() const { return m_Catalysts; }
    std::vector<std::pair<int, Engine::Ref<CatalystSmallCardFuseGui>>> LiveCards() const;

private:
    Engine::Task<> FillNextFrame();
    Engine::Ref<Engine::GameObject> GetCard(int index);
    void ReleaseCard(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_Grid;

    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Catalysts m_Catalysts;
    Engine::Ref<CatalystCard> m_SelectedCatalyst;
    CatalystSmallCardFuseGui::SelectCatalyst m_SelectCatalyst;
    bool m_IsAlive = false;
    /// Counts the fills asked for, so that a row rented again before its frame passes fills once.
    int m_FillNumber = 0;
};

}  // namespace Kelvo
