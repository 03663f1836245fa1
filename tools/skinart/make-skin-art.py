#!/usr/bin/python3
"""Draws the kit's skin art: window backgrounds, button pictures and the hand
cursor, with the two skin settings files that name them.

usage: make-skin-art.py <output folder>   (the repository keeps its output in
packaging/skins, so the build itself never runs this)

Needs python3-pil and the DejaVu fonts. Everything is drawn here from plain
shapes and text; the output is fully determined by this script.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SCALE = 4  # shapes are drawn four times larger and scaled down for smooth edges

# One palette for every window. The body tone sits halfway in brightness so
# that both the black labels and the light frame captions (224, 223, 228) the
# windows draw over it stay readable.
NAVY_DARK = (24, 38, 60)
NAVY = (40, 62, 96)
BODY_TOP = (118, 138, 162)
BODY_BOTTOM = (102, 122, 147)
BODY_MID = (110, 130, 155)
EDGE_DARK = (70, 88, 114)
EDGE_LIGHT = (146, 164, 186)
TOOLBAR = (128, 148, 172)
SLOT_IDLE = (196, 207, 221)
SLOT_DONE = (214, 226, 216)
SLOT_CURRENT = (255, 232, 188)
BAR_IDLE = (150, 166, 188)
BAR_DONE = (120, 176, 132)
ACCENT = (240, 150, 40)
LIGHT_TEXT = (226, 232, 240)
SOFT_TEXT = (176, 190, 210)

BUTTON_LOOKS = {
    # name: (gradient top, gradient bottom, border, inner highlight, label)
    "G": ((60, 98, 152), (36, 64, 108), (22, 36, 60), (112, 150, 200), (255, 255, 255)),
    "F": ((86, 136, 200), (54, 96, 156), (22, 36, 60), (164, 200, 240), (255, 255, 255)),
    "D": ((176, 182, 190), (150, 156, 164), (118, 124, 132), (200, 205, 212), (236, 238, 241)),
}

# Where the main window's step labels and version label stand (client
# pixels; the dialog places them in dialog units of its 8-point font).
STEP_LABEL_TOPS = [182, 228, 273, 319, 364]
VERSION_LABEL_TOP = 426


def font(size, bold=True, condensed=False):
    name = "DejaVuSans"
    if condensed:
        name += "Condensed"
    if bold:
        name += "-Bold"
    return ImageFont.truetype(os.path.join(FONT_DIR, name + ".ttf"), size)


def gradient(width, height, top, bottom):
    image = Image.new("RGB", (width, height), top)
    draw = ImageDraw.Draw(image)
    for y in range(height):
        t = y / max(1, height - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        draw.line([(0, y), (width, y)], fill=colour)
    return image


def body(width, height):
    image = gradient(width, height, BODY_TOP, BODY_BOTTOM)
    draw = ImageDraw.Draw(image)
    draw.line([(0, 0), (width - 1, 0)], fill=EDGE_LIGHT)
    draw.line([(0, 0), (0, height - 1)], fill=EDGE_LIGHT)
    draw.line([(0, height - 1), (width - 1, height - 1)], fill=EDGE_DARK)
    draw.line([(width - 1, 0), (width - 1, height - 1)], fill=EDGE_DARK)
    return image


def smooth_layer(width, height, paint):
    """Runs paint(draw, s) on a transparent layer s times larger and returns it
    scaled down to width x height, for edges without stair steps."""
    big = Image.new("RGBA", (width * SCALE, height * SCALE), (0, 0, 0, 0))
    paint(ImageDraw.Draw(big), SCALE)
    return big.resize((width, height), Image.LANCZOS)


def paste_smooth(image, paint):
    layer = smooth_layer(image.width, image.height, paint)
    image.paste(layer, (0, 0), layer)


def centred_text(draw, box, text, fnt, fill, spacing=2):
    left, top, right, bottom = box
    bbox = draw.multiline_textbbox((0, 0), text, font=fnt, spacing=spacing, align="center")
    w, h = bbox[2] - bbox[0], bbox[3] - bbox[1]
    x = left + (right - left - w) / 2 - bbox[0]
    y = top + (bottom - top - h) / 2 - bbox[1]
    draw.multiline_text((round(x), round(y)), text, font=fnt, fill=fill, spacing=spacing,
                        align="center")


# ---------------------------------------------------------------- backgrounds

def by_step(step, current_step, done, current, coming):
    """The colour of a step's mark: done, current or still to come."""
    if step < current_step:
        return done
    return current if step == current_step else coming


