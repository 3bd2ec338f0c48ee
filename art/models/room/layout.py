"""Where the walls, the door, the window and the counter stand, shared by the models and the scene that places them."""

SHOP_X = (-3.0, 3.0)
SHOP_Z = (-5.6, 3.4)
KITCHEN_X = (3.25, 7.6)
KITCHEN_Z = (-5.6, 1.0)
WALL_HEIGHT = 4.2
WALL = 0.25
DOOR_X = (-0.7, 0.7)
DOOR_TOP = 2.6
WINDOW_X = (1.0, 2.6)
WINDOW_Y = (1.0, 2.6)
COUNTER_X = (-3.0, 1.6)
COUNTER_Z = (1.5, 2.3)
COUNTER_TOP = 0.85
PARTITION_HEIGHT = 1.1
PARTITION_GAP = (-1.6, 0.0)
