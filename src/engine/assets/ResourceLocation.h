#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class ResourceLocation;

/// Extra data a location carries for whoever provides it.
class LocationData : public Object {};

/// Data that knows how many bytes its location still has to download. Each class of size data is one kind:
/// within a size pass the first computation of each kind is told to reset, so a kind that counts shared
/// content once (a pack behind several bundles, say) starts its counting afresh.
class SizeData : public LocationData {
public:
    virtual int64_t ComputeSize(const ResourceLocation& location, bool resetSizes) = 0;
};

/// One loadable resource: its key, where it is (`internalId`, a content path, a bundle or a file), what
/// kind of resource it is, and the remote bundles it needs first.
class ResourceLocation : public Object {
public:
    ResourceLocation(std::string primaryKey, std::string internalId, std::string resourceType,
                     std::vector<Ref<ResourceLocation>> dependencies = {}, Ref<LocationData> data = {})
        : primaryKey(std::move(primaryKey)),
          internalId(std::move(internalId)),
          resourceType(std::move(resourceType)),
          dependencies(std::move(dependencies)),
          data(std::move(data)) {}

    /// "key (type) at id".
    std::string ToString() const { return primaryKey + " (" + resourceType + ") at " + internalId; }

    std::string primaryKey;
    std::string internalId;
    std::string resourceType;
    std::vector<Ref<ResourceLocation>> dependencies;
    Ref<LocationData> data;
};

/// A series of size computations in which each kind of size data resets once, on its first computation.
class SizePass {
public:
    /// Bytes still to download for one location; 0 for a location without size data.
    int64_t Compute(const ResourceLocation& location);
    /// The sum over distinct dependencies of the given locations.
    int64_t Total(const std::vector<Ref<ResourceLocation>>& locations);

private:
    std::set<std::type_index> m_Kinds;
};

}  // namespace Engine
