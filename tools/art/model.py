"""What a recipe hands to the glTF writer: nodes, meshes, an optional skeleton with its clips, and extras.

Recipes work in the engine's space (left-handed: x right, y up, z forward, metres). Points and directions inside
extras are wrapped in `Point` so that the writer can take them to glTF's space with everything else.
"""


class Point(tuple):
    """A position or direction in model space stored in extras."""

    def __new__(cls, x, y, z):
        return super().__new__(cls, (float(x), float(y), float(z)))


class Node:
    def __init__(self, name, translation=(0.0, 0.0, 0.0), rotation=(0.0, 0.0, 0.0, 1.0), mesh=None, extras=None):
        self.name = name
        self.translation = translation
        self.rotation = rotation
        self.mesh = mesh
        self.extras = extras or {}
        self.children = []

    def add(self, node):
        self.children.append(node)
        return node


class Model:
    """A skinned figure when `skeleton` is set (its `mesh` is bound to it), else a tree of static nodes."""

    def __init__(self, name, mesh=None, skeleton=None, clips=(), nodes=(), extras=None):
        self.name = name
        self.mesh = mesh
        self.skeleton = skeleton
        self.clips = list(clips)
        self.nodes = list(nodes)
        self.extras = extras or {}

    def meshes(self):
        found = [self.mesh] if self.mesh is not None else []
        stack = list(self.nodes)
        while stack:
            node = stack.pop()
            if node.mesh is not None:
                found.append(node.mesh)
            stack += node.children
        return found

    def triangle_count(self):
        return sum(m.triangle_count for m in self.meshes())
