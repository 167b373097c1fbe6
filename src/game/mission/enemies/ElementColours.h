#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// The colour of each element, written in one file alone: the glow of its enemies' accents and the flash of its
/// heroes' weapons here, and, through the effects recipe that reads the same file, its rounds, the breath on its
/// guns and the bursts of its hits, kills and spawns. "None" is the plain tracer of a weapon of no element.
class ElementColours : public Engine::DataAsset {
public:
    struct Entry {
        static void Describe(Engine::Type<Entry>& type) {
            type.Name("Kelvo::ElementColours::Entry").Field("color", &Entry::color);
        }
        Engine::Color color{1, 1, 1, 1};
    };

    static void Describe(Engine::Type<ElementColours>& type) {
        type.Name("Kelvo::ElementColours").Base<Engine::DataAsset>().Field("colours", &ElementColours::colours);
    }

    static constexpr const char* kPath = "definitions/Game/ElementColours";

    /// The element's colour; none for one the file leaves out.
    std::optional<Engine::Color> Find(ElementType element) const;
    /// The elements of the game that the file leaves out, in their order.
    std::vector<ElementType> Missing() const;

    std::map<ElementType, Entry> colours;
};

}  // namespace Kelvo
