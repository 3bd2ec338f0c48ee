"""Hands finished models to Blender, whose space is right-handed with +Z up, and writes them as glTF."""

import contextlib
import io

import bpy
import numpy as np

from .colors import to_linear

np.bool = bool  # Blender 3.4's glTF add-on still uses this alias, which numpy has dropped.


def to_blender(vectors):
    return np.asarray(vectors, float)[..., [0, 2, 1]] * (-1, -1, 1)


def clear_scene():
    bpy.data.batch_remove([*bpy.data.objects, *bpy.data.meshes, *bpy.data.materials])


def add_object(name, data=None):
    added = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(added)
    return added


def _material(name):
    material = bpy.data.materials.get(name) or bpy.data.materials.new(name)
    material.diffuse_color = (1, 1, 1, 1)
    material.use_backface_culling = True
    return material


def make_mesh(name, shape, textured=False):
    colors = np.concatenate([to_linear(shape.colors[..., :3]), shape.colors[..., 3:]], 2)
    corners = np.concatenate([to_blender(shape.points), to_blender(shape.normals), colors, shape.uvs * textured], 2)
    # The change of hand turns triangles over, so their corners are reversed.
    vertices, indices = np.unique(corners[:, ::-1].reshape(-1, 12).round(5), axis=0, return_inverse=True)
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(vertices[:, :3].tolist(), [], indices.reshape(-1, 3).tolist())
    mesh.color_attributes.new("Color", "FLOAT_COLOR", "POINT").data.foreach_set("color", vertices[:, 6:10].ravel())
    mesh.color_attributes.active_color_index = mesh.color_attributes.render_color_index = 0
    if textured:
        mesh.uv_layers.new().data.foreach_set("uv", vertices[indices, 10:].ravel())
    names, slots = np.unique(shape.materials, return_inverse=True)
    for material in names:
        mesh.materials.append(_material(material))
    mesh.polygons.foreach_set("material_index", slots)
    mesh.polygons.foreach_set("use_smooth", [True] * len(shape))
    mesh.validate()
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set_from_vertices(vertices[:, 3:6].tolist())
    return mesh


def _add_node(part, parent=None, parent_pivot=(0, 0, 0)):
    mesh = part.shape and make_mesh(part.name, part.shape.at(*np.negative(part.pivot)), part.textured)
    added = add_object(part.name, mesh)
    added.parent = parent
    added.location = to_blender(np.subtract(part.pivot, parent_pivot))
    for child in part.children:
        _add_node(child, added, part.pivot)


def write_model(root, file):
    clear_scene()
    for part in root.children:
        _add_node(part)
    file.parent.mkdir(parents=True, exist_ok=True)
    with contextlib.redirect_stdout(io.StringIO()):
        bpy.ops.export_scene.gltf(filepath=str(file), export_animations=False)
