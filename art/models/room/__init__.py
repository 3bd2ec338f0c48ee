"""The room: the shop and its kitchen, the furniture that can be bought for them, and the guests."""

from . import furniture, guests, shop  # noqa: F401  Each registers its models with the kit.
