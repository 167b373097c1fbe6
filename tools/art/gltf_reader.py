"""Reads the glTF files the recipes write, and poses them: node transforms, clips at a time, skinning.

It serves the preview and the tests; it reads what the writer produces (non-indexed float triangles, LINEAR
samplers), not every glTF.
"""
import json
import os
import struct

from vecmath import IDENTITY, mat_compose, mat_from_columns, mat_mul, mat_point, quat_slerp

COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
FORMATS = {5126: ("f", 4), 5121: ("B", 1), 5123: ("H", 2), 5125: ("I", 4)}


class GltfFile:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            self.doc = json.load(f)
        self.buffers = []
        for b in self.doc.get("buffers", []):
            with open(os.path.join(os.path.dirname(path), b["uri"]), "rb") as f:
                self.buffers.append(f.read())
        self._accessors = {}

    def accessor(self, index):
        """The accessor's elements as tuples."""
        if index not in self._accessors:
            self._accessors[index] = self._read_accessor(index)
        return self._accessors[index]

    def _read_accessor(self, index):
        a = self.doc["accessors"][index]
        view = self.doc["bufferViews"][a["bufferView"]]
        fmt, size = FORMATS[a["componentType"]]
        width = COMPONENTS[a["type"]]
        start = view.get("byteOffset", 0) + a.get("byteOffset", 0)
        raw = self.buffers[view["buffer"]][start:start + a["count"] * width * size]
        flat = struct.unpack("<%d%s" % (a["count"] * width, fmt), raw)
        return [tuple(flat[i:i + width]) for i in range(0, len(flat), width)]

    def animation(self, name):
        for a in self.doc.get("animations", []):
            if a["name"] == name:
                return a
        raise KeyError("no clip %s" % name)

    def local_transforms(self, clip=None, time=0.0):
        locals_ = [[tuple(n.get("translation", (0, 0, 0))), tuple(n.get("rotation", (0, 0, 0, 1))),
                    tuple(n.get("scale", (1, 1, 1)))] for n in self.doc["nodes"]]
        if clip is not None:
            for channel in clip["channels"]:
                sampler = clip["samplers"][channel["sampler"]]
                path = {"translation": 0, "rotation": 1, "scale": 2}[channel["target"]["path"]]
                locals_[channel["target"]["node"]][path] = self._sample(sampler, time, path == 1)
        return [mat_compose(t, r, s) for t, r, s in locals_]

    def _sample(self, sampler, time, rotation):
        times = [t[0] for t in self.accessor(sampler["input"])]
        values = self.accessor(sampler["output"])
        if time <= times[0]:
            return values[0]
        if time >= times[-1]:
            return values[-1]
        k = max(i for i in range(len(times)) if times[i] <= time)
        f = (time - times[k]) / (times[k + 1] - times[k])
        a, b = values[k], values[k + 1]
        if rotation:
            return quat_slerp(a, b, f)
        return tuple(x + (y - x) * f for x, y in zip(a, b))

    def world_transforms(self, clip=None, time=0.0):
        local = self.local_transforms(clip, time)
        world = [None] * len(local)

        def visit(index, parent):
            world[index] = mat_mul(parent, local[index])
            for child in self.doc["nodes"][index].get("children", []):
                visit(child, world[index])

        for root in self.doc["scenes"][self.doc.get("scene", 0)]["nodes"]:
            visit(root, IDENTITY)
        return world

    def triangles(self, clip_name=None, time=0.0):
        """Posed triangles: (three points, three colours, glow flag), leaving out nodes marked hidden."""
        clip = self.animation(clip_name) if clip_name else None
        world = self.world_transforms(clip, time)
        out = []
        for index, node in enumerate(self.doc["nodes"]):
            if "mesh" not in node or world[index] is None or node.get("extras", {}).get("hidden"):
                continue
            skin = self._skin_matrices(node["skin"], world) if "skin" in node else None
            for prim in self.doc["meshes"][node["mesh"]]["primitives"]:
                out += self._primitive_triangles(prim, world[index], skin)
        return out

    def _skin_matrices(self, skin_index, world):
        skin = self.doc["skins"][skin_index]
        inverse = [mat_from_columns(m) for m in self.accessor(skin["inverseBindMatrices"])]
        return [mat_mul(world[j], ib) for j, ib in zip(skin["joints"], inverse)]

    def _primitive_triangles(self, prim, matrix, skin):
        attrs = prim["attributes"]
        positions = self.accessor(attrs["POSITION"])
        colors = self.accessor(attrs["COLOR_0"]) if "COLOR_0" in attrs else [(0.8, 0.8, 0.8)] * len(positions)
        glow = "emissiveFactor" in self.doc["materials"][prim["material"]]
        if skin is not None:
            joints, weights = self.accessor(attrs["JOINTS_0"]), self.accessor(attrs["WEIGHTS_0"])
            placed = [_skinned(p, j, w, skin) for p, j, w in zip(positions, joints, weights)]
        else:
            placed = [mat_point(matrix, p) for p in positions]
        return [(placed[i:i + 3], [c[:3] for c in colors[i:i + 3]], glow) for i in range(0, len(placed), 3)]


def _skinned(p, joints, weights, skin):
    x = y = z = 0.0
    for j, w in zip(joints, weights):
        if w > 0.0:
            q = mat_point(skin[j], p)
            x, y, z = x + q[0] * w, y + q[1] * w, z + q[2] * w
    return (x, y, z)
