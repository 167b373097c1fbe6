/*
 * Turns a loaded model into child objects, or into batches merged into the render world when it is
 * static. Awake calls Build unless a model is already held; Build loads it, makes the static
 * batches if wanted, then walks the node tree twice. BuildNode creates the objects with their
 * renderers and extras, and BindSkins follows once the whole tree exists. The file-local helpers
 * turn the extras' JSON into poses, colours and physics components. OnDestroy takes the batches
 * out of the shared render world again.
 */
#include "engine/world/rendering/ModelRenderer.h"

#include <glm/gtx/matrix_decompose.hpp>

#include "engine/render/Model.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/Light.h"
#include "engine/world/rendering/ModelLibrary.h"
#include "engine/world/rendering/SkinnedMeshRenderer.h"

namespace Engine {

KELVO_REGISTER(ModelRenderer);

namespace {

void SetLocalPose(Transform& transform, const Matrix4& local) {
    Vector3 scale, translation, skew;
    Vector4 perspective;
    Quaternion rotation;
    // A matrix that cannot be split, such as one with a zero scale on an axis, leaves the
    // transform's pose as it was. Skew and perspective are computed but dropped, as a transform
    // takes just position, rotation and scale.
    if (!glm::decompose(local, scale, rotation, translation, skew, perspective)) return;
    transform.SetLocalPosition(translation);
    transform.SetLocalRotation(glm::normalize(rotation));
    transform.SetLocalScale(scale);
}

// White when the value is missing or has fewer than three entries. A fourth entry is ignored: [1,
// 0.5, 0.2, 0.3] still gets alpha 1.
Color ReadColor(const Json* value) {
    if (!value || value->size() < 3) return {1, 1, 1, 1};
    return {static_cast<float>((*value)[0].AsFloat()), static_cast<float>((*value)[1].AsFloat()),
            static_cast<float>((*value)[2].AsFloat()), 1};
}

/// A static box of the art's size. It is made by name, since colliders belong to the physics side, and while
/// the object sleeps, so that it enters the world with its size.
void AddBoxCollider(GameObject& object, const Json& collider) {
    const Json* size = collider.Find("size");
    const TypeInfo* type = Types::Find("Engine::BoxCollider");
    if (!size || size->size() < 3 || !type) return;
    // The active state is remembered and put back at the end, so an object that was already
    // inactive does not wake up here.
    bool active = object.activeSelf();
    object.SetActive(false);
    Ref<Component> box = object.AddComponent("Engine::BoxCollider");
    // The size is written through the reflected field, at an address computed from the component's
    // typed pointer. The cast relies on that field being a Vector3.
    const FieldInfo* field = box ? type->FindField("size") : nullptr;
    if (field)
        *static_cast<Vector3*>(field->At(type->fromObject(box.get()))) = {static_cast<float>((*size)[0].AsFloat()),
                                                                          static_cast<float>((*size)[1].AsFloat()),
                                                                          static_cast<float>((*size)[2].AsFloat())};
    object.SetActive(active);
}

/// A body of the art's mass on a node that has a collider (a shard of a pane), kinematic when the art says so.
/// It is made by name, as the collider is, and joins the world with its settings.
void AddBody(GameObject& object, const Json& body) {
    const TypeInfo* type = Types::Find("Engine::Rigidbody");
    if (!type) return;
    bool active = object.activeSelf();
    object.SetActive(false);
    Ref<Component> rigidbody = object.AddComponent("Engine::Rigidbody");
    void* fields = rigidbody ? type->fromObject(rigidbody.get()) : nullptr;
    const FieldInfo* mass = type->FindField("mass");
    const FieldInfo* kinematic = type->FindField("isKinematic");
    // Written when the component, the field and the JSON value all exist; otherwise the component
    // keeps its own default mass.
    if (const Json* value = body.Find("mass"); fields && mass && value)
        *static_cast<float*>(mass->At(fields)) = static_cast<float>(value->AsFloat());
    // A number such as 1 does not count as true here; the value must be a JSON bool.
    if (const Json* value = body.Find("kinematic"); fields && kinematic && value && value->kind() == JsonKind::Bool)
        *static_cast<bool*>(kinematic->At(fields)) = value->AsBool();
    object.SetActive(active);
}

}  // namespace

ModelRenderer::ModelRenderer() = default;
ModelRenderer::~ModelRenderer() = default;

// The list is filled by a static build alone, so for other models there is nothing to remove.
void ModelRenderer::OnDestroy() {
    for (const Ref<MeshInstance>& batch : m_Batches) WorldRendering::world().Remove(batch);
    m_Batches.clear();
}

void ModelRenderer::Awake() {
    if (!m_Model) Build();
}

// A failed load leaves m_Model empty, so an early call that returned false is tried again by
// Awake, while a successful one is not repeated.
bool ModelRenderer::Build() {
    m_Model = ModelLibrary::Load(m_Path);
    if (!m_Model) return false;
    if (m_Static) {
        // Scenery is merged from uploaded meshes; a model read while no context was current uploads now.
        for (const Ref<Mesh>& mesh : m_Model->meshes)
            if (mesh && !mesh->IsReady()) mesh->Apply();
        m_Model->AddStatic(WorldRendering::world(), transform().localToWorldMatrix(),
                           static_cast<uint8_t>(gameObject().layer()));
        RenderWorld& world = WorldRendering::world();
        // The count taken before batching marks where this model's batches begin. With 12
        // instances before and 15 after, entries 12 to 14 are kept, to receive the light map and
        // to be removed in OnDestroy. This relies on batching appending to the list.
        size_t before = world.instances().size();
        world.BuildStaticBatches(30);
        m_Batches.assign(world.instances().begin() + static_cast<std::ptrdiff_t>(before), world.instances().end());
        for (const Ref<MeshInstance>& batch : m_Batches) {
            batch->lightmapIndex = m_LightmapIndex;
            batch->lightmapScaleOffset = m_LightmapScaleOffset;
        }
    }
    // Static models go through this as well: they get no mesh renderers, but their nodes still
    // carry lights, colliders and anchors.
    for (int root : m_Model->roots) BuildNode(root, transform());
    // Binding waits for a second pass because a skin's bones may be nodes that come later in the
    // tree than the mesh that uses them.
    for (int root : m_Model->roots) BindSkins(root);
    return true;
}

Transform* ModelRenderer::FindNode(std::string_view name) const {
    return FindDescendant(const_cast<Transform&>(transform()), name);
}

void ModelRenderer::BuildNode(int index, Transform& parent) {
    const ModelNode& node = m_Model->nodes[static_cast<size_t>(index)];
    // An existing child keeps its own layer and pose, yet still receives the renderer, the extras
    // and the children below.
    Transform* existing = parent.Find(node.name);
    Ref<GameObject> object =
        existing ? Ref<GameObject>(&existing->gameObject()) : GameObject::Create(node.name, &parent);
    if (!existing) {
        object->SetLayer(gameObject().layer());
        SetLocalPose(object->transform(), node.local);
    }
    // A negative mesh or skin index means the node has none.
    if (node.mesh >= 0 && !m_Static) {
        Ref<MeshRenderer> renderer = node.skin >= 0 ? Ref<MeshRenderer>(object->AddComponent<SkinnedMeshRenderer>())
                                                    : object->AddComponent<MeshRenderer>();
        renderer->SetMesh(m_Model->meshes[static_cast<size_t>(node.mesh)], m_Model->MaterialsOf(node.mesh));
        renderer->SetCastShadows(m_CastShadows);
    }
    AddExtras(*object, node.name);
    for (int child : node.children) BuildNode(child, object->transform());
}

// Nodes without extras yield a null JSON value, which the kind check turns away.
void ModelRenderer::AddExtras(GameObject& object, const std::string& node) {
    const Json& extras = ModelLibrary::NodeExtras(m_Path, node);
    if (extras.kind() != JsonKind::Object) return;
    if (const Json* light = extras.Find("light")) {
        Ref<Light> lamp = object.AddComponent<Light>();
        lamp->SetColor(ReadColor(light->Find("color")));
        const Json* range = light->Find("range");
        const Json* intensity = light->Find("intensity");
        lamp->SetRange(range ? static_cast<float>(range->AsFloat()) : 10);
        // The component's factor scales the art's value: an intensity of 2 with a factor of 0.5
        // gives 1, and a light without an intensity counts as 1 before scaling.
        lamp->SetIntensity((intensity ? static_cast<float>(intensity->AsFloat()) : 1) * m_LightIntensity);
    }
    if (const Json* collider = extras.Find("collider")) AddBoxCollider(object, *collider);
    if (const Json* body = extras.Find("body")) AddBody(object, *body);
    // A hidden node is switched off but not skipped: BuildNode still creates its children under
    // it.
    if (const Json* hidden = extras.Find("hidden"); hidden && hidden->kind() == JsonKind::Bool && hidden->AsBool())
        object.SetActive(false);
}

void ModelRenderer::BindSkins(int index) {
    const ModelNode& node = m_Model->nodes[static_cast<size_t>(index)];
    // The renderer is looked up again by node name, since BuildNode keeps no pointers. A node with
    // a skin but no skinned renderer is passed over.
    if (node.skin >= 0 && !m_Static)
        if (Transform* at = FindNode(node.name))
            if (Ref<SkinnedMeshRenderer> skinned = at->gameObject().GetComponent<SkinnedMeshRenderer>())
                skinned->BindBones(transform(), m_Model->skins[static_cast<size_t>(node.skin)]);
    for (int child : node.children) BindSkins(child);
}

}  // namespace Engine