def main_background(current_step):
    """The main window, 640 x 480: header, the left column with the two large
    buttons, the five step slots under the step labels and the plate under
    the version label, and the frame of the child area at (180, 65, 430 x
    370). current_step 0 is the existing-profiles page."""
    width, height = 640, 480
    image = body(width, height)
    draw = ImageDraw.Draw(image)

    header = gradient(width, 52, NAVY, NAVY_DARK)
    image.paste(header, (0, 0))
    draw.line([(0, 52), (width, 52)], fill=ACCENT, width=2)
    draw.text((16, 12), "ZEL PC Kit", font=font(22), fill=(255, 255, 255))
    draw.text((160, 22), "for the ZEL904 wireless file transmitter", font=font(11, bold=False),
              fill=SOFT_TEXT)

    # Frame around the child area; the child window covers its inside.
    draw.rectangle([177, 62, 612, 437], outline=EDGE_DARK, width=3)

    if current_step:
        # Progress bar over the child area: steps done and the current one lit.
        for index in range(5):
            left = 180 + index * 88
            colour = by_step(index + 1, current_step, BAR_DONE, ACCENT, BAR_IDLE)
            draw.rectangle([left, 56, left + 81, 59], fill=colour)

        # Step slots in the left column; the step labels stand on them.
        def slots(d, s):
            for index in range(5):
                top = STEP_LABEL_TOPS[index] - 5
                fill = by_step(index + 1, current_step, SLOT_DONE, SLOT_CURRENT, SLOT_IDLE)
                d.rounded_rectangle([5 * s, top * s, 149 * s, (top + 41) * s], radius=6 * s,
                                    fill=fill + (255,), outline=EDGE_DARK + (255,), width=s)
                strip = by_step(index + 1, current_step, BAR_DONE, ACCENT, BAR_IDLE)
                d.rounded_rectangle([5 * s, top * s, 11 * s, (top + 41) * s], radius=3 * s,
                                    fill=strip + (255,))
        paste_smooth(image, slots)
    else:
        # The existing-profiles page: a quiet picture of the transmitter.
        def device(d, s):
            d.rounded_rectangle([46 * s, 262 * s, 110 * s, 336 * s], radius=10 * s,
                                fill=(132, 152, 178, 255), outline=SLOT_IDLE + (255,),
                                width=2 * s)
            d.ellipse([70 * s, 316 * s, 86 * s, 332 * s], outline=SLOT_IDLE + (255,),
                      width=2 * s)
            d.rectangle([58 * s, 274 * s, 98 * s, 300 * s], fill=(92, 112, 138, 255))
            for radius in (14, 26, 38):
                d.arc([(78 - radius) * s, (246 - radius) * s, (78 + radius) * s,
                       (246 + radius) * s], 225, 315, fill=SLOT_IDLE + (255,), width=3 * s)
            d.ellipse([75 * s, 243 * s, 81 * s, 249 * s], fill=SLOT_IDLE + (255,))
        paste_smooth(image, device)
        centred_text(draw, (5, 346, 151, 366), "ZEL904", font(12), LIGHT_TEXT)

    # A dark plate under the version label, which is drawn in orange.
    def plate(d, s):
        d.rounded_rectangle([5 * s, (VERSION_LABEL_TOP - 7) * s, 149 * s, (VERSION_LABEL_TOP + 20) * s], radius=6 * s,
                            fill=NAVY + (255,))
    paste_smooth(image, plate)
    return image


def child_background():
    """Wizard steps and the network key dialog share this 430 x 370 picture;
    the smaller dialog shows its upper-left part, so nothing sits there."""
    return body(430, 370)


def existing_background():
    """The existing-profiles window, 430 x 370: a tool strip for the seven
    buttons (y 4, 27 high) and the progress bar, the two lists below."""
    image = body(430, 370)
    draw = ImageDraw.Draw(image)
    draw.rectangle([1, 1, 428, 34], fill=TOOLBAR)
    draw.line([(1, 35), (428, 35)], fill=EDGE_DARK)
    draw.rectangle([22, 36, 408, 368], outline=EDGE_DARK)
    return image


def edit_background():
    """The edit-profile dialog, 400 x 550; its buttons stand on a strip at the
    bottom (Cancel and Save at y 485)."""
    image = body(400, 550)
    draw = ImageDraw.Draw(image)
    draw.line([(12, 474), (388, 474)], fill=EDGE_DARK)
    draw.line([(12, 475), (388, 475)], fill=EDGE_LIGHT)
    return image


