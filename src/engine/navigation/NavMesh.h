#pragma once
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavTypes.h"

namespace Engine {

/// A baked navigation mesh and the queries on it: nearest point, paths and the area under a point. Its links are
/// numbered in bake order; a link switched off is left out of every path found from then on.
class NavMesh : public Object {
public:
    /// Throws `std::runtime_error` on bytes that are not a navigation file.
    static Ref<NavMesh> Load(std::span<const uint8_t> bytes);
    ~NavMesh() override;

    /// The nearest point of the mesh within `radius` of `point` (in 3D) on an area of the mask.
    std::optional<NavHit> SamplePosition(Vector3 point, float radius, uint32_t areaMask) const;
    NavPath CalculatePath(Vector3 from, Vector3 to, uint32_t areaMask) const;
    /// The area of the surface just under (or at) `point`.
    std::optional<int> AreaAt(Vector3 point) const;
    /// The surface as triangles, links left out; for debug drawing and checks.
    std::vector<NavTriangle> Triangles() const;

    int LinkCount() const;
    const NavLinkDesc& Link(int link) const;
    void SetLinkEnabled(int link, bool enabled);
    bool IsLinkEnabled(int link) const;
    /// What owns the link, given back to the agent that crosses it.
    void SetLinkUser(int link, void* user);
    void* LinkUser(int link) const;

    /// How far from a point queries look for the mesh when they need a start.
    Vector3 searchExtents{1.5f, 3, 1.5f};

    struct State;
    State& state() const { return *m_State; }

private:
    NavMesh();
    std::unique_ptr<State> m_State;
};

}  // namespace Engine
