#!/usr/bin/env python3
"""Draw and synthesise Kestrova's own pictures, sounds and music.

Every file written here is made from scratch by this script (shapes, gradients,
fonts from the system, additive/FM synthesis), so the program ships no artwork,
sound or music taken from anywhere else.

Writes under assets/ (the folder is installed beside the executable):
  Box-Art/<console>/no.png    box-art placeholders (67 x 96)
  button.wav                  click played when a feedback run ends
  xbox.mp3                    start-up chime of the splash window
  Music/*.mp3, Images/*.jpg   the home tab's five tracks and their pictures
  ui/*.png                    pictures compiled into the program as resources
  icons/<size>.png            the application icon for the desktop, 16 to 256 pixels

The output is deterministic: all randomness is seeded, PNG/JPEG carry no time
stamps and lame writes no variable data, so a second run gives identical bytes.

Needs Pillow (Debian: python3-pil) and lame. Usage:
  python3 tools/make_assets.py [--out DIR] [--only images|sounds]
"""

import argparse
import array
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

try:
    from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont
except ImportError:  # pragma: no cover - depends on the machine
    # A pyenv or venv interpreter may shadow the system one that has python3-pil.
    system_python = "/usr/bin/python3"
    if os.path.exists(system_python) and os.path.realpath(sys.executable) != os.path.realpath(system_python):
        os.execv(system_python, [system_python] + sys.argv)
    sys.exit("make_assets.py needs Pillow (apt-get install python3-pil)")

ROOT = Path(__file__).resolve().parent.parent
LANCZOS = getattr(Image, "Resampling", Image).LANCZOS
BICUBIC = getattr(Image, "Resampling", Image).BICUBIC

written = []  # (path, size) of every file produced, for the closing summary


def note_written(path):
    written.append((path, path.stat().st_size))


# ---------------------------------------------------------------------------
# Fonts and text
# ---------------------------------------------------------------------------

FONT_FILES = {
    "sans": ["dejavu/DejaVuSans.ttf", "liberation/LiberationSans-Regular.ttf"],
    "sans-bold": ["dejavu/DejaVuSans-Bold.ttf", "liberation/LiberationSans-Bold.ttf"],
    "sans-light": ["dejavu/DejaVuSans-ExtraLight.ttf", "dejavu/DejaVuSans.ttf",
                   "liberation/LiberationSans-Regular.ttf"],
    "cond-bold": ["dejavu/DejaVuSansCondensed-Bold.ttf", "liberation/LiberationSansNarrow-Bold.ttf",
                  "dejavu/DejaVuSans-Bold.ttf"],
    "arial": ["liberation/LiberationSans-Regular.ttf", "dejavu/DejaVuSans.ttf"],
    "arial-bold": ["liberation/LiberationSans-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf"],
}
FONT_ROOTS = ["/usr/share/fonts/truetype", "/usr/share/fonts/TTF", "/usr/share/fonts"]
_font_cache = {}


def font(style, size):
    key = (style, size)
    if key not in _font_cache:
        chosen = None
        for rel in FONT_FILES[style]:
            for root in FONT_ROOTS:
                path = os.path.join(root, rel)
                if os.path.exists(path):
                    chosen = ImageFont.truetype(path, size)
                    break
            if chosen:
                break
        if chosen is None:
            print(f"warning: no TrueType font for {style}, using PIL's built-in font", file=sys.stderr)
            chosen = ImageFont.load_default()
        _font_cache[key] = chosen
    return _font_cache[key]


def text_width(text, fnt, tracking=0.0):
    if not text:
        return 0
    return sum(fnt.getlength(ch) for ch in text) + tracking * (len(text) - 1) if tracking else fnt.getlength(text)


def fit_font(style, text, max_width, size, tracking=0.0, min_size=6):
    while size > min_size and text_width(text, font(style, size), tracking) > max_width:
        size -= 1
    return font(style, size)


def draw_text(img, xy, text, fnt, fill, anchor="ls", tracking=0.0):
    """Composite text onto an RGBA image with correct alpha (PIL's direct drawing
    darkens antialiased edges over transparent pixels)."""
    rgb = fill[:3]
    alpha = fill[3] if len(fill) > 3 else 255
    mask = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(mask)
    x, y = xy
    if tracking:
        width = text_width(text, fnt, tracking)
        if anchor[0] == "m":
            x -= width / 2
        elif anchor[0] == "r":
            x -= width
        a = "l" + anchor[1]
        for ch in text:
            d.text((x, y), ch, font=fnt, fill=255, anchor=a)
            x += fnt.getlength(ch) + tracking
    else:
        d.text((x, y), text, font=fnt, fill=255, anchor=anchor)
    if alpha != 255:
        mask = mask.point(lambda v: v * alpha // 255)
    layer = Image.new("RGBA", img.size, rgb + (0,))
    layer.putalpha(mask)
    img.alpha_composite(layer)
    return mask


def text_with_shadow(img, xy, text, fnt, fill, shadow=(0, 0, 0, 150), offset=(2, 3), blur=3,
                     anchor="ls", tracking=0.0):
    sh = Image.new("RGBA", img.size, (0, 0, 0, 0))
    draw_text(sh, (xy[0] + offset[0], xy[1] + offset[1]), text, fnt, shadow, anchor, tracking)
    if blur:
        sh = sh.filter(ImageFilter.GaussianBlur(blur))
    img.alpha_composite(sh)
    draw_text(img, xy, text, fnt, fill, anchor, tracking)


# ---------------------------------------------------------------------------
# Drawing helpers
# ---------------------------------------------------------------------------

def hexrgb(h, a=255):
    h = h.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def gradient(size, stops, angle=90.0):
    """Linear gradient through colour stops [(pos, rgba), ...]; angle 90 runs top to bottom."""
    w, h = size
    big = int(math.ceil(math.hypot(w, h))) + 4
    # The rectangle's extent along the gradient direction; the ramp spans exactly that.
    rad = math.radians(angle)
    span = abs(w * math.cos(rad)) + abs(h * math.sin(rad))
    ramp = Image.new("RGBA", (big, 1))
    px = ramp.load()
    for x in range(big):
        t = min(1.0, max(0.0, (x + 0.5 - big / 2) / span + 0.5))
        for i in range(len(stops) - 1):
            p0, c0 = stops[i]
            p1, c1 = stops[i + 1]
            if t <= p1 or i == len(stops) - 2:
                u = 0.0 if p1 == p0 else min(1.0, max(0.0, (t - p0) / (p1 - p0)))
                px[x, 0] = mix(c0, c1, u)
                break
    ramp = ramp.resize((big, big), Image.NEAREST)
    ramp = ramp.rotate(-angle, resample=BICUBIC, expand=False)
    left = (big - w) // 2
    top = (big - h) // 2
    return ramp.crop((left, top, left + w, top + h))


def glow(img, centre, radius, colour, strength=1.0, power=2.0):
    """Soft radial light: full strength at the centre, fading to nothing at the radius."""
    r = int(radius)
    if r < 2:
        return
    rad = Image.radial_gradient("L").resize((2 * r, 2 * r), BICUBIC)
    lut = []
    for v in range(256):
        d = min(1.0, v / 181.0)  # radial_gradient grows ~1.41 per pixel: 181 at the inscribed circle
        lut.append(int(255 * strength * (1.0 - d) ** power))
    mask = rad.point(lut)
    layer = Image.new("RGBA", (2 * r, 2 * r), colour[:3] + (0,))
    layer.putalpha(mask)
    tmp = Image.new("RGBA", img.size, (0, 0, 0, 0))
    tmp.paste(layer, (int(centre[0]) - r, int(centre[1]) - r))
    img.alpha_composite(tmp)


class Canvas:
    """A transparent supersampled layer for antialiased shapes."""

    def __init__(self, size, ss=4):
        self.size = size
        self.ss = ss
        self.img = Image.new("RGBA", (size[0] * ss, size[1] * ss), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.img)

    def s(self, v):
        return v * self.ss

    def pts(self, points):
        return [(x * self.ss, y * self.ss) for x, y in points]

    def polygon(self, points, fill=None, outline=None, width=1):
        self.draw.polygon(self.pts(points), fill=fill)
        if outline:
            self.line(list(points) + [points[0]], outline, width)

    def line(self, points, fill, width=1.0):
        self.draw.line(self.pts(points), fill=fill, width=max(1, int(round(width * self.ss))), joint="curve")

    def ellipse(self, box, fill=None, outline=None, width=1.0):
        b = [v * self.ss for v in box]
        self.draw.ellipse(b, fill=fill, outline=outline,
                          width=max(1, int(round(width * self.ss))) if outline else 0)

    def rect(self, box, fill=None, outline=None, width=1.0, radius=0):
        b = [v * self.ss for v in box]
        if radius:
            self.draw.rounded_rectangle(b, radius=radius * self.ss, fill=fill, outline=outline,
                                        width=max(1, int(round(width * self.ss))) if outline else 0)
        else:
            self.draw.rectangle(b, fill=fill, outline=outline,
                                width=max(1, int(round(width * self.ss))) if outline else 0)

    def arc(self, box, start, end, fill, width=1.0):
        b = [v * self.ss for v in box]
        self.draw.arc(b, start, end, fill=fill, width=max(1, int(round(width * self.ss))))

    def result(self):
        return self.img.resize(self.size, LANCZOS)

    def onto(self, img, blur=0):
        layer = self.result()
        if blur:
            layer = layer.filter(ImageFilter.GaussianBlur(blur))
        img.alpha_composite(layer)


def fill_mask(size, draw_fn, ss=4):
    """Antialiased L mask from a drawing callback on a supersampled Canvas."""
    c = Canvas(size, ss)
    draw_fn(c)
    return c.result().getchannel("A")


def _bezier(p, n):
    pts = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        pts.append((u ** 3 * p[0][0] + 3 * u * u * t * p[1][0] + 3 * u * t * t * p[2][0] + t ** 3 * p[3][0],
                    u ** 3 * p[0][1] + 3 * u * u * t * p[1][1] + 3 * u * t * t * p[2][1] + t ** 3 * p[3][1]))
    return pts


def _kestrel_half():
    """Right half of the product's bird mark: a falcon seen from below, head up;
    the whole bird spans 252 x 139 units around the origin."""
    pts = [(0, -64)]
    pts += _bezier([(0, -64), (5, -64), (8, -60), (8, -54)], 8)        # small head
    pts += _bezier([(8, -54), (8, -47), (7, -42), (12, -36)], 8)       # neck
    pts += _bezier([(12, -36), (22, -40), (34, -42), (46, -41)], 12)   # arm
    pts += _bezier([(46, -41), (76, -39), (106, -24), (126, -2)], 22)  # hand to the pointed tip
    pts += _bezier([(126, -2), (98, -8), (58, 2), (14, 8)], 22)        # trailing edge
    pts += _bezier([(14, 8), (11, 14), (9, 20), (8, 26)], 6)           # flank
    pts += _bezier([(8, 26), (11, 44), (14, 58), (16, 70)], 10)        # long tail
    pts += _bezier([(16, 70), (11, 74), (5, 75), (0, 75)], 8)
    return pts


def kestrel_points(cx, cy, scale, angle=0.0, bank=1.0):
    """The bird mark centred on (cx, cy), turned clockwise by angle degrees;
    bank < 1 foreshortens the left wing as if the bird leant into a turn."""
    right = _kestrel_half()
    left = [(-x * bank, y) for x, y in reversed(right[1:-1])]
    shape = right + left
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + scale * (x * ca - y * sa), cy + scale * (x * sa + y * ca)) for x, y in shape]


