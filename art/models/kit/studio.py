"""Quick pictures of shapes, shaded much as the game shades them: no light is traced, so a few samples are enough."""

from math import radians

import bpy
import numpy as np
from mathutils import Matrix

from .export import add_object, clear_scene, make_mesh, to_blender
from .shape import rotation, unit

KEY_LIGHT = unit(np.array([-0.45, 0.75, -0.5]))  # Towards the light, as the camera sees it.
SHADE_TINT, LIGHT_TINT = (0.76, 0.66, 0.76), (1.04, 1.02, 0.99)
HIGHLIGHTS = {"Matte": (0.03, 6), "Satin": (0.13, 16), "Glossy": (0.45, 60), "Steel": (0.5, 14), "Gold": (0.5, 14),
              "Glass": (0.8, 40)}  # Strength and tightness.
GLASS_OPACITY = 0.3


def _dress(material, light, half_way):
    material.use_nodes = True
    graph = material.node_tree

    def add(kind, *inputs, output=0, **settings):
        added = graph.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(added, name, value)
        for socket, value in zip(added.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                graph.links.new(value, socket)
            else:
                socket.default_value = value
        return added.outputs[output]

    def facing(direction):
        return add("VectorMath", add("NewGeometry", output="Normal"), direction, operation="DOT_PRODUCT", output=1)

    color = add("Gamma", add("VertexColor", layer_name="Color"), 1 / 2.2)
    alpha = GLASS_OPACITY if material.name == "Glass" else add("VertexColor", layer_name="Color", output="Alpha")
    if material.name not in ("Shadow", "Glow"):
        strength, tightness = HIGHLIGHTS.get(material.name, HIGHLIGHTS["Satin"])
        lit = add("MapRange", facing(light), -0.5, 0.9)
        color = add("VectorMath", color, add("MixRGB", lit, (*SHADE_TINT, 1), (*LIGHT_TINT, 1)), operation="MULTIPLY")
        glint = add("Math", add("Clamp", facing(half_way)), tightness, operation="POWER")
        color = add("VectorMath", color, add("Math", glint, strength, operation="MULTIPLY"))
    # The game culls back faces.
    alpha = add("Math", alpha, add("NewGeometry", output="Backfacing"), operation="SUBTRACT", use_clamp=True)
    surface = add("MixShader", alpha, add("BsdfTransparent"), add("Emission", add("Gamma", color, 2.2)))
    graph.links.new(surface, graph.nodes["Material Output"].inputs[0])
    material.cycles.use_transparent_shadow = False


def framing(shape, yaw, pitch, margin=1.08):
    """The centre and width of the square view that holds the shape."""
    axes = rotation(pitch, yaw + 180)
    seen = shape.points.reshape(-1, 3) @ axes
    return axes @ (seen.min(0) + seen.max(0)) / 2, np.ptp(seen, axis=0)[:2].max() * margin


def photograph(shape, file, size, yaw, pitch, frame=None, field_of_view=12):
    """Writes a PNG with a clear ground. `frame` is the point looked at and the view's height there."""
    centre, height = frame or framing(shape, yaw, pitch)
    axes = rotation(pitch, yaw + 180)
    right, up, forward = to_blender(axes.T)
    clear_scene()
    add_object("Subject", make_mesh("Subject", shape))
    light = to_blender(axes @ KEY_LIGHT)
    for material in bpy.data.materials:
        _dress(material, tuple(light), tuple(unit(light - forward)))

    scene = bpy.context.scene
    scene.camera = add_object("Camera", bpy.data.cameras.new("Camera"))
    scene.camera.data.sensor_fit = "VERTICAL"
    scene.camera.data.angle_y = radians(field_of_view)
    scene.camera.data.clip_start, scene.camera.data.clip_end = height / 20, height * 100
    scene.camera.rotation_euler = Matrix([right, up, -forward]).transposed().to_euler()
    scene.camera.location = to_blender(centre) - forward * height / 2 / np.tan(radians(field_of_view) / 2)

    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.transparent_max_bounces = 12, 0, 24
    scene.cycles.use_denoising = scene.cycles.use_adaptive_sampling = False
    scene.cycles.filter_width = 1.2
    scene.view_settings.view_transform = "Standard"
    scene.render.film_transparent = True
    scene.render.use_stamp_date = scene.render.use_stamp_render_time = False
    scene.render.dither_intensity = 0
    scene.render.resolution_x, scene.render.resolution_y = np.broadcast_to(size, 2).tolist()
    scene.render.filepath = str(file)
    bpy.ops.render.render(write_still=True)
