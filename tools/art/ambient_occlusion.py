"""Bakes a cheap ambient occlusion into vertex colours.

Each corner looks at the faces near it within a radius: a face in front of the corner and turned towards it hides
part of the sky, more when it is large and close. A corner near the ground is darkened as well, which gives props a
contact shadow without a shadow pass.
"""
import math

from vecmath import centroid, cross, dot, length, scale, sub


def bake_ambient_occlusion(mesh, radius=0.25, strength=0.8, ground=None, ground_fade=0.4, ground_dark=0.45):
    samples = _face_samples(mesh)
    grid = _grid(samples, radius)
    colors = list(mesh.colors)
    for t in range(mesh.triangle_count):
        n = samples[t][1]
        for i in range(t * 3, t * 3 + 3):
            p = mesh.positions[i]
            k = 1.0 - strength * min(1.0, _occlusion(p, n, t, samples, grid, radius))
            if ground is not None:
                h = max(0.0, p[1] - ground)
                k *= 1.0 - ground_dark * max(0.0, 1.0 - h / ground_fade)
            colors[i] = tuple(max(0.0, min(1.0, c * k)) for c in colors[i])
    out = mesh.copy()
    out.colors = colors
    return out


def _face_samples(mesh):
    samples = []
    for t in range(mesh.triangle_count):
        a, b, c = mesh.positions[t * 3:t * 3 + 3]
        n = cross(sub(b, a), sub(c, a))
        area = length(n) * 0.5
        samples.append((centroid((a, b, c)), scale(n, 0.5 / area) if area > 1e-12 else (0.0, 0.0, 0.0), area))
    return samples


def _cell(p, size):
    return (math.floor(p[0] / size), math.floor(p[1] / size), math.floor(p[2] / size))


def _grid(samples, size):
    grid = {}
    for index, (c, _, _) in enumerate(samples):
        grid.setdefault(_cell(c, size), []).append(index)
    return grid


def _occlusion(p, n, own, samples, grid, radius):
    cx, cy, cz = _cell(p, radius)
    occ = 0.0
    reach = radius * radius
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            for dz in (-1, 0, 1):
                for index in grid.get((cx + dx, cy + dy, cz + dz), ()):
                    if index == own:
                        continue
                    c, sn, area = samples[index]
                    d = sub(c, p)
                    dist2 = dot(d, d)
                    if dist2 >= reach or dist2 < 1e-10:
                        continue
                    dist = math.sqrt(dist2)
                    facing = dot(d, n) / dist
                    towards = -dot(d, sn) / dist
                    if facing <= 0.05 or towards <= 0.0:
                        continue
                    occ += facing * towards * (1.0 - dist / radius) * min(1.0, area / (reach * 0.3))
    return occ
