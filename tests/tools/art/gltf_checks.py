"""Structural checks of a written glTF file: what a loader would trip over."""
import json
import math
import os
import struct

SIZES = {5126: 4, 5121: 1, 5123: 2, 5125: 4}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


def problems(path):
    """A list of faults found in the file, empty when it is sound."""
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    found = []
    blobs = []
    for b in doc["buffers"]:
        with open(os.path.join(os.path.dirname(path), b["uri"]), "rb") as f:
            blobs.append(f.read())
        if len(blobs[-1]) != b["byteLength"]:
            found.append("buffer %s is %d bytes, says %d" % (b["uri"], len(blobs[-1]), b["byteLength"]))
    for i, v in enumerate(doc.get("bufferViews", [])):
        if v["byteOffset"] % 4 or v["byteOffset"] + v["byteLength"] > len(blobs[v["buffer"]]):
            found.append("buffer view %d is misaligned or out of range" % i)
    data = [_read(doc, blobs, i) for i in range(len(doc.get("accessors", [])))]
    for i, a in enumerate(doc.get("accessors", [])):
        if "min" in a and data[i]:
            width = WIDTHS[a["type"]]
            for k in range(width):
                lo, hi = min(r[k] for r in data[i]), max(r[k] for r in data[i])
                if lo != a["min"][k] or hi != a["max"][k]:
                    found.append("accessor %d bounds differ from its data" % i)
    found += _node_tree_problems(doc)
    found += _mesh_problems(doc, data)
    found += _skin_problems(doc, data)
    found += _animation_problems(doc, data)
    return found


def _read(doc, blobs, index):
    a = doc["accessors"][index]
    v = doc["bufferViews"][a["bufferView"]]
    width, size = WIDTHS[a["type"]], SIZES[a["componentType"]]
    need = a["count"] * width * size
    if need > v["byteLength"]:
        return None
    fmt = {5126: "f", 5121: "B", 5123: "H", 5125: "I"}[a["componentType"]]
    flat = struct.unpack_from("<%d%s" % (a["count"] * width, fmt), blobs[v["buffer"]], v["byteOffset"])
    return [flat[i:i + width] for i in range(0, len(flat), width)]


def _node_tree_problems(doc):
    found = []
    parents = {}
    for i, n in enumerate(doc["nodes"]):
        for c in n.get("children", []):
            if c in parents or c >= len(doc["nodes"]) or c == i:
                found.append("node %d has a bad or second parent" % c)
            parents[c] = i
    for root in doc["scenes"][0]["nodes"]:
        if root in parents:
            found.append("scene root %d has a parent" % root)
    return found


def _mesh_problems(doc, data):
    found = []
    for m in doc.get("meshes", []):
        for p in m["primitives"]:
            counts = {doc["accessors"][a]["count"] for a in p["attributes"].values()}
            if len(counts) != 1 or next(iter(counts)) % 3:
                found.append("mesh %s has attributes of unequal or non-triangle counts" % m["name"])
            if any(data[a] is None for a in p["attributes"].values()):
                found.append("mesh %s reads past its buffer views" % m["name"])
            if "WEIGHTS_0" in p["attributes"]:
                for w in data[p["attributes"]["WEIGHTS_0"]] or []:
                    if abs(sum(w) - 1.0) > 1e-3:
                        found.append("mesh %s has weights that do not sum to one" % m["name"])
                        break
            for n in data[p["attributes"]["NORMAL"]] or []:
                if abs(math.sqrt(sum(c * c for c in n)) - 1.0) > 1e-3:
                    found.append("mesh %s has a normal that is not unit length" % m["name"])
                    break
    return found


def _skin_problems(doc, data):
    found = []
    for skin in doc.get("skins", []):
        joints = len(skin["joints"])
        if doc["accessors"][skin["inverseBindMatrices"]]["count"] != joints:
            found.append("skin %s has %d joints but a different number of bind matrices" % (skin["name"], joints))
        for i, n in enumerate(doc["nodes"]):
            if n.get("skin") is None:
                continue
            for p in doc["meshes"][n["mesh"]]["primitives"]:
                if max(max(j) for j in data[p["attributes"]["JOINTS_0"]]) >= joints:
                    found.append("mesh of node %d names a joint beyond its skin" % i)
    return found


def _animation_problems(doc, data):
    found = []
    for a in doc.get("animations", []):
        duration = a["extras"]["duration"]
        for s in a["samplers"]:
            times = [t[0] for t in data[s["input"]]]
            if len(times) != doc["accessors"][s["output"]]["count"]:
                found.append("clip %s has a sampler with unequal input and output" % a["name"])
            if times != sorted(times) or times[0] < 0.0 or times[-1] > duration + 1e-4:
                found.append("clip %s has key times out of order or outside 0..%g" % (a["name"], duration))
        for c in a["channels"]:
            if c["sampler"] >= len(a["samplers"]) or c["target"]["node"] >= len(doc["nodes"]):
                found.append("clip %s has a channel to nowhere" % a["name"])
        for e in a["extras"]["events"]:
            if not 0.0 <= e["time"] <= duration:
                found.append("clip %s has event %s outside the clip" % (a["name"], e["name"]))
    return found
