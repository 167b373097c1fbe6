#pragma once
// The Detour side of a navigation mesh, for the navigation sources only.
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshFile.h"

namespace Engine {

inline Vector3 FromDetour(const float* v) { return {v[0], v[1], v[2]}; }

struct NavMesh::State {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    std::vector<NavLinkDesc> links;
    std::vector<dtPolyRef> linkPolys;
    std::vector<bool> linkEnabled;
    std::vector<void*> linkUsers;

    /// A filter over the areas of the mask; `withLinks` false keeps steering off the links.
    static dtQueryFilter Filter(uint32_t areaMask, bool withLinks);
    /// The link a poly is, or -1.
    int LinkOfPoly(dtPolyRef poly) const;
    /// The polys from near `from` to near `to`, and where the route starts and ends on them.
    struct Route {
        NavPathStatus status = NavPathStatus::None;
        static constexpr int MaxPolys = 512;
        float start[3]{}, end[3]{};
        std::array<dtPolyRef, MaxPolys> polys;
        int count = 0;
    };
    Route FindRoute(Vector3 from, Vector3 to, const dtQueryFilter& filter, Vector3 extents) const;
    dtPolyRef Nearest(Vector3 point, Vector3 extents, const dtQueryFilter& filter, float* nearest) const;
};

}  // namespace Engine
