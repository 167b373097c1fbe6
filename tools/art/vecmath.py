"""Small vector, quaternion and matrix helpers for the art recipes.

Vectors are 3-tuples, quaternions (x, y, z, w) tuples and matrices row-major 4x4 nested tuples, so that every
recipe stays within the standard library and produces the same numbers on every machine.
"""
import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalize(a):
    n = length(a)
    return (0.0, 0.0, 0.0) if n < 1e-12 else (a[0] / n, a[1] / n, a[2] / n)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def centroid(points):
    n = float(len(points))
    return (sum(p[0] for p in points) / n, sum(p[1] for p in points) / n, sum(p[2] for p in points) / n)


def triangle_normal(a, b, c):
    return normalize(cross(sub(b, a), sub(c, a)))


def quat_axis_angle(axis, degrees):
    axis = normalize(axis)
    half = math.radians(degrees) * 0.5
    s = math.sin(half)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(half))


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def quat_euler(x=0.0, y=0.0, z=0.0):
    """Rotation by degrees about x, then y, then z (each about the fixed axes)."""
    q = quat_axis_angle((1, 0, 0), x)
    q = quat_mul(quat_axis_angle((0, 1, 0), y), q)
    return quat_mul(quat_axis_angle((0, 0, 1), z), q)


def quat_normalize(q):
    n = math.sqrt(sum(c * c for c in q))
    return tuple(c / n for c in q)


def quat_slerp(a, b, t):
    d = sum(x * y for x, y in zip(a, b))
    if d < 0.0:
        b, d = tuple(-c for c in b), -d
    if d > 0.9995:
        return quat_normalize(tuple(x + (y - x) * t for x, y in zip(a, b)))
    theta = math.acos(d)
    sa, sb = math.sin((1 - t) * theta), math.sin(t * theta)
    s = math.sin(theta)
    return tuple((x * sa + y * sb) / s for x, y in zip(a, b))


IDENTITY = ((1.0, 0.0, 0.0, 0.0), (0.0, 1.0, 0.0, 0.0), (0.0, 0.0, 1.0, 0.0), (0.0, 0.0, 0.0, 1.0))


def mat_compose(translation=(0, 0, 0), rotation=(0, 0, 0, 1), scaling=(1, 1, 1)):
    x, y, z, w = rotation
    r = ((1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)),
         (2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)),
         (2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)))
    return tuple(tuple(r[i][j] * scaling[j] for j in range(3)) + (translation[i],) for i in range(3)) + \
        ((0.0, 0.0, 0.0, 1.0),)


def mat_mul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)) for i in range(4))


def mat_point(m, p):
    return (m[0][0] * p[0] + m[0][1] * p[1] + m[0][2] * p[2] + m[0][3],
            m[1][0] * p[0] + m[1][1] * p[1] + m[1][2] * p[2] + m[1][3],
            m[2][0] * p[0] + m[2][1] * p[1] + m[2][2] * p[2] + m[2][3])


def mat_translation(t):
    return mat_compose(translation=t)


def mat_from_columns(flat):
    """A matrix from glTF's column-major list of 16 numbers."""
    return tuple(tuple(flat[j * 4 + i] for j in range(4)) for i in range(4))


def mat_to_columns(m):
    return [m[i][j] for j in range(4) for i in range(4)]
