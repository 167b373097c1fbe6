"""Renders a model to PNG without the engine: a small flat-shaded software rasteriser.

    preview.py MODEL.gltf OUT.png [--clip NAME --time T] [--strip N] [--size WxH]
               [--yaw DEG --pitch DEG --zoom K] [--eye X,Y,Z --target X,Y,Z]

It draws with a z-buffer, one warm sun, a cool sky light, distance fog and the vertex colours, with skinning and
clips applied; glowing faces are unlit. With --strip N it draws N frames of the clip side by side. Camera points are
in the engine's space (x right, y up, z forward); by default the camera frames the model from the front.
"""
import argparse
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gltf_reader import GltfFile  # noqa: E402
from vecmath import cross, dot, normalize, sub  # noqa: E402

NEAR = 0.05
SUN = normalize((0.45, 0.8, 0.55))
SUN_COLOUR = (1.0, 0.86, 0.68)
SKY_COLOUR = (0.36, 0.42, 0.58)
FOG_COLOUR = (0.42, 0.47, 0.62)
SKY_TOP, SKY_BOTTOM = (0.20, 0.24, 0.42), (0.62, 0.56, 0.62)


class Camera:
    def __init__(self, eye, target, fov, width, height):
        self.eye = eye
        self.forward = normalize(sub(target, eye))
        self.right = normalize(cross(self.forward, (0.0, 1.0, 0.0)))
        self.up = cross(self.right, self.forward)
        self.focal = (height / 2.0) / math.tan(math.radians(fov) / 2.0)
        self.width, self.height = width, height

    def depth(self, p):
        return dot(sub(p, self.eye), self.forward)

    def clip_near(self, points, colours):
        """The part of a triangle in front of the near plane, as (point, colour) corners."""
        corners = list(zip(points, colours))
        out = []
        for k, (p, c) in enumerate(corners):
            q, d = corners[(k + 1) % len(corners)]
            dp, dq = self.depth(p) - NEAR, self.depth(q) - NEAR
            if dp >= 0.0:
                out.append((p, c))
            if (dp >= 0.0) != (dq >= 0.0):
                t = dp / (dp - dq)
                out.append((tuple(a + (b - a) * t for a, b in zip(p, q)),
                            tuple(a + (b - a) * t for a, b in zip(c, d))))
        return out

    def project(self, p):
        d = sub(p, self.eye)
        z = max(NEAR, dot(d, self.forward))
        return (self.width / 2.0 + dot(d, self.right) * self.focal / z,
                self.height / 2.0 - dot(d, self.up) * self.focal / z, z)


def framing_camera(triangles, yaw, pitch, zoom, width, height, fov=35.0):
    points = [p for tri, _, _ in triangles for p in tri]
    lo = [min(p[k] for p in points) for k in range(3)]
    hi = [max(p[k] for p in points) for k in range(3)]
    center = tuple((a + b) / 2.0 for a, b in zip(lo, hi))
    radius = max(0.05, math.sqrt(sum((b - a) ** 2 for a, b in zip(lo, hi))) / 2.0)
    distance = radius / math.sin(math.radians(fov) / 2.0) / zoom
    y, p = math.radians(yaw), math.radians(pitch)
    # In glTF's space the front of a model faces +z; a positive yaw swings the camera to the model's right.
    direction = (-math.sin(y) * math.cos(p), math.sin(p), math.cos(y) * math.cos(p))
    eye = tuple(c + d * distance for c, d in zip(center, direction))
    return Camera(eye, center, fov, width, height)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.depth = [float("inf")] * (width * height)
        self.pixels = []
        for y in range(height):
            t = y / max(1, height - 1)
            row = tuple(a + (b - a) * t for a, b in zip(SKY_TOP, SKY_BOTTOM))
            self.pixels += [row] * width

    def draw(self, camera, triangles, fog_start, fog_end):
        for points, colours, glow in triangles:
            self._triangle(camera, points, colours, glow, fog_start, fog_end)

    def _triangle(self, camera, points, colours, glow, fog_start, fog_end):
        n = normalize(cross(sub(points[1], points[0]), sub(points[2], points[0])))
        if dot(n, sub(camera.eye, points[0])) <= 0.0:
            return
        corners = camera.clip_near(points, colours)
        for k in range(1, len(corners) - 1):
            self._fill(camera.project(corners[0][0]), camera.project(corners[k][0]),
                       camera.project(corners[k + 1][0]), (corners[0][1], corners[k][1], corners[k + 1][1]), n,
                       glow, fog_start, fog_end)

    def _fill(self, s0, s1, s2, colours, n, glow, fog_start, fog_end):
        screen = (s0, s1, s2)
        light = _lighting(n, glow)
        (x0, y0, z0), (x1, y1, z1), (x2, y2, z2) = screen
        area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        if abs(area) < 1e-9:
            return
        min_x, max_x = max(0, int(min(x0, x1, x2))), min(self.width - 1, int(max(x0, x1, x2)) + 1)
        min_y, max_y = max(0, int(min(y0, y1, y2))), min(self.height - 1, int(max(y0, y1, y2)) + 1)
        iz = (1.0 / z0, 1.0 / z1, 1.0 / z2)
        c = [tuple(ch * l for ch, l in zip(col, light)) for col in colours]
        width, depth, pixels = self.width, self.depth, self.pixels
        inv = 1.0 / area
        for py in range(min_y, max_y + 1):
            cy = py + 0.5
            for px in range(min_x, max_x + 1):
                cx = px + 0.5
                w0 = ((x1 - cx) * (y2 - cy) - (x2 - cx) * (y1 - cy)) * inv
                w1 = ((x2 - cx) * (y0 - cy) - (x0 - cx) * (y2 - cy)) * inv
                w2 = 1.0 - w0 - w1
                if w0 < 0 or w1 < 0 or w2 < 0:
                    continue
                z = 1.0 / (w0 * iz[0] + w1 * iz[1] + w2 * iz[2])
                i = py * width + px
                if z >= depth[i]:
                    continue
                depth[i] = z
                f = min(1.0, max(0.0, (z - fog_start) / (fog_end - fog_start)))
                if glow:
                    f *= 0.4
                pixels[i] = tuple((c[0][k] * w0 + c[1][k] * w1 + c[2][k] * w2) * (1 - f) + FOG_COLOUR[k] * f
                                  for k in range(3))

    def blit(self, other, ox):
        for y in range(other.height):
            row = y * self.width + ox
            self.pixels[row:row + other.width] = other.pixels[y * other.width:(y + 1) * other.width]

    def png(self):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for r, g, b in self.pixels[y * self.width:(y + 1) * self.width]:
                rows += bytes((_byte(r), _byte(g), _byte(b)))
        return _png(self.width, self.height, bytes(rows))


