/*
 * Adds up the bytes still to download for a set of locations, asking each one's size data and
 * telling a kind to reset when the pass first meets it.
 */
#include "engine/assets/ResourceLocation.h"

#include <unordered_set>

namespace Engine {

int64_t SizePass::Compute(const ResourceLocation& location) {
    auto size = location.data.As<SizeData>();
    if (!size) return 0;
    SizeData& data = *size;
    // typeid on the reference yields the object's actual class; insert reports true only for its
    // first appearance in this pass.
    const bool reset = m_Kinds.insert(std::type_index(typeid(data))).second;
    return data.ComputeSize(location, reset);
}

int64_t SizePass::Total(const std::vector<Ref<ResourceLocation>>& locations) {
    std::unordered_set<const Object*> seen;
    int64_t total = 0;
    for (const Ref<ResourceLocation>& location : locations) {
        if (!location) continue;
        // Only dependencies are counted, not the listed locations' own data; a bundle shared by
        // two locations adds its size once.
        for (const Ref<ResourceLocation>& dependency : location->dependencies)
            if (dependency && seen.insert(dependency.object()).second) total += Compute(*dependency);
    }
    return total;
}

}  // namespace Engine
