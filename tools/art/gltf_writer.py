"""Writes a `Model` as glTF 2.0: NAME.gltf (JSON) beside NAME.bin (one buffer).

The recipes' space is the engine's (left-handed, x right, y up, z forward). glTF's is right-handed with +z the
front of an asset, so the writer mirrors x: a point (x, y, z) is written (-x, y, z), a rotation (x, y, z, w) as
(x, -y, -z, w), and every triangle's winding is reversed. The engine undoes the same on load. Forward stays +z and
a bone named `_L` stays on the figure's left in both spaces.

Meshes are not indexed: each triangle has its own three corners with the face's normal. Primitives are split by
material: "surface" (lit, vertex colours), "shiny" (glass: metallic and smooth, so the engine mirrors the place's
reflection on it) and one "glow_RRGGBB" per glow colour (emissive). A model whose extras name a `translucent`
opacity has every material blended at that opacity and seen from both sides. Output is byte-for-byte
the same for the same model.
"""
import json
import os
import struct

from model import Point
from vecmath import add, cross, mat_to_columns, mat_translation, normalize, scale, sub

FLOAT, UNSIGNED_BYTE = 5126, 5121
ARRAY_BUFFER = 34962


def to_gltf_point(p):
    return (-p[0], p[1], p[2])


def to_gltf_rotation(q):
    return (q[0], -q[1], -q[2], q[3])


