"""Skeletons and keyframed clips.

Bones rest unrotated: a bone is only its head position in model space, so a clip's rotations are easy to author as
Euler angles about the model's own axes. A clip holds rotation tracks and translation tracks (offsets from the rest place) per bone and named events
that the engine fires as the clip plays past them.
"""
import math

from vecmath import add, cross, dot, length, lerp, normalize, quat_axis_angle, quat_euler, quat_slerp, scale, sub


class Bone:
    def __init__(self, name, parent, head, extras=None):
        self.name = name
        self.parent = parent
        self.head = head
        self.extras = extras or {}
        self.attachments = []


class Skeleton:
    def __init__(self):
        self.bones = []
        self._by_name = {}

    def add(self, name, parent, head, **extras):
        if parent is not None and parent not in self._by_name:
            raise ValueError("bone %s comes before its parent %s" % (name, parent))
        bone = Bone(name, parent, head, extras)
        self.bones.append(bone)
        self._by_name[name] = bone
        return bone

    def local_translation(self, bone):
        if bone.parent is None:
            return bone.head
        return sub(bone.head, self._by_name[bone.parent].head)

    def attach(self, bone, node):
        """A plain node that follows a bone (a muzzle, an anchor); its translation is in model space."""
        self._by_name[bone].attachments.append(node)
        return node

    def index(self, name):
        return self.bones.index(self._by_name[name])


class Clip:
    def __init__(self, name, duration, loop=True):
        self.name = name
        self.duration = duration
        self.loop = loop
        self.tracks = {}
        self.events = []

    def rotate(self, bone, keys):
        """Keys are (time, (x, y, z) degrees)."""
        self.tracks.setdefault(bone, {})["rotation"] = [(t, quat_euler(*e)) for t, e in keys]
        return self

    def turn(self, bone, keys):
        """Keys are (time, quaternion), for poses that are solved rather than authored."""
        self.tracks.setdefault(bone, {})["rotation"] = [(t, tuple(q)) for t, q in keys]
        return self

    def move(self, bone, keys):
        """Keys are (time, offset from the bone's rest place)."""
        self.tracks.setdefault(bone, {})["translation"] = [(t, tuple(o)) for t, o in keys]
        return self

    def rotate_by(self, bone, angles_at, steps):
        """Samples `angles_at(phase)` (phase 0..1 over the clip) at `steps` even steps, ends included."""
        return self.rotate(bone, [(self.duration * i / steps, angles_at(i / steps)) for i in range(steps + 1)])

    def move_by(self, bone, offset_at, steps):
        return self.move(bone, [(self.duration * i / steps, offset_at(i / steps)) for i in range(steps + 1)])

    def event(self, time, name, argument=None):
        if not 0.0 <= time <= self.duration:
            raise ValueError("event %s at %.3f is outside clip %s" % (name, time, self.name))
        self.events.append((time, name, argument))
        return self

    def scaled(self, name, factor):
        """This clip played `factor` times as long, as a clip of its own."""
        part = Clip(name, self.duration * factor, self.loop)
        part.tracks = {bone: {path: [(t * factor, v) for t, v in keys] for path, keys in paths.items()}
                       for bone, paths in self.tracks.items()}
        part.events = [(t * factor, n, a) for t, n, a in self.events]
        return part

    def section(self, name, start, end, loop=False):
        """The part of this clip from `start` to `end` as a clip of its own, keys and events shifted to begin at 0."""
        part = Clip(name, end - start, loop)
        for bone, paths in self.tracks.items():
            for path, keys in paths.items():
                blend = quat_slerp if path == "rotation" else lerp
                inner = [(t - start, v) for t, v in keys if start < t < end]
                edges = [(0.0, _value_at(keys, start, blend))] + inner + [(end - start, _value_at(keys, end, blend))]
                part.tracks.setdefault(bone, {})[path] = edges
        part.events = [(t - start, n, a) for t, n, a in self.events if start <= t <= end]
        return part


def _value_at(keys, time, blend):
    if time <= keys[0][0]:
        return keys[0][1]
    for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
        if t0 <= time <= t1:
            return blend(v0, v1, (time - t0) / (t1 - t0))
    return keys[-1][1]


def two_bone_elbow(start, end, lengths, pole):
    """Where the middle joint of a two-bone limb from `start` goes for its tip to reach `end`, bent towards `pole`;
    an end out of reach leaves the limb almost straight, short of it."""
    upper, fore = lengths
    span = sub(end, start)
    reach = min(length(span), (upper + fore) * 0.999)
    axis = normalize(span)
    along = (upper * upper - fore * fore + reach * reach) / (2 * reach)
    out = math.sqrt(max(0.0, upper * upper - along * along))
    bend = normalize(sub(pole, scale(axis, dot(pole, axis))))
    return add(start, add(scale(axis, along), scale(bend, out)))


def quat_between(a, b):
    """The shortest turn that takes direction `a` to direction `b`."""
    a, b = normalize(a), normalize(b)
    axis = cross(a, b)
    if length(axis) < 1e-9:
        return (0.0, 0.0, 0.0, 1.0)
    return quat_axis_angle(axis, math.degrees(math.atan2(length(axis), dot(a, b))))
