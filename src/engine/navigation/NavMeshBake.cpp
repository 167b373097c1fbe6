/*
 * Bakes triangle meshes, area volumes and links into the bytes of a navigation file. The geometry
 * is rasterised into a voxel heightfield, filtered and cut down to what an agent can stand on,
 * then traced into polygons and packed as one Detour tile. Each step fills a member of
 * `RecastParts` that a later one reads, so their order is fixed. Areas are held one higher from
 * rasterising until the end of `BuildSurface`. A failed step throws, and no partial result is
 * returned.
 */
#include "engine/navigation/NavMeshBake.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/navigation/NavMeshFile.h"

namespace Engine {

namespace {

// Recast's area 0 means "no surface", so every area is baked one higher and put back after.
unsigned char BakedArea(int area) { return area == NavArea::NotWalkable ? RC_NULL_AREA : (unsigned char)(area + 1); }

// Holds the working data of one bake. Each pointer releases through Recast's own free function, so
// a throw from any step still frees everything built so far.
struct RecastParts {
    rcContext context{false};
    std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)> heightfield{rcAllocHeightfield(), rcFreeHeightField};
    std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> compact{rcAllocCompactHeightfield(),
                                                                                       rcFreeCompactHeightfield};
    std::unique_ptr<rcContourSet, decltype(&rcFreeContourSet)> contours{rcAllocContourSet(), rcFreeContourSet};
    std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)> polys{rcAllocPolyMesh(), rcFreePolyMesh};
    std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail{rcAllocPolyMeshDetail(),
                                                                              rcFreePolyMeshDetail};
};

// Recast reports failure by its return value; this turns it into an exception that names the step.
void Require(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("navigation bake failed: ") + step);
}

// The range test comes first because shifting by a negative amount or by 32 and more is undefined.
// Layer 3 is in when the mask has bit value 8.
bool Included(const NavBakeInputs& inputs, const NavBakeMesh& mesh) {
    return mesh.layer >= 0 && mesh.layer < 32 && ((inputs.layerMask >> mesh.layer) & 1u);
}

// Flying surfaces are baked above their geometry. Bounds, rasterising and solid clearing must all
// add the same lift, or they would disagree about where the mesh is.
Vector3 Lift(const NavBakeMesh& mesh, const NavBakeSettings& settings) {
    return mesh.area == NavArea::Fly ? Vector3(0, settings.flyHeight, 0) : Vector3(0);
}

// Bounds that differ are taken as given; equal corners ask for a box fitted around the included
// meshes.
void FindBounds(const NavBakeInputs& inputs, const NavBakeSettings& settings, float* min, float* max) {
    if (inputs.boundsMin != inputs.boundsMax) {
        for (int i = 0; i < 3; ++i) min[i] = inputs.boundsMin[i], max[i] = inputs.boundsMax[i];
        return;
    }
    // The box starts inside out, so if no vertex widens it, min stays above max and the check
    // below reports missing geometry.
    for (int i = 0; i < 3; ++i) min[i] = std::numeric_limits<float>::max(), max[i] = -min[i];
    for (const NavBakeMesh& mesh : inputs.meshes) {
        if (!Included(inputs, mesh)) continue;
        for (Vector3 v : mesh.vertices) {
            v += Lift(mesh, settings);
            for (int i = 0; i < 3; ++i) min[i] = std::min(min[i], v[i]), max[i] = std::max(max[i], v[i]);
        }
    }
    Require(min[0] <= max[0], "no geometry");
    max[1] += settings.agentHeight;
}

