#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

class Hero;

/// A configurable test over a squad, kept in passive-skill definitions. It works on any list from which a hero can be
/// taken, so the same filter selects among hero records and among the heroes fighting in a mission.
class IHeroFilter : public Engine::Object {
public:
    static void Describe(Engine::Type<IHeroFilter>& type) { type.Name("Kelvo::IHeroFilter"); }

    /// The positions of the heroes that pass, in order. Every entry must be a hero.
    virtual std::vector<size_t> Select(std::span<const Hero* const> heroes) const = 0;

    /// The elements of `data` whose hero passes, in their order; `data` itself is left as it is.
    template <class T, class Selector>
    std::vector<T> FilterHeroes(const std::vector<T>& data, Selector heroSelector) const {
        std::vector<const Hero*> heroes;
        heroes.reserve(data.size());
        for (const T& element : data) heroes.push_back(&static_cast<const Hero&>(heroSelector(element)));
        std::vector<T> passed;
        for (size_t at : Select(heroes)) passed.push_back(data[at]);
        return passed;
    }
};

/// Applies filters in list order, each to what the one before let through; no filter leaves the list as it is.
template <class T, class Filters, class Selector>
std::vector<T> ApplyHeroFilters(const Filters& filters, std::vector<T> data, Selector heroSelector) {
    for (const auto& filter : filters) data = filter->FilterHeroes(data, heroSelector);
    return data;
}

}  // namespace Kelvo