# ------------------------------------------------------------------- buttons

def button(width, height, look, label=None, label_font=None, icon=None, corner=None):
    top, bottom, border, highlight, ink = BUTTON_LOOKS[look]
    corner = corner or BODY_MID
    image = Image.new("RGB", (width, height), corner)
    radius = max(2, min(6, height // 6))

    def shape(d, s):
        d.rounded_rectangle([0, 0, width * s - 1, height * s - 1], radius=radius * s,
                            fill=border + (255,))
        inner = gradient(width * s - 2 * s, height * s - 2 * s, top, bottom)
        mask = Image.new("L", inner.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, inner.width - 1, inner.height - 1],
                                               radius=max(1, radius - 1) * s, fill=255)
        d._image.paste(inner, (s, s), mask)
        d.line([(radius * s, s + s // 2), (width * s - radius * s, s + s // 2)],
               fill=highlight + (255,), width=s)
        if icon:
            icon(d, s, ink)
    paste_smooth(image, shape)

    if label:
        draw = ImageDraw.Draw(image)
        box = (0, 0, width, height)
        if icon:
            box = (height * 0.8, 0, width - 4, height)
        centred_text(draw, box, label, label_font, ink)
    return image


def plus_icon(height):
    def paint(d, s, ink):
        cx, cy, r = height * 0.45, height / 2, height * 0.26
        d.ellipse([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s],
                  outline=ink + (255,), width=2 * s)
        a = r * 0.55
        d.line([((cx - a) * s, cy * s), ((cx + a) * s, cy * s)], fill=ink + (255,), width=2 * s)
        d.line([(cx * s, (cy - a) * s), (cx * s, (cy + a) * s)], fill=ink + (255,), width=2 * s)
    return paint


def list_icon(height):
    def paint(d, s, ink):
        left, cx = height * 0.24, height * 0.45
        for row in (-1, 0, 1):
            y = height / 2 + row * height * 0.17
            d.ellipse([(left - 1.6) * s, (y - 1.6) * s, (left + 1.6) * s, (y + 1.6) * s],
                      fill=ink + (255,))
            d.line([((left + 4) * s, y * s), ((cx + height * 0.2) * s, y * s)],
                   fill=ink + (255,), width=2 * s)
    return paint


def folder_icon(width, height):
    def paint(d, s, ink):
        l, t, r, b = width * 0.22, height * 0.26, width * 0.78, height * 0.76
        d.polygon([(l * s, t * s), ((l + 5) * s, t * s), ((l + 7) * s, (t + 2) * s),
                   (r * s, (t + 2) * s), (r * s, b * s), (l * s, b * s)],
                  fill=ink + (255,))
    return paint


def button_set(width, height, base, label, label_font, looks, icon=None, corner=None):
    return {base + look: button(width, height, look, label, label_font, icon, corner)
            for look in looks}


def all_buttons():
    pictures = {}
    big = font(12)
    # Main window, 144 x 46, with disabled pictures.
    pictures.update(button_set(144, 46, "Existing", "Existing\nProfiles", big, "GFD",
                               list_icon(46)))
    pictures.update(button_set(144, 46, "Create", "Create a\nnew profile", big, "GFD",
                               plus_icon(46)))
    # Wizard steps, 92 x 40 (Save also serves the edit dialog's 84 x 34).
    mid = font(13)
    for base, label in (("Back", "\u2039 Back"), ("Next", "Next \u203a"),
                        ("Complete", "Complete"), ("Save", "Save")):
        pictures.update(button_set(92, 40, base, label, mid, "GF"))
    # Step 1 and the dialogs, 84 x 34.
    small = font(12)
    pictures.update(button_set(84, 34, "Start", "Start \u203a", small, "GF"))
    pictures.update(button_set(84, 34, "Cancel", "Cancel", small, "GFD"))
    pictures.update(button_set(84, 34, "Connect", "Connect", small, "GFD"))
    # Browse, 30 x 22.
    pictures.update(button_set(30, 22, "Open", None, None, "GF", folder_icon(30, 22)))
    # The existing-profiles tool strip, 41 x 27.
    tiny = font(10, condensed=True)
    for base, label in (("Import", "Import"), ("Export", "Export"), ("Delete", "Delete"),
                        ("Edit", "Edit"), ("Up", "Up"), ("Down", "Down"),
                        ("Test", "Test")):
        pictures.update(button_set(41, 27, base, label, tiny, "GFD", corner=TOOLBAR))
    return pictures


# -------------------------------------------------------------------- cursor

# A pointing hand, 32 x 32: X black, o white, anything else clear. The
# hot spot is the tip of the finger.
HAND = """
.....XX.........
....XooX........
....XooX........
....XooX........
....XooX........
....XooXXX......
....XooXooXXX...
....XooXooXooXX.
.XX.XooXooXooXoX
XooXXooooooooXoX
XoooXoooooooooX.
.XooXoooooooooX.
..XoooooooooooX.
..XoooooooooooX.
...XooooooooooX.
...XoooooooooX..
....XooooooooX..
....XooooooooX..
....XXXXXXXXXX..
"""
HAND_HOTSPOT = (5, 0)


def cursor_bytes():
    rows = [line for line in HAND.strip("\n").split("\n")]
    size = 32
    xor_rows, and_rows = [], []
    for y in range(size - 1, -1, -1):  # bottom row first
        line = rows[y] if y < len(rows) else ""
        xor_bits, and_bits = 0, 0
        for x in range(size):
            c = line[x] if x < len(line) else "."
            bit = 1 << (31 - x)
            if c == "o":
                xor_bits |= bit
            elif c != "X":
                and_bits |= bit
        xor_rows.append(xor_bits.to_bytes(4, "big"))
        and_rows.append(and_bits.to_bytes(4, "big"))
    pixels = b"".join(xor_rows) + b"".join(and_rows)
    header = (40).to_bytes(4, "little") + (32).to_bytes(4, "little") + \
        (64).to_bytes(4, "little") + (1).to_bytes(2, "little") + (1).to_bytes(2, "little") + \
        bytes(4) + len(pixels).to_bytes(4, "little") + bytes(16)
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    image = header + palette + pixels
    directory = (0).to_bytes(2, "little") + (2).to_bytes(2, "little") + (1).to_bytes(2, "little")
    entry = bytes([32, 32, 2, 0]) + HAND_HOTSPOT[0].to_bytes(2, "little") + \
        HAND_HOTSPOT[1].to_bytes(2, "little") + len(image).to_bytes(4, "little") + \
        (6 + 16).to_bytes(4, "little")
    return directory + entry + image


# ---------------------------------------------------------------- settings

BACKGROUNDS = [
    # section, image section, file, drawing
    ("ZELBGSkin", "ZELBGImage", "Main.png", lambda: main_background(0)),
    ("Step1BGSkin", "Step1BGImage", "Step1.png", lambda: main_background(1)),
    ("Step2BGSkin", "Step2BGImage", "Step2.png", lambda: main_background(2)),
    ("Step3BGSkin", "Step3BGImage", "Step3.png", lambda: main_background(3)),
    ("Step4BGSkin", "Step4BGImage", "Step4.png", lambda: main_background(4)),
    ("Step5BGSkin", "Step5BGImage", "Step5.png", lambda: main_background(5)),
    ("BGSkin", "ChildBGImage", "Child.png", child_background),
    ("ExistBGSkin", "ExistBGImage", "Exist.png", existing_background),
    ("EditBGSkin", "EditBGImage", "Edit.png", edit_background),
]


def write_text(path, lines):
    with open(path, "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    bg_dir = os.path.join(root, "BG")
    button_dir = os.path.join(root, "Button")
    os.makedirs(bg_dir, exist_ok=True)
    os.makedirs(button_dir, exist_ok=True)

    lines = []
    for section, entry, name, draw in BACKGROUNDS:
        image = draw()
        image.save(os.path.join(bg_dir, name), optimize=True)
        lines += ["[%s]" % section, "SkinNumber=1", "Skin1=%s" % entry, ""]
        lines += ["[%s]" % entry, "BmpFile=%s" % name, "x=0", "y=0",
                  "W=%d" % image.width, "H=%d" % image.height, ""]
    write_text(os.path.join(bg_dir, "BgSkin.ini"), lines[:-1])

    pictures = all_buttons()
    lines = ["[BttnSkins]"]
    for name in sorted(pictures):
        pictures[name].save(os.path.join(button_dir, name + ".png"), optimize=True)
        lines.append("%s=%s.png" % (name, name))
    write_text(os.path.join(button_dir, "BttnSkin.ini"), lines)

    with open(os.path.join(root, "hand.cur"), "wb") as out:
        out.write(cursor_bytes())


if __name__ == "__main__":
    main()