def save_png(img, path, mode=None):
    path.parent.mkdir(parents=True, exist_ok=True)
    if mode:
        img = img.convert(mode)
    img.save(path, "PNG", optimize=True)
    note_written(path)


def save_jpeg(img, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    img.convert("RGB").save(path, "JPEG", quality=87, optimize=True, subsampling=0)
    note_written(path)


# ---------------------------------------------------------------------------
# Pictures
# ---------------------------------------------------------------------------

GREEN = hexrgb("#6FC23A")
DEEP = hexrgb("#0B1F12")


def kestrova_wordmark(img, x, y, size, fill=(255, 255, 255, 255), anchor="ls", tracking=None, shadow=True,
                      max_width=None):
    while True:
        fnt = font("sans-bold", size)
        tr = size * 0.04 if tracking is None else tracking
        if not max_width or size <= 8 or text_width("Kestrova", fnt, tr) <= max_width:
            break
        size -= 1
    if shadow:
        text_with_shadow(img, (x, y), "Kestrova", fnt, fill, offset=(max(1, size // 28), max(1, size // 20)),
                         blur=max(1, size // 18), anchor=anchor, tracking=tr)
    else:
        draw_text(img, (x, y), "Kestrova", fnt, fill, anchor, tr)
    return text_width("Kestrova", fnt, tr)


def draw_kestrel(img, cx, cy, scale, angle=0.0, fill=(255, 255, 255, 255), bank=0.85, glow_colour=None,
                 glow_blur=6):
    pts = kestrel_points(cx, cy, scale, angle, bank)
    if glow_colour:
        c = Canvas(img.size, 2)
        c.polygon(pts, fill=glow_colour)
        c.onto(img, blur=glow_blur)
    c = Canvas(img.size)
    c.polygon(pts, fill=fill)
    c.onto(img)


def rings(img, centre, radii, colour, alpha0, width=1.2, squash=1.0):
    c = Canvas(img.size)
    for i, r in enumerate(radii):
        a = max(6, int(alpha0 * (1 - i / (len(radii) + 1))))
        c.ellipse((centre[0] - r, centre[1] - r * squash, centre[0] + r, centre[1] + r * squash),
                  outline=colour[:3] + (a,), width=width)
    c.onto(img)


def ribbons(img, rng, count, colours, y0, y1, amp, alpha):
    w, h = img.size
    c = Canvas(img.size, 2)
    for i in range(count):
        base = lerp(y0, y1, i / max(1, count - 1))
        phase = rng.uniform(0, 2 * math.pi)
        wl = rng.uniform(260, 420)
        tilt = rng.uniform(-0.18, -0.08)
        pts = [(x, base + tilt * x + amp * math.sin(x / wl * 2 * math.pi + phase)) for x in range(-10, w + 11, 6)]
        col = colours[i % len(colours)]
        c.line(pts, col[:3] + (alpha,), width=rng.uniform(1.0, 2.2))
    c.onto(img)


def home_picture():
    """900 x 470: the home tab's picture; the top ~24 px lie under the control strip."""
    w, h = 900, 470
    rng = random.Random(1101)
    img = gradient((w, h), [(0, hexrgb("#08160C")), (0.55, hexrgb("#0D2616")), (1, hexrgb("#06100A"))], angle=70)
    glow(img, (720, 250), 430, hexrgb("#2F9E44"), 0.55, 1.6)
    glow(img, (120, 470), 320, hexrgb("#1E5A8C"), 0.28, 2.0)
    glow(img, (720, 245), 150, hexrgb("#B8F08A"), 0.35, 2.2)
    rings(img, (720, 248), [95, 140, 195, 260, 335, 420], hexrgb("#CFF7B8"), 70, width=1.3, squash=0.92)
    ribbons(img, rng, 5, [hexrgb("#8EE05A"), hexrgb("#5FD0C8"), hexrgb("#CDEFA0")], 300, 420, 26, 60)
    draw_kestrel(img, 724, 242, 1.05, angle=24, fill=(250, 255, 246, 255), glow_colour=hexrgb("#9BF06A", 200),
                 glow_blur=14)
    # Wordmark block on the left.
    x = 64
    width = kestrova_wordmark(img, x, 232, 92)
    bar = Canvas((w, h))
    bar.rect((x + 2, 252, x + width, 258), fill=hexrgb("#6FC23A"), radius=3)
    bar.onto(img)
    text_with_shadow(img, (x + 3, 292), "GAME COLLECTION KEEPER", font("sans", 21), hexrgb("#CDEFC0"),
                     offset=(1, 2), blur=2, tracking=4.2)
    draw_text(img, (x + 3, 324), "Xbox  \u2022  Xbox 360  \u2022  Xbox One", font("sans", 17),
              hexrgb("#8FBF86"), tracking=1.0)
    return img


def splash_picture():
    """480 x 262: dark artwork; labels and progress bar are drawn over the bottom 60 px."""
    w, h = 480, 262
    rng = random.Random(1201)
    img = gradient((w, h), [(0, hexrgb("#2E3330")), (0.7, hexrgb("#1D221F")), (1, hexrgb("#161917"))], angle=90)
    glow(img, (300, 95), 230, hexrgb("#2F9E44"), 0.5, 1.7)
    glow(img, (100, 96), 80, hexrgb("#B8F08A"), 0.3, 2.0)
    rings(img, (100, 96), [46, 66, 88], hexrgb("#CFF7B8"), 55, width=1.0, squash=0.92)
    ribbons(img, rng, 3, [hexrgb("#8EE05A"), hexrgb("#5FD0C8")], 150, 176, 8, 40)
    draw_kestrel(img, 102, 96, 0.36, angle=24, fill=(250, 255, 246, 255),
                 glow_colour=hexrgb("#9BF06A", 190), glow_blur=6)
    x = 182
    width = kestrova_wordmark(img, x, 108, 52, max_width=w - x - 26)
    bar = Canvas((w, h))
    bar.rect((x + 2, 118, x + width, 121), fill=hexrgb("#6FC23A"), radius=1.5)
    bar.onto(img)
    draw_text(img, (x + 3, 140), "GAME COLLECTION KEEPER", font("sans", 11), hexrgb("#CDEFC0"), tracking=2.2)
    # Quiet band for "Loading....." / version text (white) and the progress bar.
    band = gradient((w, 96), [(0, (16, 18, 17, 0)), (0.55, (16, 18, 17, 215)), (1, (13, 14, 13, 240))],
                    angle=90)
    tmp = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    tmp.paste(band, (0, h - 96))
    img.alpha_composite(tmp)
    return img


ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def app_icon():
    """256 x 256 application icon: a white kestrel on a green tile."""
    size = 256
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    tile = gradient((size, size), [(0, hexrgb("#7ED957")), (0.55, hexrgb("#2E8B30")), (1, hexrgb("#134A1A"))],
                    angle=60)
    mask = fill_mask((size, size), lambda c: c.rect((8, 8, 248, 248), fill=(0, 0, 0, 255), radius=52))
    shadow_mask = fill_mask((size, size), lambda c: c.rect((10, 14, 246, 252), fill=(0, 0, 0, 255), radius=52))
    shadow = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    shadow.putalpha(shadow_mask.point(lambda v: v * 90 // 255).filter(ImageFilter.GaussianBlur(3)))
    img.alpha_composite(shadow)
    tile.putalpha(mask)
    img.alpha_composite(tile)
    # Sheen on the upper half and a thin rim.
    sheen = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    glow(sheen, (90, 60), 190, (255, 255, 255, 255), 0.35, 1.5)
    sheen.putalpha(ImageChops.multiply(sheen.getchannel("A"), mask))
    img.alpha_composite(sheen)
    rim = Canvas((size, size))
    rim.rect((9, 9, 247, 247), outline=(255, 255, 255, 70), width=2, radius=51)
    rim.onto(img)
    draw_kestrel(img, 128, 132, 0.8, angle=14, fill=(255, 255, 255, 255), bank=0.9,
                 glow_colour=(10, 50, 14, 150), glow_blur=5)
    return img


LOGOS = {
    # key: (first word, second word, background stops, first colour, second colour, second style, emblem)
    "xbox": ("XBOX", "", [(0, hexrgb("#0E3A12")), (1, hexrgb("#23752A"))], hexrgb("#FFFFFF"), None, None, "solid"),
    "xbox360": ("XBOX", "360", [(0, hexrgb("#FAFBFA")), (1, hexrgb("#C9D3C9"))], hexrgb("#3B403B"),
                hexrgb("#5DAE23"), "sans-bold", "rings"),
    "xboxone": ("XBOX", "ONE", [(0, hexrgb("#0D0F0D")), (1, hexrgb("#2A2D2A"))], hexrgb("#FFFFFF"),
                hexrgb("#8BDC5A"), "sans", "dot"),
}


def console_logo(key):
    """372 x 100 wordmark banner of a console page (an original design)."""
    w, h = 372, 100
    word1, word2, stops, col1, col2, style2, emblem = LOGOS[key]
    img = gradient((w, h), stops, angle=25)
    light = key == "xbox360"
    glow(img, (52, 50), 70, (255, 255, 255, 255) if not light else hexrgb("#9BE36A"), 0.18 if not light else 0.35)
    # Emblem: a kestrel inside a ring, the ring styled per console.
    c = Canvas((w, h))
    ring_col = hexrgb("#8BDC5A") if key != "xbox360" else hexrgb("#4E9E1E")
    bird_col = (255, 255, 255, 255) if not light else hexrgb("#2F3A2F")
    if emblem == "solid":
        c.ellipse((14, 12, 90, 88), fill=hexrgb("#6FC23A"))
        c.ellipse((14, 12, 90, 88), outline=(255, 255, 255, 160), width=2)
        bird_col = hexrgb("#0E3A12")
    elif emblem == "rings":
        for i, r in enumerate((38, 31, 24)):
            c.arc((52 - r, 50 - r, 52 + r, 50 + r), 200 - i * 25, 520 - i * 25, ring_col[:3] + (255 - i * 60,),
                  width=3.2 - i * 0.6)
    else:
        c.ellipse((15, 13, 89, 87), outline=ring_col, width=3)
        c.ellipse((78, 18, 88, 28), fill=ring_col)
    c.onto(img)
    draw_kestrel(img, 52, 52, 0.24 if emblem != "rings" else 0.19, angle=20, fill=bird_col, bank=0.85)
    # Wordmark, sized to fit the space right of the emblem.
    x0, max_w = 108, 250
    gap = 14
    size = 60
    while True:
        f1 = font("sans-bold", size)
        f2 = font(style2 or "sans-bold", size)
        tr = size * 0.12
        total = text_width(word1, f1, tr) + (gap + text_width(word2, f2, tr) if word2 else 0)
        if total <= max_w or size <= 20:
            break
        size -= 1
    baseline = 50 + size * 0.36
    shadow = (0, 0, 0, 120) if not light else (255, 255, 255, 150)
    text_with_shadow(img, (x0, baseline), word1, f1, col1, shadow=shadow, offset=(1, 2), blur=1, tracking=tr)
    if word2:
        x2 = x0 + text_width(word1, f1, tr) + gap
        text_with_shadow(img, (x2, baseline), word2, f2, col2, shadow=shadow, offset=(1, 2), blur=1, tracking=tr)
    under = Canvas((w, h))
    under.rect((x0 + 1, baseline + 9, x0 + total, baseline + 12), fill=(hexrgb("#6FC23A") if not light
                                                                       else hexrgb("#5DAE23")), radius=1.5)
    under.onto(img)
    return img


def _box3d(c, front, depth, colours, side=True):
    """Front rectangle plus top (and right side) faces offset by depth=(dx, dy)."""
    x0, y0, x1, y1 = front
    dx, dy = depth
    top_c, front_c, side_c = colours
    c.polygon([(x0, y0), (x1, y0), (x1 + dx, y0 - dy), (x0 + dx, y0 - dy)], fill=top_c)
    if side:
        c.polygon([(x1, y0), (x1 + dx, y0 - dy), (x1 + dx, y1 - dy), (x1, y1)], fill=side_c)
    c.rect(front, fill=front_c)


def console_photo(key):
    """Simple drawing of a generic console box on a transparent background."""
    if key == "xbox":
        w, h = 256, 149
    elif key == "xbox360":
        w, h = 256, 104
    else:
        w, h = 256, 97
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    c = Canvas((w, h))
    if key == "xbox":
        front, depth = (26, 52, 196, 128), (40, 34)
        c.ellipse((18, 118, 246, 146), fill=(0, 0, 0, 70))
        _box3d(c, front, depth, (hexrgb("#3C3F3C"), hexrgb("#222422"), hexrgb("#141514")))
        c.onto(img, blur=0)
        c = Canvas((w, h))
        # Rounded edge highlight, disc tray, ports, power button with a green light.
        c.line([(26, 52), (196, 52), (236, 18)], (255, 255, 255, 60), width=1.2)
        c.rect((40, 64, 150, 72), fill=hexrgb("#121312"), radius=2)
        c.line([(42, 69), (148, 69)], (255, 255, 255, 25), width=1)
        for i in range(4):
            x = 40 + i * 28
            c.rect((x, 106, x + 20, 116), fill=hexrgb("#0E0F0E"), outline=(90, 95, 90, 255), width=1, radius=2)
        c.ellipse((160, 94, 184, 118), fill=hexrgb("#2B2E2B"), outline=hexrgb("#7ED957"), width=2.2)
        c.ellipse((168, 102, 176, 110), fill=hexrgb("#B6F58C"))
        c.ellipse((96, 26, 166, 46), fill=hexrgb("#333633"), outline=(120, 125, 120, 255), width=1)
        c.ellipse((119, 31, 143, 41), fill=hexrgb("#7ED957"))
        for i in range(6):
            y = 62 + i * 9
            c.line([(204, y - 2), (228, y - 22)], (0, 0, 0, 160), width=1.6)
        c.onto(img)
        glow(img, (172, 106), 26, hexrgb("#7ED957"), 0.5)
        glow(img, (131, 36), 30, hexrgb("#9BF06A"), 0.35)
    elif key == "xbox360":
        front, depth = (20, 40, 206, 92), (34, 26)
        c.ellipse((12, 84, 248, 102), fill=(0, 0, 0, 60))
        _box3d(c, front, depth, (hexrgb("#F7F8F7"), hexrgb("#E4E7E4"), hexrgb("#C4C9C4")))
        c.onto(img)
        c = Canvas((w, h))
        c.rect(front, outline=(150, 155, 150, 255), width=1)
        c.polygon([(20, 40), (206, 40), (240, 14), (54, 14)], outline=(160, 165, 160, 255), width=1)
        c.line([(206, 40), (240, 14), (240, 66), (206, 92)], (150, 155, 150, 255), width=1)
        c.rect((34, 56, 150, 60), fill=hexrgb("#3A3D3A"), radius=2)
        c.ellipse((168, 52, 192, 76), fill=hexrgb("#D5D9D5"), outline=(150, 155, 150, 255), width=1)
        c.arc((170, 54, 190, 74), 200, 340, hexrgb("#5DC82A"), width=2.4)
        c.ellipse((176, 60, 184, 68), fill=hexrgb("#B9BEB9"))
        for row in range(4):
            for col in range(3):
                x = 214 + col * 7 - row * 0
                y = 34 + row * 11 - col * 5
                c.ellipse((x, y, x + 3, y + 3), fill=(110, 115, 110, 255))
        c.rect((34, 78, 44, 84), fill=(140, 145, 140, 255), radius=1)
        c.rect((50, 78, 60, 84), fill=(140, 145, 140, 255), radius=1)
        c.onto(img)
        glow(img, (180, 64), 18, hexrgb("#5DC82A"), 0.35)
    else:
        front, depth = (12, 46, 210, 82), (34, 30)
        c.ellipse((6, 74, 250, 95), fill=(0, 0, 0, 70))
        _box3d(c, front, depth, (hexrgb("#2A2C2A"), hexrgb("#1A1B1A"), hexrgb("#0F100F")))
        c.onto(img)
        c = Canvas((w, h))
        # Glossy left part of the lid, vents on the right part.
        split = 0.58
        xa = lerp(12, 210, split)
        c.polygon([(12, 46), (xa, 46), (xa + 34, 16), (46, 16)], fill=hexrgb("#343734"))
        for i in range(1, 16):
            t = i / 16
            x = lerp(xa, 210, t)
            c.line([(x, 46), (x + 34, 16)], (10, 10, 10, 220), width=1.3)
        c.line([(12, 46), (210, 46)], (255, 255, 255, 55), width=1)
        c.rect((26, 58, 120, 61), fill=hexrgb("#050505"), radius=1)
        c.ellipse((190, 58, 198, 66), fill=(240, 240, 240, 255))
        c.rect((150, 70, 160, 74), fill=(80, 85, 80, 255), radius=1)
        c.onto(img)
        glow(img, (194, 62), 10, (255, 255, 255, 255), 0.45)
        sheen = Canvas((w, h))
        sheen.polygon([(40, 44), (70, 44), (92, 18), (62, 18)], fill=(255, 255, 255, 28))
        sheen.onto(img)
    return img


LEGEND_ROWS = ["Disc Only", "Disc + Manual", "Disc + Case", "Complete", "Sealed"]
LEGEND_CENTRES = [5, 21, 37, 53, 69]  # centres of the five condition boxes, relative to the picture


def legend_picture():
    """96 x 74, transparent: one label per condition box with a dashed leader to it."""
    w, h = 96, 74
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    fnt = font("arial", 10)
    ink = (32, 32, 32, 255)
    lead = (70, 70, 70, 255)
    for text, cy in zip(LEGEND_ROWS, LEGEND_CENTRES):
        draw_text(img, (1, cy + 0.5), text, fnt, ink, anchor="lm")
        start = int(math.ceil(1 + fnt.getlength(text))) + 3
        px = img.load()
        # Dashes of 3 on, 2 off, laid from the arrow head back toward the word.
        x = w - 7
        while x - 2 >= start:
            for xx in (x - 2, x - 1, x):
                px[xx, cy] = lead
            x -= 5
        for i, half in enumerate((2, 1, 0)):
            for yy in range(cy - half, cy + half + 1):
                px[w - 4 + i, yy] = lead
    return img


def donate_picture():
    """117 x 58 donate button: a golden pill with a heart and the word Donate."""
    w, h = 117, 58
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    shadow = Canvas((w, h))
    shadow.rect((4, 11, 113, 53), fill=(0, 0, 0, 90), radius=21)
    shadow.onto(img, blur=2)
    pill = gradient((w, h), [(0, hexrgb("#FFE98A")), (0.5, hexrgb("#FFC83D")), (1, hexrgb("#F29A1F"))], angle=90)
    mask = fill_mask((w, h), lambda c: c.rect((3, 7, 113, 50), fill=(0, 0, 0, 255), radius=21))
    pill.putalpha(mask)
    img.alpha_composite(pill)
    c = Canvas((w, h))
    c.rect((3.5, 7.5, 112.5, 49.5), outline=hexrgb("#B9770E"), width=1.3, radius=21)
    c.rect((10, 10, 106, 27), fill=(255, 255, 255, 70), radius=9)
    # Heart from two circles and a triangle.
    hx, hy, r = 20, 27, 5.0
    c.ellipse((hx - 2 * r + 0.6, hy - r, hx + 0.6, hy + r), fill=hexrgb("#E0413A"))
    c.ellipse((hx - 0.6, hy - r, hx + 2 * r - 0.6, hy + r), fill=hexrgb("#E0413A"))
    c.polygon([(hx - 2 * r + 0.9, hy + 1.6), (hx + 2 * r - 0.9, hy + 1.6), (hx, hy + 2 * r + 1.5)],
              fill=hexrgb("#E0413A"))
    c.onto(img)
    fnt = font("sans-bold", 16)
    text_with_shadow(img, (69, 29.5), "Donate", fnt, hexrgb("#1D3D7A"), shadow=(255, 255, 255, 150),
                     offset=(0, 1), blur=0, anchor="mm")
    return img


BOX_ART = {
    "xbox": ("XBOX", hexrgb("#2E7D1F"), hexrgb("#4CA62F")),
    "xbox360": ("XBOX 360", hexrgb("#5E9C1F"), hexrgb("#86C23F")),
    "xboxone": ("XBOX ONE", hexrgb("#0F3D14"), hexrgb("#1F6A27")),
}


def box_art_placeholder(key):
    """67 x 96 generic cover: console header strip, a disc outline and BOX ART."""
    w, h = 67, 96
    name, strip, strip_hi = BOX_ART[key]
    img = gradient((w, h), [(0, hexrgb("#F4F5F4")), (1, hexrgb("#C9CDC9"))], angle=90)
    hdr = gradient((w, 15), [(0, strip_hi), (1, strip)], angle=90)
    img.paste(hdr, (0, 0))
    d = ImageDraw.Draw(img)
    d.line([(0, 15), (w - 1, 15)], fill=mix(strip, (0, 0, 0, 255), 0.35))
    fnt = fit_font("cond-bold", name, w - 8, 10)
    draw_text(img, (w / 2, 8), name, fnt, (255, 255, 255, 255), anchor="mm")
    c = Canvas((w, h))
    c.ellipse((17, 25, 50, 58), fill=(255, 255, 255, 150), outline=(120, 128, 120, 255), width=1.2)
    c.ellipse((29.5, 37.5, 37.5, 45.5), fill=hexrgb("#D9DDD9"), outline=(120, 128, 120, 255), width=1)
    c.arc((21, 29, 46, 54), 200, 260, (150, 158, 150, 255), width=1)
    c.onto(img)
    fnt = fit_font("sans-bold", "BOX ART", w - 10, 10)
    draw_text(img, (w / 2, 72), "BOX ART", fnt, (70, 76, 70, 255), anchor="mm")
    d.line([(14, 82), (w - 15, 82)], fill=(150, 156, 150, 255))
    d.rectangle([0, 0, w - 1, h - 1], outline=(110, 116, 110, 255))
    return img


def track_picture(index):
    """900 x 470 abstract artwork for a music track; the top ~24 px lie under the control strip."""
    w, h = 900, 470
    rng = random.Random(1300 + index)
    if index == 1:  # dusk over rolling hills
        img = gradient((w, h), [(0, hexrgb("#3B2A6B")), (0.45, hexrgb("#B0588A")), (0.72, hexrgb("#F5B66B")),
                                (1, hexrgb("#FBE2A0"))], angle=90)
        glow(img, (610, 300), 260, hexrgb("#FFF1B8"), 0.8, 1.8)
        glow(img, (610, 300), 50, (255, 255, 255, 255), 0.9, 1.0)
        for k, (base, col) in enumerate([(300, "#7A4C7E"), (340, "#56406E"), (380, "#3A3560"), (420, "#262548")]):
            c = Canvas((w, h), 2)
            ph = rng.uniform(0, 6.28)
            wl = rng.uniform(300, 520)
            amp = rng.uniform(14, 30)
            pts = [(x, base + amp * math.sin(x / wl * 6.283 + ph) + 9 * math.sin(x / 97 + k)) for x in
                   range(0, w + 1, 10)]
            c.polygon(pts + [(w, h), (0, h)], fill=hexrgb(col))
            c.onto(img)
        for i in range(3):
            draw_kestrel(img, 250 + i * 70, 120 + i * 28 - (i % 2) * 15, 0.12 + 0.025 * (2 - i), angle=35,
                         fill=hexrgb("#2C2140", 220))
    elif index == 2:  # speed streaks
        img = gradient((w, h), [(0, hexrgb("#060A1E")), (0.6, hexrgb("#14224E")), (1, hexrgb("#0A1030"))], angle=75)
        glow(img, (680, 330), 420, hexrgb("#FF6A1F"), 0.45, 1.8)
        c = Canvas((w, h), 2)
        for i in range(70):
            y = rng.uniform(40, h + 120)
            x = rng.uniform(-200, w)
            length = rng.uniform(120, 520)
            col = rng.choice([hexrgb("#FF8A2B"), hexrgb("#FFD04A"), hexrgb("#FF4A3A"), hexrgb("#FFFFFF"),
                              hexrgb("#6AB8FF")])
            c.line([(x, y), (x + length, y - length * 0.32)], col[:3] + (int(rng.uniform(40, 170)),),
                   width=rng.uniform(0.8, 3.4))
        c.onto(img, blur=1.2)
        for i in range(6):
            y = rng.uniform(140, h + 60)
            x = rng.uniform(-100, 500)
            length = rng.uniform(380, 640)
            col = rng.choice([hexrgb("#FF8A2B"), hexrgb("#FFD04A"), hexrgb("#FF5A3A")])
            for width, alpha, blur in ((9, 90, 6), (2.2, 230, 0)):
                c = Canvas((w, h), 2)
                c.line([(x, y), (x + length, y - length * 0.32)], col[:3] + (alpha,), width=width)
                c.onto(img, blur=blur)
    elif index == 3:  # cogs and embers
        img = gradient((w, h), [(0, hexrgb("#120C0B")), (0.6, hexrgb("#2A1410")), (1, hexrgb("#3C1A10"))], angle=80)
        glow(img, (300, 380), 380, hexrgb("#C2371A"), 0.45, 1.6)

        def cog(c, cx, cy, r, teeth, col, width, rot):
            pts = []
            for i in range(teeth * 4):
                a = rot + i * math.pi * 2 / (teeth * 4)
                rr = r if (i % 4) in (0, 1) else r * 0.84
                pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
            c.polygon(pts, fill=col)
            c.ellipse((cx - r * 0.62, cy - r * 0.62, cx + r * 0.62, cy + r * 0.62), fill=(0, 0, 0, 0))
            c.ellipse((cx - r * 0.62, cy - r * 0.62, cx + r * 0.62, cy + r * 0.62),
                      outline=col[:3] + (min(255, col[3] + 40),), width=width)
            c.ellipse((cx - r * 0.18, cy - r * 0.18, cx + r * 0.18, cy + r * 0.18), fill=col)

        c = Canvas((w, h), 2)
        cog(c, 700, 230, 190, 14, hexrgb("#3A2622", 230), 4, 0.1)
        cog(c, 470, 380, 110, 10, hexrgb("#4A2C22", 220), 3, 0.3)
        cog(c, 860, 430, 90, 9, hexrgb("#2E201C", 230), 3, 0.0)
        c.onto(img)
        c = Canvas((w, h), 2)
        for i in range(5):
            x, y = rng.uniform(50, 850), rng.uniform(60, 440)
            pts = [(x, y)]
            for _ in range(rng.randint(5, 9)):
                x += rng.uniform(-40, 40)
                y += rng.uniform(10, 38)
                pts.append((x, y))
            c.line(pts, hexrgb("#FF5A1F", 210), width=rng.uniform(1.2, 2.4))
        c.onto(img, blur=0)
        embers = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        for i in range(90):
            x, y = rng.uniform(0, w), rng.uniform(30, h)
            glow(embers, (x, y), rng.uniform(3, 9), hexrgb(rng.choice(["#FF9A3A", "#FFCF5A", "#FF5A2A"])),
                 rng.uniform(0.5, 1.0), 1.2)
        img.alpha_composite(embers)
    elif index == 4:  # a ringed planet in deep space
        img = gradient((w, h), [(0, hexrgb("#03050F")), (0.6, hexrgb("#0C1030")), (1, hexrgb("#1A1240"))], angle=60)
        glow(img, (250, 180), 320, hexrgb("#5A3AA8"), 0.35, 1.8)
        glow(img, (720, 140), 260, hexrgb("#2A7AB8"), 0.3, 1.8)
        stars = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        sp = stars.load()
        for i in range(420):
            x, y = rng.randrange(w), rng.randrange(24, h)
            b = int(rng.uniform(90, 255))
            sp[x, y] = (255, 255, 255, b)
        img.alpha_composite(stars)
        for i in range(14):
            glow(img, (rng.uniform(0, w), rng.uniform(30, h)), rng.uniform(4, 9), (220, 235, 255, 255), 0.8, 1.4)
        cx, cy, r = 650, 330, 140
        body = gradient((w, h), [(0, hexrgb("#9FD0FF")), (0.5, hexrgb("#3C6FB8")), (1, hexrgb("#101C40"))], angle=40)
        pm = fill_mask((w, h), lambda c: c.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(0, 0, 0, 255)))
        body.putalpha(pm)
        back = Canvas((w, h))
        back.arc((cx - 330, cy - 70, cx + 330, cy + 70), 180, 360, hexrgb("#CFE6FF", 170), width=7)
        back.arc((cx - 300, cy - 58, cx + 300, cy + 58), 180, 360, hexrgb("#8FB8E8", 120), width=4)
        back.onto(img)
        img.alpha_composite(body)
        front = Canvas((w, h))
        front.arc((cx - 330, cy - 70, cx + 330, cy + 70), 0, 180, hexrgb("#E2F0FF", 210), width=7)
        front.arc((cx - 300, cy - 58, cx + 300, cy + 58), 0, 180, hexrgb("#9FC6F0", 150), width=4)
        front.onto(img)
        glow(img, (cx - 60, cy - 60), 110, (255, 255, 255, 255), 0.25, 2.0)
    else:  # confetti
        img = gradient((w, h), [(0, hexrgb("#FF8FCF")), (0.5, hexrgb("#FFD36B")), (1, hexrgb("#72E0FF"))], angle=20)
        glow(img, (450, 240), 400, (255, 255, 255, 255), 0.35, 1.5)
        palette = ["#FF3D7F", "#FFB000", "#3DDC84", "#2F80ED", "#9B51E0", "#FF6B35", "#FFFFFF"]
        c = Canvas((w, h), 2)
        for i in range(110):
            x, y = rng.uniform(-10, w + 10), rng.uniform(30, h + 10)
            col = hexrgb(rng.choice(palette), int(rng.uniform(120, 230)))
            kind = rng.random()
            s = rng.uniform(5, 22)
            if kind < 0.45:
                c.ellipse((x - s, y - s, x + s, y + s), fill=col)
            elif kind < 0.75:
                a = rng.uniform(0, 6.28)
                c.polygon([(x + s * math.cos(a + k * 2.094), y + s * math.sin(a + k * 2.094)) for k in range(3)],
                          fill=col)
            else:
                a = rng.uniform(0, 6.28)
                pts = [(x + t * math.cos(a) * 3, y + t * math.sin(a) * 3 + 6 * math.sin(t / 2.0)) for t in
                       range(0, 16)]
                c.line(pts, col, width=3)
        c.onto(img)
        bokeh = Canvas((w, h), 2)
        for i in range(16):
            x, y, s = rng.uniform(0, w), rng.uniform(40, h), rng.uniform(20, 60)
            bokeh.ellipse((x - s, y - s, x + s, y + s), fill=(255, 255, 255, 40))
        bokeh.onto(img, blur=3)
    kestrova_wordmark(img, w - 24, h - 24, 30, fill=(255, 255, 255, 235), anchor="rs")
    return img


def make_pictures(out):
    ui = out / "ui"
    home = home_picture()
    save_png(home, ui / "home.png", "RGB")
    save_jpeg(home, out / "Images" / "main.jpg")
    for index, name in enumerate(["1b.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"], start=1):
        save_jpeg(track_picture(index), out / "Images" / name)
    save_png(splash_picture(), ui / "splash.png", "RGB")
    icon = app_icon()
    save_png(icon, ui / "icon.png")
    # The desktop's icon theme picks the size it needs; each is drawn down from the big one.
    for size in ICON_SIZES:
        save_png(icon if size == 256 else icon.resize((size, size), LANCZOS), out / "icons" / f"{size}.png")
    for key in ("xbox", "xbox360", "xboxone"):
        save_png(console_logo(key), ui / f"logo-{key}.png", "RGB")
        save_png(console_photo(key), ui / f"photo-{key}.png")
        save_png(box_art_placeholder(key), out / "Box-Art" / key / "no.png", "RGB")
    save_png(legend_picture(), ui / "legend.png")
    save_png(donate_picture(), ui / "donate.png")


# ---------------------------------------------------------------------------
# Sound synthesis (standard library only)
# ---------------------------------------------------------------------------

SR = 22050
TL = 4096
TMASK = TL - 1
_tables = {}

WAVES = {
    "sine": lambda n: [(1, 1.0)],
    "soft": lambda n: [(1, 1.0), (2, 0.32), (3, 0.12), (4, 0.04)],
    "flute": lambda n: [(1, 1.0), (2, 0.18), (3, 0.08)],
    "ooh": lambda n: [(1, 1.0), (2, 0.3), (3, 0.16), (4, 0.06), (5, 0.03)],
    "tri": lambda n: [(k, (-1) ** ((k - 1) // 2) / (k * k)) for k in range(1, 16, 2)],
    "saw": lambda n: [(k, 1.0 / k) for k in range(1, n + 1)],
    "square": lambda n: [(k, 1.0 / k) for k in range(1, n + 1, 2)],
    "harp": lambda n: [(1, 1.0), (2, 0.45), (3, 0.2), (4, 0.1), (5, 0.05)],
    "marimba": lambda n: [(1, 1.0), (4, 0.32), (10, 0.06)],
    "organ": lambda n: [(1, 1.0), (2, 0.5), (3, 0.25), (4, 0.2), (6, 0.1)],
}


def table(name, freq, max_harm=16):
    """Band-limited single-cycle wavetable (no partial above ~9.5 kHz)."""
    limit = max(1, min(max_harm, int(9500 / max(freq, 1.0))))
    key = (name, limit)
    if key not in _tables:
        partials = [(k, a) for k, a in WAVES[name](limit) if k <= limit] or [(1, 1.0)]
        t = [0.0] * TL
        for k, a in partials:
            for i in range(TL):
                t[i] += a * math.sin(2 * math.pi * k * i / TL)
        peak = max(abs(v) for v in t) or 1.0
        _tables[key] = [v / peak for v in t]
    return _tables[key]


def midi_freq(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    i, acc = 1, 0
    while name[i] in "#b":
        acc += 1 if name[i] == "#" else -1
        i += 1
    return 12 * (int(name[i:]) + 1) + NOTE_BASE[name[0]] + acc


def chord_tones(name):
    """'F#m' -> pitch classes (root, third, fifth[, seventh]) as semitones above C."""
    root = NOTE_BASE[name[0]]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    third = 3 if rest.startswith("m") else 4
    tones = [root % 12, (root + third) % 12, (root + 7) % 12]
    if rest.endswith("7"):
        tones.append((root + 10) % 12)
    return tones


def voiced(pc, low):
    """Lowest MIDI note of pitch class pc at or above low."""
    m = low + ((pc - low) % 12)
    return m


class Mix:
    def __init__(self, seconds, tail=3.0):
        self.n = int(round(seconds * SR))
        self.tail = int(tail * SR)
        self.dry = [0.0] * (self.n + self.tail)
        self.wet = [0.0] * (self.n + self.tail)

    def bus(self, wet):
        return self.wet if wet else self.dry

    # -- voices -------------------------------------------------------------
    def tone(self, t, dur, freq, amp, wave="sine", attack=0.01, decay=0.1, sustain=0.8, release=0.1,
             vib=0.0, vib_rate=5.0, wet=True, max_harm=16, detune=0.0):
        buf = self.bus(wet)
        tab = table(wave, freq, max_harm)
        sine = table("sine", 1.0)
        i0 = int(t * SR)
        n_on = max(1, int(dur * SR))
        n_rel = max(1, int(release * SR))
        na = max(1, int(attack * SR))
        nd = max(1, int(decay * SR))
        inc = freq * (2 ** (detune / 1200.0)) * TL / SR
        vinc = vib_rate * TL / SR
        phase = 0.0
        vphase = 0.0
        level = 0.0
        end = min(len(buf), i0 + n_on + n_rel)
        rel_from = None
        for i in range(i0, end):
            k = i - i0
            if k < n_on:
                if k < na:
                    level = k / na
                elif k < na + nd:
                    level = 1.0 - (1.0 - sustain) * (k - na) / nd
                else:
                    level = sustain
            else:
                if rel_from is None:
                    rel_from = level
                level = rel_from * (1.0 - (k - n_on) / n_rel)
            if vib:
                phase += inc * (1.0 + vib * sine[int(vphase) & TMASK])
                vphase += vinc
            else:
                phase += inc
            buf[i] += amp * level * tab[int(phase) & TMASK]

    def perc(self, t, freq, amp, wave="harp", tau=0.5, length=None, attack=0.002, wet=True, max_harm=16):
        """Struck or plucked note: fast attack, exponential decay."""
        buf = self.bus(wet)
        tab = table(wave, freq, max_harm)
        length = length or tau * 5
        i0 = int(t * SR)
        n = int(length * SR)
        na = max(1, int(attack * SR))
        k_dec = math.exp(-1.0 / (tau * SR))
        inc = freq * TL / SR
        phase = 0.0
        env = 1.0
        end = min(len(buf), i0 + n)
        fade = max(1, int(0.01 * SR))
        for i in range(i0, end):
            k = i - i0
            a = k / na if k < na else 1.0
            if end - i < fade:
                a *= (end - i) / fade
            phase += inc
            buf[i] += amp * a * env * tab[int(phase) & TMASK]
            env *= k_dec

    def bell(self, t, freq, amp, tau=1.2, ratio=3.5, index=2.2, wet=True):
        """Two-operator FM bell."""
        buf = self.bus(wet)
        sine = table("sine", 1.0)
        i0 = int(t * SR)
        end = min(len(buf), i0 + int(tau * 5 * SR))
        kc = freq * TL / SR
        km = freq * ratio * TL / SR
        dec = math.exp(-1.0 / (tau * SR))
        idec = math.exp(-1.0 / (tau * 0.35 * SR))
        scale = TL / (2 * math.pi)
        pc = pm = 0.0
        env = 1.0
        ienv = index
        na = int(0.002 * SR)
        for i in range(i0, end):
            k = i - i0
            a = k / na if k < na else 1.0
            pm += km
            pc += kc
            mod = ienv * sine[int(pm) & TMASK] * scale
            buf[i] += amp * a * env * sine[int(pc + mod) & TMASK]
            env *= dec
            ienv *= idec

    def drum(self, t, kind, amp, rng, wet=False):
        buf = self.bus(wet)
        i0 = int(t * SR)
        sine = table("sine", 1.0)
        if kind in ("kick", "taiko", "tom", "timpani"):
            f0, f1, tau, length, noise = {
                "kick": (140.0, 48.0, 0.12, 0.4, 0.05),
                "taiko": (120.0, 62.0, 0.32, 1.2, 0.22),
                "tom": (190.0, 110.0, 0.16, 0.5, 0.1),
                "timpani": (90.0, 72.0, 0.6, 2.0, 0.05),
            }[kind]
            end = min(len(buf), i0 + int(length * SR))
            phase = 0.0
            lp = 0.0
            for i in range(i0, end):
                k = (i - i0) / SR
                f = f1 + (f0 - f1) * math.exp(-k / 0.035)
                phase += f * TL / SR
                env = math.exp(-k / tau)
                lp += 0.25 * ((rng.random() * 2 - 1) - lp)
                buf[i] += amp * env * (sine[int(phase) & TMASK] + noise * lp * math.exp(-k / 0.02) * 4)
        else:
            tau, length, hp, tone_f, tone_a = {
                "snare": (0.07, 0.3, 0.5, 190.0, 0.5),
                "clap": (0.05, 0.25, 0.7, 0.0, 0.0),
                "hat": (0.018, 0.08, 0.95, 0.0, 0.0),
                "shaker": (0.03, 0.09, 0.9, 0.0, 0.0),
                "block": (0.025, 0.1, 0.0, 860.0, 1.0),
            }[kind]
            end = min(len(buf), i0 + int(length * SR))
            prev = 0.0
            phase = 0.0
            for i in range(i0, end):
                k = (i - i0) / SR
                x = rng.random() * 2 - 1
                y = x - hp * prev
                prev = x
                env = math.exp(-k / tau)
                if kind == "clap":
                    env *= 1.0 if (k > 0.02 or int(k * 1000) % 7 < 4) else 0.3
                if kind == "shaker":
                    env *= min(1.0, k / 0.012)
                s = (1.0 - tone_a) * y
                if tone_f:
                    phase += tone_f * TL / SR
                    s += tone_a * sine[int(phase) & TMASK] * math.exp(-k / (tau * 0.8))
                buf[i] += amp * env * s

    # -- finishing ----------------------------------------------------------
    def render(self, reverb_mix=0.25, room=0.82, loop=True, peak=0.89, fade_in=0.004, fade_out=0.012,
               rms_db=None):
        wet = reverb(self.wet, room)
        out = [d + w + reverb_mix * r for d, w, r in zip(self.dry, self.wet, wet)]
        if loop:
            # Whatever rings past the end continues at the start, so the loop joins smoothly.
            for i in range(self.tail):
                out[i] += out[self.n + i]
            out = out[:self.n]
        if rms_db is None:
            top = max(abs(v) for v in out) or 1.0
            g = peak / top
            out = [v * g for v in out]
        else:
            # Same loudness for every track; a soft knee keeps the drum peaks below the ceiling.
            rms = math.sqrt(sum(v * v for v in out) / len(out)) or 1.0
            g = 10 ** (rms_db / 20.0) / rms
            knee, room_left = 0.6, peak - 0.6
            limited = []
            for v in out:
                v *= g
                a = abs(v)
                if a > knee:
                    v = math.copysign(knee + room_left * math.tanh((a - knee) / room_left), v)
                limited.append(v)
            out = limited
        nin, nout = int(fade_in * SR), int(fade_out * SR)
        for i in range(nin):
            out[i] *= i / nin
        for i in range(nout):
            out[-1 - i] *= i / nout
        return out


def reverb(x, room=0.82):
    """Small Schroeder reverb: four damped combs in parallel, two all-passes in series."""
    n = len(x)
    out = [0.0] * n
    for delay, fb in ((1116, room), (1188, room * 0.98), (1277, room * 0.96), (1356, room * 0.94)):
        d = int(delay * SR / 44100)
        buf = [0.0] * d
        idx = 0
        lp = 0.0
        for i in range(n):
            y = buf[idx]
            lp = 0.7 * y + 0.3 * lp
            buf[idx] = x[i] + fb * lp
            out[i] += y
            idx += 1
            if idx == d:
                idx = 0
    for delay in (556, 441):
        d = int(delay * SR / 44100)
        buf = [0.0] * d
        idx = 0
        for i in range(n):
            b = buf[idx]
            v = out[i]
            buf[idx] = v + 0.5 * b
            out[i] = b - 0.5 * v
            idx += 1
            if idx == d:
                idx = 0
    return [v * 0.25 for v in out]


def write_wav(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767)) for v in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(SR)
        f.writeframes(pcm.tobytes())


def write_mp3(path, samples, kbps=64, title=None):
    lame = shutil.which("lame")
    if not lame:
        sys.exit("make_assets.py needs lame (apt-get install lame)")
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        src = Path(tmp) / "in.wav"
        write_wav(src, samples)
        cmd = [lame, "--quiet", "-m", "m", "-b", str(kbps), "-q", "2"]
        if title:
            cmd += ["--tt", title, "--ta", "Kestrova"]
        subprocess.run(cmd + [str(src), str(path)], check=True)
    note_written(path)


# ---------------------------------------------------------------------------
# Sounds
# ---------------------------------------------------------------------------

def button_click():
    """~80 ms soft click: a damped 1.6 kHz tick over a breath of filtered noise."""
    rng = random.Random(601)
    n = int(0.08 * SR)
    out = []
    lp = 0.0
    for i in range(n):
        t = i / SR
        lp += 0.35 * ((rng.random() * 2 - 1) - lp)
        tick = math.sin(2 * math.pi * 1650 * t) * math.exp(-t / 0.006)
        body = math.sin(2 * math.pi * 520 * t) * math.exp(-t / 0.014) * 0.5
        breath = lp * math.exp(-t / 0.004) * 0.6
        a = min(1.0, i / (0.0008 * SR))
        out.append(0.42 * a * (tick + body + breath))
    nout = int(0.01 * SR)
    for i in range(nout):
        out[-1 - i] *= i / nout
    return out


def startup_chime():
    """~3 s start-up chime: a rising bell arpeggio over a swelling Gmaj9 pad, fading out."""
    m = Mix(3.1, tail=0.0)
    for k, name in enumerate(["G3", "D4", "B4", "F#5", "A5"]):
        m.bell(0.02 + k * 0.085, midi_freq(midi(name)), 0.26 - k * 0.025, tau=0.9, ratio=3.5 if k % 2 else 2.0,
               index=1.6)
    for name in ["G2", "D3", "B3", "F#4", "A4"]:
        m.tone(0.05, 1.6, midi_freq(midi(name)), 0.07, "ooh", attack=0.45, decay=0.4, sustain=0.8, release=1.3,
               vib=0.003, vib_rate=4.5)
        m.tone(0.05, 1.6, midi_freq(midi(name)), 0.05, "soft", attack=0.5, decay=0.4, sustain=0.8, release=1.3,
               detune=7)
    m.bell(0.55, midi_freq(midi("D6")), 0.07, tau=0.7, ratio=3.5, index=1.2)
    out = m.render(reverb_mix=0.55, room=0.84, loop=False, peak=0.85, fade_out=0.0)
    n = len(out)
    f0 = int(1.5 * SR)
    for i in range(f0, n):
        out[i] *= max(0.0, 1.0 - (i - f0) / (n - f0 - int(0.05 * SR))) ** 1.5
    return out


def line(text):
    """'A4:1 R:0.5 F#4:0.5' -> [(midi or None, beats), ...]"""
    notes = []
    for tok in text.split():
        name, beats = tok.split(":")
        notes.append((None if name == "R" else midi(name), float(beats)))
    return notes


def play_line(notes, start, spb, fn):
    t = start
    for m, beats in notes:
        if m is not None:
            fn(t, m, beats * spb)
        t += beats * spb


def song_pastoral():
    """Waltz in D major: flute over a harp accompaniment."""
    bpm, bpb = 100, 3
    spb = 60.0 / bpm
    chords = ["D", "Bm", "G", "A", "D", "F#m", "G", "A"] * 2
    mel = line("A4:2 F#4:1 B4:1.5 A4:0.5 F#4:1 G4:1 B4:1 D5:1 C#5:2 A4:1 "
               "D5:1.5 C#5:0.5 B4:1 A4:1 F#4:1 C#5:1 B4:1.5 A4:0.5 G4:1 E4:2 R:1 "
               "D5:2 A4:1 D5:1.5 C#5:0.5 B4:1 B4:1 G4:1 B4:1 A4:2 C#5:1 "
               "D5:1 E5:1 F#5:1 E5:1.5 C#5:0.5 A4:1 B4:1 D5:1 B4:1 C#5:2 E5:1")
    m = Mix(len(chords) * bpb * spb)
    for bar, ch in enumerate(chords):
        t0 = bar * bpb * spb
        tones = chord_tones(ch)
        m.perc(t0, midi_freq(voiced(tones[0], 38)), 0.30, "harp", tau=0.9)
        arp = [voiced(tones[1], 57), voiced(tones[2], 57), voiced(tones[0], 62), voiced(tones[2], 57)]
        for k, note in enumerate(arp):
            m.perc(t0 + spb * (1 + 0.5 * k), midi_freq(note), 0.12, "harp", tau=0.6)
        for pc in tones:
            m.tone(t0, bpb * spb, midi_freq(voiced(pc, 52)), 0.035, "ooh", attack=0.4, decay=0.3, sustain=0.8,
                   release=0.6)
    play_line(mel, 0.0, spb, lambda t, n, d: m.tone(t, d * 0.92, midi_freq(n), 0.26, "flute", attack=0.06,
                                                    decay=0.2, sustain=0.75, release=0.25, vib=0.006, vib_rate=5.2))
    return m.render(reverb_mix=0.35, rms_db=-16.0)


def song_drive():
    """Driving electro in A minor at 128 bpm."""
    rng = random.Random(702)
    bpm, bpb = 128, 4
    spb = 60.0 / bpm
    chords = ["Am", "F", "C", "G"] * 4
    a = ("A4:0.5 C5:0.5 E5:1 E5:0.5 D5:0.5 C5:1 C5:0.5 D5:0.5 F5:1 E5:0.5 D5:0.5 C5:1 "
         "E5:0.5 G5:0.5 E5:0.5 D5:0.5 C5:1 G4:1 B4:1.5 C5:0.5 D5:2 ")
    b = "E5:2 A5:1 G5:1 F5:1.5 E5:0.5 C5:2 G5:1 E5:1 C5:1 E5:1 D5:3 R:1 "
    mel = line("R:16 " + a + b + a)
    m = Mix(len(chords) * bpb * spb)
    for bar, ch in enumerate(chords):
        t0 = bar * bpb * spb
        tones = chord_tones(ch)
        root = voiced(tones[0], 33)
        for k in range(8):
            m.tone(t0 + k * spb / 2, spb * 0.32, midi_freq(root + (12 if k % 4 == 3 else 0)), 0.20, "saw",
                   attack=0.004, decay=0.08, sustain=0.6, release=0.04, wet=False, max_harm=7)
        arp = [voiced(tones[0], 57), voiced(tones[1], 57), voiced(tones[2], 57), voiced(tones[0], 69)]
        for k in range(16):
            m.perc(t0 + k * spb / 4, midi_freq(arp[k % 4]), 0.07, "square", tau=0.09, max_harm=7)
        for k in range(4):
            m.drum(t0 + k * spb, "kick", 0.55, rng)
            m.drum(t0 + k * spb + spb / 2, "hat", 0.16, rng)
            if bar >= 2 and k in (1, 3):
                m.drum(t0 + k * spb, "clap", 0.22, rng, wet=True)
        for pc in tones:
            m.tone(t0, bpb * spb, midi_freq(voiced(pc, 55)), 0.03, "saw", attack=0.2, decay=0.3, sustain=0.7,
                   release=0.3, max_harm=5, detune=-6)
    play_line(mel, 0.0, spb, lambda t, n, d: m.tone(t, d * 0.9, midi_freq(n), 0.15, "saw", attack=0.01,
                                                    decay=0.15, sustain=0.7, release=0.12, vib=0.004,
                                                    vib_rate=5.5, max_harm=9))
    return m.render(reverb_mix=0.22, rms_db=-16.0)


def song_forge():
    """Slow, heavy C minor: drums, low swells and a sparse struck melody."""
    rng = random.Random(703)
    bpm, bpb = 80, 4
    spb = 60.0 / bpm
    chords = ["Cm", "Ab", "Fm", "G", "Cm", "Ab", "Eb", "G"]
    mel = line("G4:1.5 Eb4:0.5 C4:2 Eb4:1 F4:1 Ab4:2 G4:1.5 F4:0.5 Eb4:1 C4:1 D4:2 B3:2 "
               "C5:1.5 Bb4:0.5 G4:2 Ab4:1 G4:1 Eb4:2 G4:1 Bb4:1 Eb5:1 D5:1 B4:2 D5:1 R:1")
    m = Mix(len(chords) * bpb * spb)
    for bar, ch in enumerate(chords):
        t0 = bar * bpb * spb
        tones = chord_tones(ch)
        root = voiced(tones[0], 36)
        m.tone(t0, bpb * spb, midi_freq(root), 0.16, "saw", attack=0.3, decay=0.5, sustain=0.8, release=0.6,
               max_harm=6)
        m.tone(t0, bpb * spb, midi_freq(root + 7), 0.07, "saw", attack=0.3, decay=0.5, sustain=0.8, release=0.6,
               max_harm=5)
        for pc in tones:
            m.tone(t0, bpb * spb, midi_freq(voiced(pc, 55)), 0.045, "saw", attack=1.2, decay=0.5, sustain=0.9,
                   release=0.8, max_harm=6, detune=5)
        for beat, kind, amp in ((0, "taiko", 0.6), (1.5, "tom", 0.3), (2, "taiko", 0.45), (3.5, "tom", 0.28),
                                (3.75, "tom", 0.22)):
            m.drum(t0 + beat * spb, kind, amp, rng, wet=True)
        if bar % 2 == 1:
            m.bell(t0 + 3 * spb, 1180.0, 0.06, tau=0.25, ratio=1.41, index=3.0)
    play_line(mel, 0.0, spb, lambda t, n, d: (m.perc(t, midi_freq(n), 0.24, "soft", tau=1.1),
                                              m.perc(t, midi_freq(n + 12), 0.05, "sine", tau=0.5)))
    return m.render(reverb_mix=0.4, room=0.86, rms_db=-16.0)


def song_skies():
    """Airy E minor: choir-like pad, high bells and a slow melody."""
    rng = random.Random(704)
    bpm, bpb = 68, 4
    spb = 60.0 / bpm
    chords = ["Em", "C", "G", "D", "Em", "C", "Am", "B"]
    mel = line("B4:2 G4:1 A4:1 G4:1.5 E4:2.5 D4:1 G4:1 B4:1 D5:1 C5:1 B4:1 A4:2 "
               "E5:2 D5:1 B4:1 C5:1.5 B4:0.5 G4:2 A4:1 C5:1 E5:1 D5:1 B4:1 D#5:2 R:1")
    m = Mix(len(chords) * bpb * spb, tail=4.0)
    for bar, ch in enumerate(chords):
        t0 = bar * bpb * spb
        tones = chord_tones(ch)
        for pc, low in ((tones[0], 40), (tones[0], 52), (tones[1], 55), (tones[2], 59)):
            f = midi_freq(voiced(pc, low))
            m.tone(t0, bpb * spb, f, 0.06, "ooh", attack=1.0, decay=0.5, sustain=0.85, release=1.4, vib=0.005,
                   vib_rate=4.3)
            m.tone(t0, bpb * spb, f, 0.03, "ooh", attack=1.2, decay=0.5, sustain=0.85, release=1.4, detune=9)
        arp = [voiced(tones[0], 76), voiced(tones[1], 76), voiced(tones[2], 76), voiced(tones[1], 76)]
        for k in range(8):
            m.bell(t0 + k * spb / 2, midi_freq(arp[k % 4]), 0.05, tau=0.6, ratio=3.0, index=1.0)
        m.drum(t0, "timpani", 0.35, rng, wet=True)
    play_line(mel, 0.0, spb, lambda t, n, d: m.tone(t, d * 0.95, midi_freq(n), 0.2, "flute", attack=0.12,
                                                    decay=0.3, sustain=0.8, release=0.5, vib=0.007,
                                                    vib_rate=4.8))
    return m.render(reverb_mix=0.55, room=0.88, rms_db=-16.0)


def song_bounce():
    """Bouncy F major: marimba tune, plucked bass and light percussion."""
    rng = random.Random(705)
    bpm, bpb = 116, 4
    spb = 60.0 / bpm
    chords = ["F", "Bb", "C", "F", "Dm", "Bb", "Gm", "C", "F", "Bb", "Gm", "C"]
    mel = line("C5:0.5 A4:0.5 C5:0.5 F5:0.5 E5:0.5 F5:0.5 A5:1 "
               "G5:0.5 F5:0.5 D5:1 F5:0.5 D5:0.5 Bb4:1 "
               "C5:0.5 E5:0.5 G5:1 E5:0.5 C5:0.5 G4:1 "
               "A4:1 C5:0.5 A4:0.5 F4:2 "
               "D5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 D5:1 "
               "F5:0.5 D5:0.5 Bb4:1 D5:1 F5:1 "
               "G5:1 F5:0.5 D5:0.5 Bb4:1 D5:1 "
               "C5:0.5 D5:0.5 E5:0.5 F5:0.5 G5:2 "
               "A5:1 F5:0.5 C5:0.5 A4:1 C5:1 "
               "D5:1 Bb4:0.5 D5:0.5 F5:2 "
               "Bb5:0.5 A5:0.5 G5:0.5 F5:0.5 E5:1 D5:1 "
               "E5:1 G5:0.5 E5:0.5 C5:2")
    m = Mix(len(chords) * bpb * spb)
    for bar, ch in enumerate(chords):
        t0 = bar * bpb * spb
        tones = chord_tones(ch)
        m.perc(t0, midi_freq(voiced(tones[0], 36)), 0.34, "tri", tau=0.28, wet=False)
        m.perc(t0 + 2 * spb, midi_freq(voiced(tones[2], 36)), 0.28, "tri", tau=0.28, wet=False)
        m.perc(t0 + 3.5 * spb, midi_freq(voiced(tones[0], 36)), 0.18, "tri", tau=0.2, wet=False)
        for beat in (0.5, 1.5, 2.5, 3.5):
            for pc in tones:
                m.perc(t0 + beat * spb, midi_freq(voiced(pc, 60)), 0.045, "marimba", tau=0.12)
        for k in range(8):
            m.drum(t0 + k * spb / 2, "shaker", 0.09 if k % 2 else 0.05, rng)
        m.drum(t0, "kick", 0.35, rng)
        m.drum(t0 + 2 * spb, "kick", 0.3, rng)
        for beat in (1, 3):
            m.drum(t0 + beat * spb, "snare", 0.14, rng, wet=True)
        m.drum(t0 + 3.75 * spb, "block", 0.12, rng, wet=True)
    play_line(mel, 0.0, spb, lambda t, n, d: (m.perc(t, midi_freq(n), 0.28, "marimba", tau=0.3),
                                              m.perc(t, midi_freq(n - 12), 0.07, "marimba", tau=0.22)))
    return m.render(reverb_mix=0.25, rms_db=-16.0)


TRACKS = [
    ("FableII.mp3", song_pastoral, "Meadow Waltz"),
    ("forza motorsport 4 menu 6.mp3", song_drive, "Night Drive"),
    ("gearsofwar.mp3", song_forge, "Iron Forge"),
    ("halo.mp3", song_skies, "High Skies"),
    ("Viva Pinata.mp3", song_bounce, "Garden Party"),
]


def make_sounds(out):
    write_wav(out / "button.wav", button_click())
    note_written(out / "button.wav")
    write_mp3(out / "xbox.mp3", startup_chime(), kbps=64)
    for name, fn, title in TRACKS:
        write_mp3(out / "Music" / name, fn(), kbps=64, title=f"{title} (Kestrova stand-in)")


# ---------------------------------------------------------------------------

def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", type=Path, default=ROOT / "assets", help="assets folder (default: %(default)s)")
    ap.add_argument("--only", choices=["images", "sounds"], help="make only the pictures or only the sounds")
    args = ap.parse_args()
    out = args.out.resolve()
    if args.only != "sounds":
        make_pictures(out)
    if args.only != "images":
        make_sounds(out)
    total = 0
    for path, size in written:
        total += size
        print(f"{size:>9,}  {path.relative_to(out.parent) if out.parent in path.parents else path}")
    print(f"{total:>9,}  total, {len(written)} files")


if __name__ == "__main__":
    main()
