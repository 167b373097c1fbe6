#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/menu/heroes/records/HeroSelectRecord.h"
#include "game/model/heroes/HeroFilter.h"

namespace Engine {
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

class Hero;
class ScreenCache;

/// One group of the grouped hero list: a title band (the faction's, element's or class's icon and name, or the
/// tier's stars) over a grid of hero records that builds itself a frame after it is placed.
class FilteredHeroGroupGui : public Engine::Component {
public:
    static void Describe(Engine::Type<FilteredHeroGroupGui>& type) {
        type.Name("Kelvo::FilteredHeroGroupGui")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &FilteredHeroGroupGui::m_RectTransform)
            .Field("m_TopRectTransform", &FilteredHeroGroupGui::m_TopRectTransform)
            .Field("m_IconPart", &FilteredHeroGroupGui::m_IconPart)
            .Field("m_IconImage", &FilteredHeroGroupGui::m_IconImage)
            .Field("m_Title", &FilteredHeroGroupGui::m_Title)
            .Field("m_StarsPart", &FilteredHeroGroupGui::m_StarsPart)
            .Field("m_Stars", &FilteredHeroGroupGui::m_Stars)
            .Field("m_Grid", &FilteredHeroGroupGui::m_Grid);
    }
    static constexpr float TOP_OFFSET = 112.0f;
    static constexpr float ROW_HEIGHT = 413.0f;
    static constexpr float RECORD_WIDTH = 235.0f;

    void Construct(Engine::Ref<Tarnwick::Core::GuiPool> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache);

    /// Columns for an area width; never fewer than one.
    static int Columns(float screenWidth);
    /// The group's height for a number of heroes in that many columns.
    static float Height(int heroes, int columns);

    void Initialize(HeroFilter filter, std::vector<Engine::Ref<Hero>> heroes, HeroSelectRecord::OpenScreen openScreen,
                    float screenWidth, Engine::Ref<Engine::ScrollRect> scrollView);
    void UpdateShownHeroes();
    void BeforeHide();

    const std::vector<Engine::Ref<Hero>>& heroes() const { return m_Heroes; }
    bool isAlive() const { return m_IsAlive; }

private:
    void InitializeTitle(HeroFilter filter);
    Engine::Task<> BuildGridAfterAFrame();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::RectTransform> m_TopRectTransform;
    Engine::Ref<Engine::GameObject> m_IconPart;
    Engine::Ref<Engine::Image> m_IconImage;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::GameObject> m_StarsPart;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_Grid;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<ScreenCache> m_ScreenCache;
    std::vector<Engine::Ref<Hero>> m_Heroes;
    HeroSelectRecord::OpenScreen m_OpenScreen;
    bool m_IsAlive = false;
};

}  // namespace Kelvo