def _lighting(n, glow):
    if glow:
        return (1.35, 1.35, 1.35)
    sun = max(0.0, dot(n, SUN))
    sky = 0.55 + 0.45 * n[1]
    return tuple(s * sun * 0.95 + k * sky + 0.12 for s, k in zip(SUN_COLOUR, SKY_COLOUR))


def _byte(v):
    # A gentle tone curve keeps bright glow from clipping flat.
    v = v / (1.0 + 0.25 * v) * 1.25
    return max(0, min(255, int(v * 255 + 0.5)))


def _png(width, height, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def _engine_point(text):
    x, y, z = (float(v) for v in text.split(","))
    return (-x, y, z)


def render(gltf, clip, times, width, height, args):
    first = gltf.triangles(clip, times[0])
    if args.eye:
        camera = Camera(_engine_point(args.eye), _engine_point(args.target), 60.0, width, height)
        fog = (args.fog_start, args.fog_end)
    else:
        camera = framing_camera(first, args.yaw, args.pitch, args.zoom, width, height)
        d = math.sqrt(sum(c * c for c in sub(camera.eye, (0, 0, 0))))
        fog = (d * 1.2, d * 3.0)
    sheet = Canvas(width * len(times), height)
    for k, t in enumerate(times):
        canvas = Canvas(width, height)
        canvas.draw(camera, first if k == 0 else gltf.triangles(clip, t), *fog)
        sheet.blit(canvas, k * width)
    return sheet


def main(argv=None):
    parser = argparse.ArgumentParser(description="Render a glTF model to PNG.")
    parser.add_argument("model")
    parser.add_argument("out")
    parser.add_argument("--clip")
    parser.add_argument("--time", type=float, default=0.0)
    parser.add_argument("--strip", type=int, default=0)
    parser.add_argument("--size", default="360x360")
    parser.add_argument("--yaw", type=float, default=30.0)
    parser.add_argument("--pitch", type=float, default=12.0)
    parser.add_argument("--zoom", type=float, default=1.0)
    parser.add_argument("--eye")
    parser.add_argument("--target", default="0,1.6,60")
    parser.add_argument("--fog-start", type=float, default=25.0)
    parser.add_argument("--fog-end", type=float, default=110.0)
    args = parser.parse_args(argv)
    width, height = (int(v) for v in args.size.split("x"))
    gltf = GltfFile(args.model)
    times = [args.time]
    if args.strip > 0:
        if not args.clip:
            parser.error("--strip needs --clip")
        clip = gltf.animation(args.clip)
        duration = clip["extras"]["duration"]
        step = duration / args.strip if clip["extras"]["loop"] else duration / max(1, args.strip - 1)
        times = [step * i for i in range(args.strip)]
    with open(args.out, "wb") as f:
        f.write(render(gltf, args.clip, times, width, height, args).png())


if __name__ == "__main__":
    main()