// Converts world units to cells, rounding against the agent: with cells 0.3 wide and 0.2 high, a
// radius of 0.5 becomes 2 cells (1.67 rounded up) and a climb of 0.5 becomes 2 (2.5 rounded down).
// The bounds and grid size are left for the caller to fill in.
rcConfig MakeConfig(const NavBakeSettings& settings) {
    rcConfig config{};
    config.cs = settings.cellSize, config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    config.walkableHeight = int(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = int(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = int(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = int(settings.maxEdgeLength / config.cs);
    config.maxSimplificationError = settings.maxEdgeError;
    // Region sizes are passed on unscaled, so the settings give them as numbers of cells.
    config.minRegionArea = int(settings.minRegionArea);
    config.mergeRegionArea = int(settings.mergeRegionArea);
    // Six is the most corners Detour allows in a polygon.
    config.maxVertsPerPoly = 6;
    // The two detail values go the other way, from cells to world units, as Recast expects them.
    config.detailSampleDist = settings.detailSampleDistance * config.cs;
    config.detailSampleMaxError = settings.detailSampleMaxError * config.ch;
    return config;
}

void Rasterize(RecastParts& parts, const NavBakeInputs& inputs, const NavBakeSettings& settings,
               const rcConfig& config) {
    for (const NavBakeMesh& mesh : inputs.meshes) {
        if (!Included(inputs, mesh) || mesh.indices.size() < 3) continue;
        std::vector<float> vertices;
        for (Vector3 v : mesh.vertices) {
            v += Lift(mesh, settings);
            vertices.insert(vertices.end(), {v.x, v.y, v.z});
        }
        std::vector<int> triangles;
        for (uint32_t index : mesh.indices) {
            // Recast does not check indices and would read outside the vertex array.
            if (index >= mesh.vertices.size()) throw std::invalid_argument("navigation geometry index out of range");
            triangles.push_back(int(index));
        }
        // Indices left over after the last full triangle are ignored: 7 indices make 2 triangles.
        const int count = int(triangles.size() / 3);
        std::vector<unsigned char> areas(count, 0);
        rcMarkWalkableTriangles(&parts.context, config.walkableSlopeAngle, vertices.data(), int(mesh.vertices.size()),
                                triangles.data(), count, areas.data());
        // Triangles too steep to walk keep area 0. They are still rasterised, so they block the
        // space they fill, and so does a mesh that is not walkable as a whole.
        for (unsigned char& area : areas)
            if (area != RC_NULL_AREA) area = BakedArea(mesh.area);
        // Where overlapping spans have tops within the climb height of each other, Recast keeps
        // the higher area number.
        Require(rcRasterizeTriangles(&parts.context, vertices.data(), int(mesh.vertices.size()), triangles.data(),
                                     areas.data(), count, *parts.heightfield, config.walkableClimb),
                "rasterise");
    }
}

/// The convex outline of a mesh seen from above, as x, y, z triples at height 0.
std::vector<float> Footprint(const NavBakeMesh& mesh) {
    // World z is stored as the y of these 2D points. There must be at least one vertex, since the
    // backward pass below starts from the size less one.
    std::vector<Vector2> points;
    for (Vector3 v : mesh.vertices) points.push_back({v.x, v.z});
    // The hull is built by a monotone chain, which needs the points ordered by x and then y.
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Positive for a left turn from o through a to b. Dropping points at 0 or less removes dents,
    // duplicates and points along a straight edge: (0,0), (1,0), (2,0) gives 0, so the middle one
    // goes.
    auto turn = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vector2> hull(2 * points.size());
    size_t count = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (count >= 2 && turn(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    // The way back adds the other side of the hull. `lower` stops it from removing points of the
    // finished first side.
    for (size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
        while (count >= lower && turn(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    std::vector<float> outline;
    // The backward pass ends on the point the hull began with, so the last entry is left out.
    for (size_t i = 0; i + 1 < count; ++i) outline.insert(outline.end(), {hull[i].x, 0, hull[i].y});
    return outline;
}

// Removes the walkable surface inside each solid mesh, over its full height. The outline is
// convex, so the notch of an L-shaped mesh is cleared as well.
void ClearSolids(RecastParts& parts, const NavBakeInputs& inputs, const NavBakeSettings& settings) {
    for (const NavBakeMesh& mesh : inputs.meshes) {
        if (!mesh.solid || !Included(inputs, mesh) || mesh.vertices.size() < 3) continue;
        const std::vector<float> outline = Footprint(mesh);
        // Fewer than three corners means the mesh is only a line or a point from above and covers
        // no ground.
        if (outline.size() < 9) continue;
        float low = std::numeric_limits<float>::max(), high = -low;
        for (Vector3 v : mesh.vertices) low = std::min(low, v.y), high = std::max(high, v.y);
        const float lift = Lift(mesh, settings).y;
        rcMarkConvexPolyArea(&parts.context, outline.data(), int(outline.size() / 3), low + lift, high + lift,
                             RC_NULL_AREA, *parts.compact);
    }
}

void BuildSurface(RecastParts& parts, const NavBakeInputs& inputs, const NavBakeSettings& settings,
                  const rcConfig& config) {
    // This filter can make low obstacles walkable again when they are within climbing height, so
    // it runs before the two that rule out ledges and spaces too low to stand in.
    rcFilterLowHangingWalkableObstacles(&parts.context, config.walkableClimb, *parts.heightfield);
    rcFilterLedgeSpans(&parts.context, config.walkableHeight, config.walkableClimb, *parts.heightfield);
    rcFilterWalkableLowHeightSpans(&parts.context, config.walkableHeight, *parts.heightfield);
    Require(rcBuildCompactHeightfield(&parts.context, config.walkableHeight, config.walkableClimb, *parts.heightfield,
                                      *parts.compact),
            "compact");
    // Solids are cleared before the erosion so that the agent's radius is kept free around them
    // too.
    ClearSolids(parts, inputs, settings);
    Require(rcErodeWalkableArea(&parts.context, config.walkableRadius, *parts.compact), "erode");
    // Volumes are painted after the erosion, so their edges stay where they were placed, with no
    // margin for the agent's radius. They recolour only surface that is still walkable, and where
    // two overlap the later one wins.
    for (const NavAreaVolume& volume : inputs.volumes) {
        const float min[3] = {volume.min.x, volume.min.y, volume.min.z},
                    max[3] = {volume.max.x, volume.max.y, volume.max.z};
        rcMarkBoxArea(&parts.context, min, max, BakedArea(volume.area), *parts.compact);
    }
    // The region step grows its regions from this distance field, so it has to be built first.
    Require(rcBuildDistanceField(&parts.context, *parts.compact), "distance field");
    // The border size is 0 because a single tile has no neighbours to join.
    Require(rcBuildRegions(&parts.context, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea), "regions");
    Require(rcBuildContours(&parts.context, *parts.compact, config.maxSimplificationError, config.maxEdgeLen,
                            *parts.contours),
            "contours");
    Require(rcBuildPolyMesh(&parts.context, *parts.contours, config.maxVertsPerPoly, *parts.polys), "polygons");
    Require(rcBuildPolyMeshDetail(&parts.context, *parts.polys, *parts.compact, config.detailSampleDist,
                                  config.detailSampleMaxError, *parts.detail),
            "detail");
    Require(parts.polys->npolys > 0, "no walkable surface");
    // Undoes the shift by one and gives each polygon the flag bit that query filters test: a
    // stored 3 becomes area 2 with flag 4.
    for (int i = 0; i < parts.polys->npolys; ++i) {
        const int area = parts.polys->areas[i] - 1;
        parts.polys->areas[i] = (unsigned char)area;
        parts.polys->flags[i] = (unsigned short)(1u << area);
    }
}

// Packs the polygons and links into Detour's tile format. `params` only points at the arrays, so
// they must outlive the call that builds the tile.
std::vector<uint8_t> CreateTile(const RecastParts& parts, const NavBakeInputs& inputs, const NavBakeSettings& settings,
                                const rcConfig& config) {
    const rcPolyMesh& polys = *parts.polys;
    const rcPolyMeshDetail& detail = *parts.detail;
    dtNavMeshCreateParams params{};
    params.verts = polys.verts, params.vertCount = polys.nverts;
    params.polys = polys.polys, params.polyAreas = polys.areas, params.polyFlags = polys.flags;
    params.polyCount = polys.npolys, params.nvp = polys.nvp;
    params.detailMeshes = detail.meshes, params.detailVerts = detail.verts, params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris, params.detailTriCount = detail.ntris;
    std::vector<float> linkVerts, linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkDirections;
    std::vector<unsigned int> linkIds;
    for (size_t i = 0; i < inputs.links.size(); ++i) {
        const NavLinkDesc& link = inputs.links[i];
        linkVerts.insert(linkVerts.end(),
                         {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
        linkRadii.push_back(link.radius);
        linkFlags.push_back((unsigned short)((1u << link.area) | NavMeshFile::LinkFlag));
        linkAreas.push_back((unsigned char)link.area);
        linkDirections.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        // The link's position in the input becomes its id, by which loading matches a polygon to
        // its link.
        linkIds.push_back((unsigned int)i);
    }
    // The pointers are taken only after the loop, since a growing vector may move its storage.
    params.offMeshConVerts = linkVerts.data(), params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data(), params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirections.data(), params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = int(inputs.links.size());
    // Detour wants these sizes in world units, not in the cells held by `config`.
    params.walkableHeight = settings.agentHeight, params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polys.bmin), rcVcopy(params.bmax, polys.bmax);
    params.cs = config.cs, params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "tile");
    // Detour allocated the block, so it is copied out and given back with dtFree.
    std::vector<uint8_t> tile(data, data + size);
    dtFree(data);
    return tile;
}

}  // namespace

// Input checks cover every mesh, even those the layer mask leaves out, and run before any Recast
// work starts.
std::vector<uint8_t> BakeNavMesh(const NavBakeInputs& inputs, const NavBakeSettings& settings) {
    for (const NavBakeMesh& mesh : inputs.meshes) {
        if (mesh.area < 0 || mesh.area >= NavArea::Count) throw std::invalid_argument("navigation area out of range");
        // Recast turns coordinates into cells unchecked: a point that is not a number would index anywhere.
        for (Vector3 v : mesh.vertices)
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
                throw std::invalid_argument("navigation geometry has a point that is not a number");
    }
    rcConfig config = MakeConfig(settings);
    FindBounds(inputs, settings, config.bmin, config.bmax);
    // Needs both the bounds and the cell size: a box 10 wide with cells of 0.3 gives 33 columns.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    RecastParts parts;
    Require(rcCreateHeightfield(&parts.context, *parts.heightfield, config.width, config.height, config.bmin,
                                config.bmax, config.cs, config.ch),
            "heightfield");
    Rasterize(parts, inputs, settings, config);
    BuildSurface(parts, inputs, settings, config);
    NavMeshFile file;
    // The order must not change here, because the ids in the tile index this list.
    file.links = inputs.links;
    file.tile = CreateTile(parts, inputs, settings, config);
    return file.Encode();
}

// Collects the geometry only after all the before hooks have run, so it sees what they changed.
std::vector<uint8_t> BakeNavMesh(const NavBakeHooks& hooks, const std::function<NavBakeInputs()>& collect,
                                 const NavBakeSettings& settings) {
    // These also run when a before hook or the collecting fails, so an after hook cannot assume
    // that its counterpart ran.
    auto runAfter = [&] {
        for (const auto& hook : hooks.after) hook();
    };
    try {
        for (const auto& hook : hooks.before) hook();
        std::vector<uint8_t> baked = BakeNavMesh(collect(), settings);
        runAfter();
        return baked;
    } catch (...) {
        runAfter();
        // Passes the original error on to the caller once the after hooks have finished.
        throw;
    }
}

}  // namespace Engine