def write_gltf(model, directory):
    os.makedirs(directory, exist_ok=True)
    doc, blob = GltfBuilder(model).build()
    with open(os.path.join(directory, model.name + ".bin"), "wb") as f:
        f.write(blob)
    with open(os.path.join(directory, model.name + ".gltf"), "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(doc, indent=1, ensure_ascii=True))
        f.write("\n")


def _num(x):
    x = round(float(x), 6)
    return 0.0 if x == 0.0 else x


def _vec(values):
    return [_num(v) for v in values]


def _extras(value):
    if isinstance(value, Point):
        return _vec(to_gltf_point(value))
    if isinstance(value, dict):
        return {k: _extras(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [_extras(v) for v in value]
    if isinstance(value, float):
        return _num(value)
    return value


class GltfBuilder:
    def __init__(self, model):
        self.model = model
        self.blob = bytearray()
        self.doc = {"asset": {"version": "2.0", "generator": "kelvo art recipes"},
                    "scene": 0, "scenes": [{"name": model.name, "nodes": [0]}],
                    "nodes": [], "meshes": [], "materials": [], "accessors": [], "bufferViews": [], "buffers": []}
        self._materials = {}
        self._mesh_ids = {}
        self._views = {}
        self._bone_nodes = {}

    def build(self):
        model = self.model
        root = self._node({"name": model.name})
        if model.extras:
            self.doc["nodes"][root]["extras"] = _extras(model.extras)
        children = []
        if model.skeleton is not None:
            body, bones = self._skinned_figure()
            # A skinned mesh ignores its parents' transforms, so it stands at the scene's root.
            self.doc["scenes"][0]["nodes"].append(body)
            children += bones
        children += [self._static_node(n) for n in model.nodes]
        if children:
            self.doc["nodes"][root]["children"] = children
        if model.clips:
            self.doc["animations"] = [self._animation(c) for c in model.clips]
        self.doc["buffers"] = [{"uri": model.name + ".bin", "byteLength": len(self.blob)}]
        for key in ("meshes", "materials", "accessors", "bufferViews"):
            if not self.doc[key]:
                del self.doc[key]
        return self.doc, bytes(self.blob)

    def _node(self, fields):
        self.doc["nodes"].append(fields)
        return len(self.doc["nodes"]) - 1

    def _static_node(self, node, parent_origin=(0.0, 0.0, 0.0)):
        fields = {"name": node.name}
        t = sub(node.translation, parent_origin)
        if any(abs(c) > 1e-9 for c in t):
            fields["translation"] = _vec(to_gltf_point(t))
        if tuple(node.rotation) != (0.0, 0.0, 0.0, 1.0):
            fields["rotation"] = _vec(to_gltf_rotation(node.rotation))
        if node.mesh is not None:
            fields["mesh"] = self._mesh(node.mesh, node.name, None)
        if node.extras:
            fields["extras"] = _extras(node.extras)
        index = self._node(fields)
        kids = [self._static_node(c) for c in node.children]
        if kids:
            self.doc["nodes"][index]["children"] = kids
        return index

    def _skinned_figure(self):
        skeleton = self.model.skeleton
        for bone in skeleton.bones:
            fields = {"name": bone.name, "translation": _vec(to_gltf_point(skeleton.local_translation(bone)))}
            if bone.extras:
                fields["extras"] = _extras(bone.extras)
            self._bone_nodes[bone.name] = self._node(fields)
        for bone in skeleton.bones:
            kids = [self._bone_nodes[b.name] for b in skeleton.bones if b.parent == bone.name]
            kids += [self._static_node(a, bone.head) for a in bone.attachments]
            if kids:
                self.doc["nodes"][self._bone_nodes[bone.name]]["children"] = kids
        joints = [self._bone_nodes[b.name] for b in skeleton.bones]
        matrices = b"".join(struct.pack("<16f", *mat_to_columns(mat_translation(scale(to_gltf_point(b.head), -1.0))))
                            for b in skeleton.bones)
        ibm = self._accessor(matrices, FLOAT, len(joints), "MAT4", target=None)
        roots = [self._bone_nodes[b.name] for b in skeleton.bones if b.parent is None]
        self.doc["skins"] = [{"name": self.model.name, "joints": joints, "inverseBindMatrices": ibm,
                              "skeleton": roots[0]}]
        body = self._node({"name": "Body", "mesh": self._mesh(self.model.mesh, "Body", skeleton), "skin": 0})
        return body, roots

    def _mesh(self, mesh, name, skeleton):
        if id(mesh) in self._mesh_ids:
            return self._mesh_ids[id(mesh)]
        groups = {}
        for t, glow in enumerate(mesh.glows):
            # Glass that glows is lit from inside and mirrors nothing.
            finish = "glow" if glow is not None else "shiny" if mesh.shiny[t] else "surface"
            groups.setdefault((finish, glow), []).append(t)
        primitives = []
        for finish, glow in sorted(groups, key=lambda g: (g[0] != "surface", g[0], g[1] or ())):
            primitives.append(self._primitive(mesh, groups[(finish, glow)], glow, skeleton, finish == "shiny"))
        self.doc["meshes"].append({"name": name, "primitives": primitives})
        self._mesh_ids[id(mesh)] = len(self.doc["meshes"]) - 1
        return self._mesh_ids[id(mesh)]

    def _primitive(self, mesh, triangles, glow, skeleton, shiny=False):
        positions, normals, colors, joints, weights = [], [], [], [], []
        for t in triangles:
            corners = [t * 3, t * 3 + 2, t * 3 + 1]
            p = [to_gltf_point(mesh.positions[i]) for i in corners]
            n = normalize(cross(sub(p[1], p[0]), sub(p[2], p[0])))
            for k, i in enumerate(corners):
                positions.append(p[k])
                normals.append(n)
                colors.append(mesh.colors[i])
                if skeleton is not None:
                    j, w = _skin_weights(mesh.weights[i], skeleton)
                    joints.append(j)
                    weights.append(w)
        count = len(positions)
        attributes = {
            "POSITION": self._accessor(_floats(positions), FLOAT, count, "VEC3", bounds=positions),
            "NORMAL": self._accessor(_floats(normals), FLOAT, count, "VEC3"),
            "COLOR_0": self._accessor(_floats(colors), FLOAT, count, "VEC3"),
        }
        if skeleton is not None:
            attributes["JOINTS_0"] = self._accessor(b"".join(struct.pack("<4B", *j) for j in joints),
                                                    UNSIGNED_BYTE, count, "VEC4")
            attributes["WEIGHTS_0"] = self._accessor(_floats(weights), FLOAT, count, "VEC4")
        return {"attributes": attributes, "material": self._material(glow, shiny), "mode": 4}

    def _material(self, glow, shiny=False):
        key = ("shiny" if shiny else "surface") if glow is None else \
            "glow_%02X%02X%02X" % tuple(int(round(c * 255)) for c in glow)
        if key not in self._materials:
            fields = {"name": key, "pbrMetallicRoughness": {"baseColorFactor": [1.0, 1.0, 1.0, 1.0],
                                                            "metallicFactor": 0.0, "roughnessFactor": 0.9}}
            if key == "shiny":
                fields["pbrMetallicRoughness"].update({"metallicFactor": 0.7, "roughnessFactor": 0.2})
            if glow is not None:
                fields["pbrMetallicRoughness"]["baseColorFactor"] = _vec(glow) + [1.0]
                fields["emissiveFactor"] = _vec(glow)
            opacity = (self.model.extras or {}).get("translucent")
            if opacity is not None:
                fields["pbrMetallicRoughness"]["baseColorFactor"][3] = float(opacity)
                fields["alphaMode"] = "BLEND"
                fields["doubleSided"] = True
            self.doc["materials"].append(fields)
            self._materials[key] = len(self.doc["materials"]) - 1
        return self._materials[key]

    def _accessor(self, data, component, count, kind, bounds=None, target=ARRAY_BUFFER):
        key = (bytes(data), component, kind)
        if key in self._views:
            return self._views[key]
        while len(self.blob) % 4:
            self.blob.append(0)
        view = {"buffer": 0, "byteOffset": len(self.blob), "byteLength": len(data)}
        if target is not None:
            view["target"] = target
        self.blob += data
        self.doc["bufferViews"].append(view)
        fields = {"bufferView": len(self.doc["bufferViews"]) - 1, "componentType": component, "count": count,
                  "type": kind}
        if bounds is not None:
            width = len(bounds[0]) if isinstance(bounds[0], tuple) else 1
            rows = bounds if width > 1 else [(b,) for b in bounds]
            fields["min"] = [_f32(min(r[k] for r in rows)) for k in range(width)]
            fields["max"] = [_f32(max(r[k] for r in rows)) for k in range(width)]
        self.doc["accessors"].append(fields)
        self._views[key] = len(self.doc["accessors"]) - 1
        return self._views[key]

    def _animation(self, clip):
        samplers, channels = [], []
        skeleton = self.model.skeleton
        for bone in skeleton.bones:
            for path in ("translation", "rotation"):
                keys = clip.tracks.get(bone.name, {}).get(path)
                if not keys:
                    continue
                times = [t for t, _ in keys]
                if path == "rotation":
                    values = _continuous([to_gltf_rotation(v) for _, v in keys])
                    out = self._accessor(_floats(values), FLOAT, len(values), "VEC4", target=None)
                else:
                    rest = skeleton.local_translation(bone)
                    values = [to_gltf_point(add(rest, v)) for _, v in keys]
                    out = self._accessor(_floats(values), FLOAT, len(values), "VEC3", target=None)
                inp = self._accessor(struct.pack("<%df" % len(times), *times), FLOAT, len(times), "SCALAR",
                                     bounds=times, target=None)
                samplers.append({"input": inp, "output": out, "interpolation": "LINEAR"})
                channels.append({"sampler": len(samplers) - 1,
                                 "target": {"node": self._bone_nodes[bone.name], "path": path}})
        missing = set(clip.tracks) - set(self._bone_nodes)
        if missing:
            raise ValueError("clip %s animates unknown bones %s" % (clip.name, sorted(missing)))
        extras = {"duration": _num(clip.duration), "loop": clip.loop,
                  "events": [_event(t, n, a) for t, n, a in sorted(clip.events, key=lambda e: e[0])]}
        return {"name": clip.name, "samplers": samplers, "channels": channels, "extras": extras}


def _event(time, name, argument):
    event = {"time": _num(time), "name": name}
    if argument is not None:
        event["argument"] = argument
    return event


def _floats(rows):
    flat = [c for r in rows for c in r]
    return struct.pack("<%df" % len(flat), *flat)


def _f32(x):
    x = struct.unpack("<f", struct.pack("<f", x))[0]
    return 0.0 if x == 0.0 else x


def _continuous(quats):
    """Keeps neighbouring keys in the same hemisphere so that interpolation takes the short way."""
    out = []
    for q in quats:
        if out and sum(a * b for a, b in zip(out[-1], q)) < 0:
            q = tuple(-c for c in q)
        out.append(q)
    return out


def _skin_weights(pairs, skeleton):
    if not pairs:
        raise ValueError("a corner of a skinned mesh has no bone")
    best = sorted(pairs, key=lambda p: -p[1])[:4]
    total = sum(w for _, w in best)
    joints = [skeleton.index(b) for b, _ in best] + [0] * (4 - len(best))
    weights = [w / total for _, w in best] + [0.0] * (4 - len(best))
    return joints, weights
