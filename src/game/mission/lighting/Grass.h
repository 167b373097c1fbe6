#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {

/// The grass of a map, tinted per lighting mood. Each child object is a grass group, each of its children one
/// level of detail (a group without children is its own single level). The tints go through per-slot overrides,
/// so no material is copied.
class Grass : public Engine::Component {
public:
    /// One colour per material slot of a level's renderers, in renderer order then slot order.
    struct LodColors {
        static void Describe(Engine::Type<LodColors>& type) {
            type.Name("Kelvo::Grass::LodColors").Field("colors", &LodColors::colors);
        }
        std::vector<Engine::Color> colors;
    };
    /// The colours of one grass group, by level.
    struct ColorList {
        static void Describe(Engine::Type<ColorList>& type) {
            type.Name("Kelvo::Grass::ColorList").Field("lods", &ColorList::lods);
        }
        std::vector<LodColors> lods;
    };

    static void Describe(Engine::Type<Grass>& type) {
        type.Name("Kelvo::Grass")
            .Base<Engine::Component>()
            .Field("grassColors", &Grass::m_GrassColors)
            .Field("darkColor", &Grass::darkColor);
    }

    /// Collects the groups and their levels under this object.
    void LoadGrass();
    /// Gives every level's renderers the colours of its group and level.
    void LoadScene();

    const std::vector<ColorList>& bakedGrassColors() const { return m_GrassColors; }
    void SetBakedGrassColors(std::vector<ColorList> colors) { m_GrassColors = std::move(colors); }
    size_t groupCount() const { return m_GrassList.size(); }

    /// How dark the shaded grass is baked.
    float darkColor = 0.25f;

private:
    void Awake() override { LoadGrass(); }
    static void TintLevel(Engine::GameObject& level, const LodColors& colors);
    /// A group's levels: its children, or the group itself when it has none.
    static std::vector<Engine::GameObject*> LevelsOf(Engine::GameObject& group);

    /// The grass groups; one destroyed since reads as none.
    std::vector<Engine::Ref<Engine::GameObject>> m_GrassList;
    std::vector<ColorList> m_GrassColors;
};

}  // namespace Kelvo
