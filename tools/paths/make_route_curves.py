#!/usr/bin/env python3
"""Lays the smooth curves over the mission routes when content is built. A scene asks for one with
`<BezierPathFromWaypoints wpPath="#route" .../>` beside its `<WayPointPath id="route"/>`; the curve of that route
is written as the definition asset `definitions/paths/<scene>/<route object>`, which a `BezierPathCreator` names
in its `path`. The curve runs through the midpoints of the route's legs with the corners as handles, after the
inner points that lie almost on a straight line are dropped, and its joints are made smooth.

    python3 tools/paths/make_route_curves.py --out build/dev/content
"""
import argparse
import math
import pathlib
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SCENES = ROOT / "content" / "scenes"


def vec(text):
    return tuple(float(v) for v in text.split()) if text else (0.0, 0.0, 0.0)


def add(a, b): return tuple(x + y for x, y in zip(a, b))
def sub(a, b): return tuple(x - y for x, y in zip(a, b))
def mul(a, k): return tuple(x * k for x in a)
def dot(a, b): return sum(x * y for x, y in zip(a, b))
def length(a): return math.sqrt(dot(a, a))


def norm(a):
    n = length(a)
    return mul(a, 1 / n) if n > 1e-5 else (0.0, 0.0, 0.0)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def rotate(euler, v):
    """Turns v by (pitch, yaw, roll) in degrees: roll about z, then pitch about x, then yaw about y."""
    pitch, yaw, roll = (math.radians(a) for a in euler)
    x, y, z = v
    x, y = x * math.cos(roll) - y * math.sin(roll), x * math.sin(roll) + y * math.cos(roll)
    y, z = y * math.cos(pitch) - z * math.sin(pitch), y * math.sin(pitch) + z * math.cos(pitch)
    x, z = x * math.cos(yaw) + z * math.sin(yaw), -x * math.sin(yaw) + z * math.cos(yaw)
    return (x, y, z)


def pose(obj):
    transform = obj.find("Transform")
    if transform is None:
        return (0.0, 0.0, 0.0), (0.0, 0.0, 0.0)
    return vec(transform.get("position")), vec(transform.get("rotation"))


def curve(points):
    """The segments, four points each, of the curve over the waypoint positions."""
    points = list(points)
    if len(points) <= 1:
        return []
    i = 1
    while i + 1 < len(points):
        if dot(norm(sub(points[i - 1], points[i])), norm(sub(points[i + 1], points[i]))) < -0.99:
            del points[i]
        else:
            i += 1
    chain = []
    for i, p in enumerate(points):
        if i > 0:
            chain.append(mul(add(points[i - 1], p), 0.5))
        chain.append(p)
    segments, k = [], 0
    while k + 3 < len(chain):
        segments.append(list(chain[k:k + 4]))
        k += 3
    left = len(chain) - k
    if left == 2:
        a, b = chain[k], chain[k + 1]
        segments.append([a, add(a, mul(sub(b, a), 0.33)), add(a, mul(sub(b, a), 0.66)), b])
    elif left == 3:
        a, b, c = chain[k:k + 3]
        segments.append([a, add(a, mul(sub(b, a), 0.66)), add(b, mul(sub(c, b), 0.33)), c])
    elif left == 1 and segments:
        segments[-1][3] = chain[k]
    for first, second in zip(segments, segments[1:]):
        joint = first[3]
        to_first, to_second = norm(sub(first[2], joint)), norm(sub(second[1], joint))
        if dot(to_first, to_second) < -0.9999:
            continue
        across = cross((0.0, 1.0, 0.0), norm(add(to_first, to_second)))
        first_sign = 1 if dot(across, to_first) >= 0 else -1
        second_sign = 1 if dot(across, to_second) >= 0 else -1
        first[2] = add(joint, mul(across, first_sign * length(sub(first[3], first[0])) / 4))
        second[1] = add(joint, mul(across, second_sign * length(sub(second[3], second[0])) / 4))
    return segments


def routes(scene):
    """(route object name, waypoint world positions) of every route a scene asks a curve for."""
    tree = ET.parse(scene)
    parents = {child: parent for parent in tree.iter() for child in parent}
    by_id = {element.get("id"): element for element in tree.iter() if element.get("id")}
    for asking in tree.iter("BezierPathFromWaypoints"):
        path = by_id.get((asking.get("wpPath") or "").lstrip("#"))
        if path is None or path.tag != "WayPointPath":
            raise SystemExit(f"{scene}: BezierPathFromWaypoints names no WayPointPath")
        route = parents[path]
        chain = [route]
        while chain[-1] in parents and chain[-1].tag == "Object":
            chain.append(parents[chain[-1]])
        points = []
        for child in route.findall("Object"):
            at, _ = pose(child)
            for obj in chain:
                if obj.tag != "Object":
                    continue
                position, rotation = pose(obj)
                at = add(position, rotate(rotation, at))
            points.append(at)
        yield route.get("name"), points


def write(out, scene, name, segments):
    key = scene.relative_to(SCENES).with_suffix("")
    target = out / "definitions" / "paths" / key / f"{name}.xml"
    target.parent.mkdir(parents=True, exist_ok=True)
    lines = [f"<!-- The curve over the route {name} of scenes/{key.as_posix()}; made from the scene, not edited. -->",
             "<BezierPath>", "  <segments>"]
    for segment in segments:
        points = ", ".join(" ".join(f"{v:.4f}" for v in p) for p in segment)
        lines.append(f'    <PathSegmentFromVectors points="{points}"/>')
    lines += ["  </segments>", "</BezierPath>", ""]
    target.write_text("\n".join(lines), encoding="utf-8")
    return target


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    for scene in sorted(SCENES.rglob("*.xml")):
        for name, points in routes(scene):
            write(args.out, scene, name, curve(points))


if __name__ == "__main__":
    main()
