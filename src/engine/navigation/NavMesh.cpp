/*
 * Loads a baked navigation file into a Detour mesh of one tile and answers point, path and area
 * queries on it. `Load` fills the `State` that the rest reads, including several link arrays that
 * share one index, the link's number. A query turns its area mask into a Detour filter, snaps its
 * points to polygons with `Nearest` and reads the mesh from there. Switching a link rewrites its
 * polygon's flags, so later searches see the change without a rebuild.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCommon.h>

#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/navigation/NavMeshState.h"

namespace Engine {

namespace {

constexpr int MaxPathPolys = NavMesh::State::Route::MaxPolys;
constexpr int SearchNodes = 4096;

const dtMeshTile& OnlyTile(const dtNavMesh& mesh) { return *std::as_const(mesh).getTile(0); }

}  // namespace

// Each surface polygon carries its area as one flag bit, so the mask serves as the include flags:
// area 2 has flag 4 and passes a mask of 6. A polygon needs one included bit and no excluded one,
// which lets `LinkFlag` shut out links whose area is in the mask.
dtQueryFilter NavMesh::State::Filter(uint32_t areaMask, bool withLinks) {
    dtQueryFilter filter;
    filter.setIncludeFlags((unsigned short)(areaMask & NavArea::AllAreas));
    filter.setExcludeFlags(withLinks ? 0 : NavMeshFile::LinkFlag);
    return filter;
}

int NavMesh::State::LinkOfPoly(dtPolyRef poly) const {
    for (size_t i = 0; i < linkPolys.size(); ++i)
        if (linkPolys[i] == poly) return int(i);
    return -1;
}

// Searches a box that reaches `extents` to each side of the point. A failed query and an empty box
// both give 0, Detour's null reference, so test the result before reading `nearest`.
dtPolyRef NavMesh::State::Nearest(Vector3 point, Vector3 extents, const dtQueryFilter& filter, float* nearest) const {
    dtPolyRef ref = 0;
    const float at[3] = {point.x, point.y, point.z}, half[3] = {extents.x, extents.y, extents.z};
    if (dtStatusFailed(query.findNearestPoly(at, half, &filter, &ref, nearest))) return 0;
    return ref;
}

NavMesh::State::Route NavMesh::State::FindRoute(Vector3 from, Vector3 to, const dtQueryFilter& filter,
                                                Vector3 extents) const {
    Route route;
    const dtPolyRef start = Nearest(from, extents, filter, route.start);
    const dtPolyRef end = Nearest(to, extents, filter, route.end);
    if (!start || !end) return route;
    const dtStatus status =
        query.findPath(start, end, route.start, route.end, &filter, route.polys.data(), &route.count, MaxPathPolys);
    if (dtStatusFailed(status)) route.count = 0;
    if (route.count == 0) return route;
    const dtPolyRef last = route.polys[route.count - 1];
    // A route cut short by a full polygon buffer also stops before `end`, so the last polygon is
    // compared as well as the status bit.
    const bool partial = (status & DT_PARTIAL_RESULT) || last != end;
    // The goal moves onto the last polygon reached, so that the end point belongs to the corridor
    // leading to it.
    if (partial) query.closestPointOnPoly(last, route.end, route.end, nullptr);
    route.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return route;
}

NavMesh::NavMesh() : m_State(std::make_unique<State>()) {}
NavMesh::~NavMesh() = default;

Ref<NavMesh> NavMesh::Load(std::span<const uint8_t> bytes) {
    NavMeshFile file = NavMeshFile::Decode(bytes);
    Ref<NavMesh> navMesh(new NavMesh());
    State& state = *navMesh->m_State;
    // The block must come from Detour's allocator, because with DT_TILE_FREE_DATA the mesh takes
    // it over and frees it itself.
    auto* data = static_cast<unsigned char*>(dtAlloc(int(file.tile.size()), DT_ALLOC_PERM));
    std::memcpy(data, file.tile.data(), file.tile.size());
    // Ownership passes only when init succeeds, so the failing branch still has to free the block.
    if (dtStatusFailed(state.mesh.init(data, int(file.tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw std::runtime_error("navigation file holds no usable mesh");
    }
    if (dtStatusFailed(state.query.init(&state.mesh, SearchNodes))) throw std::runtime_error("navigation query");
    state.links = std::move(file.links);
    state.linkPolys.assign(state.links.size(), 0);
    state.linkEnabled.assign(state.links.size(), true);
    state.linkUsers.assign(state.links.size(), nullptr);
    const dtMeshTile& tile = OnlyTile(state.mesh);
    const dtPolyRef base = state.mesh.getPolyRefBase(&tile);
    // Detour leaves out links that start outside the tile, so its list can be shorter than
    // `links`. The user id is the link's number from the bake; a link that was left out keeps
    // polygon 0.
    for (int i = 0; i < tile.header->offMeshConCount; ++i) {
        const dtOffMeshConnection& link = tile.offMeshCons[i];
        if (link.userId < state.links.size()) state.linkPolys[link.userId] = base | link.poly;
    }
    return navMesh;
}

std::optional<NavHit> NavMesh::SamplePosition(Vector3 point, float radius, uint32_t areaMask) const {
    // The negated test also refuses a radius that is not a number.
    if ((areaMask & NavArea::AllAreas) == 0 || !(radius >= 0)) return std::nullopt;
    float nearest[3];
    const dtPolyRef ref = m_State->Nearest(point, Vector3(radius), State::Filter(areaMask, false), nearest);
    if (!ref) return std::nullopt;
    const Vector3 position = FromDetour(nearest);
    const float distance = glm::distance(position, point);
    // The search box reaches beyond the sphere at its corners: with radius 1, a point 0.9 away
    // along both x and z is in the box but 1.27 away.
    if (distance > radius) return std::nullopt;
    unsigned char area = 0;
    m_State->mesh.getPolyArea(ref, &area);
    return NavHit{position, area, distance};
}

NavPath NavMesh::CalculatePath(Vector3 from, Vector3 to, uint32_t areaMask) const {
    NavPath path;
    if ((areaMask & NavArea::AllAreas) == 0) return path;
    const State::Route route = m_State->FindRoute(from, to, State::Filter(areaMask, true), searchExtents);
    if (route.status == NavPathStatus::None) return path;
    float corners[MaxPathPolys * 3];
    unsigned char flags[MaxPathPolys];
    int count = 0;
    m_State->query.findStraightPath(route.start, route.end, route.polys.data(), route.count, corners, flags, nullptr,
                                    &count, MaxPathPolys);
    path.status = route.status;
    for (int i = 0; i < count; ++i) {
        path.corners.push_back(FromDetour(&corners[i * 3]));
        // Marks the corner where a link is entered, and keeps this list index for index with the
        // corners.
        path.linkStart.push_back((flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0);
    }
    return path;
}

std::optional<int> NavMesh::AreaAt(Vector3 point) const {
    float nearest[3];
    const dtPolyRef ref = m_State->Nearest(point, {0.1f, 3, 0.1f}, State::Filter(NavArea::AllAreas, false), nearest);
    if (!ref) return std::nullopt;
    unsigned char area = 0;
    m_State->mesh.getPolyArea(ref, &area);
    return area;
}

std::vector<NavTriangle> NavMesh::Triangles() const {
    std::vector<NavTriangle> triangles;
    const dtMeshTile& tile = OnlyTile(m_State->mesh);
    for (int i = 0; i < tile.header->polyCount; ++i) {
        const dtPoly& poly = tile.polys[i];
        // Link polygons have no entry in `detailMeshes`, so they must be skipped before it is
        // indexed.
        if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
        const dtPolyDetail& detail = tile.detailMeshes[i];
        // Detail indices count the polygon's own corners first and its extra vertices after them:
        // with 5 corners, index 6 is the extra vertex at `vertBase` + 1.
        auto vertex = [&](unsigned char index) {
            return index < poly.vertCount
                       ? FromDetour(&tile.verts[poly.verts[index] * 3])
                       : FromDetour(&tile.detailVerts[(detail.vertBase + index - poly.vertCount) * 3]);
        };
        for (int j = 0; j < detail.triCount; ++j) {
            // Four bytes a triangle: three vertex indices, then edge flags that are not needed
            // here.
            const unsigned char* t = &tile.detailTris[(detail.triBase + j) * 4];
            triangles.push_back({vertex(t[0]), vertex(t[1]), vertex(t[2]), int(poly.getArea())});
        }
    }
    return triangles;
}

int NavMesh::LinkCount() const { return int(m_State->links.size()); }

const NavLinkDesc& NavMesh::Link(int link) const { return m_State->links.at(link); }

void NavMesh::SetLinkEnabled(int link, bool enabled) {
    m_State->linkEnabled.at(link) = enabled;
    const NavLinkDesc& desc = m_State->links[link];
    // With no flags set, no include mask can match the polygon. Switching on restores the same
    // flags the bake wrote.
    if (m_State->linkPolys[link])
        m_State->mesh.setPolyFlags(m_State->linkPolys[link],
                                   enabled ? (unsigned short)((1u << desc.area) | NavMeshFile::LinkFlag) : 0);
}

bool NavMesh::IsLinkEnabled(int link) const { return m_State->linkEnabled.at(link); }
void NavMesh::SetLinkUser(int link, void* user) { m_State->linkUsers.at(link) = user; }
void* NavMesh::LinkUser(int link) const { return m_State->linkUsers.at(link); }

}  // namespace Engine
