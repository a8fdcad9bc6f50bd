"""Every piece of bar art, as (kind, name, svg text).

kind "clip": a library clip, name without extension, shipped as SVG.
kind "picture": a path under the assets folder ending in .png, drawn from
the SVG at its design size.
"""

import blenders
import catalogue
import glassware
import vessel


class ArtError(Exception):
    pass


def vessels():
    """(type suffix, Vessel) for every glass and the bar's own recipients."""
    listed = catalogue.glasses()
    rims = None
    if listed is None:
        keys = list(glassware.GLASS_TYPES)
    else:
        keys = [k for k, _ in listed]
        rims = dict(listed)
    out = []
    for key in keys:
        shape = glassware.GLASS_TYPES.get(key)
        if shape is None:
            raise ArtError("glass type %s has no drawing in glassware.GLASS_TYPES" % key)
        args = dict(glassware.SHAPES[shape])
        if rims is not None:
            args["rim_salt"] = rims[key]
        out.append((key.lower(), vessel.Vessel(shape, **args)))
    out.append(("regular_mixing_glass", blenders.mixing_glass()))
    out.append(("regular_blender", blenders.regular_blender()))
    out.append(("deluxe_blender", blenders.deluxe_blender()))
    return out


def all_assets():
    for suffix, v in vessels():
        yield "clip", "mc_ui_recipient_" + suffix, v.clip()
        yield "clip", "mc_ui_recipient_icon_" + suffix, v.icon()
