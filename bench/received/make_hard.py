#!/usr/bin/python3
"""Hard bill pictures, made the way phones, screens and cameras make them:
light on dark (a dark-mode viewer photographed on a phone at night and on a
laptop), a photo after a phone's heavy noise reduction and over-sharpening
stored in every orientation a camera stores, a small dim shaken photo, and
dark pictures with no bill code at all. Seed-driven; nothing in it is tuned
to a reader (the bill and its codes are make_received.py's).
Run:
    /usr/bin/python3 make_hard.py OUTDIR [--jobs 3] [--only SUBSTR] [--seed N]
Writes OUTDIR/MANIFEST.tsv: name, class, valid bill codes, other codes.
"""
import io, math, os, random, sys, time
from multiprocessing import Pool

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

sys.dont_write_bytecode = True  # no cache left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_received import (BillSpec, screen_light, bayer_demosaic, bill_code, code_centre, is_bill_code,  # noqa: E402
                           itf_widths, jpeg, misprinted_code, page_to_frame, paint_codes, render, shoot, _font,
                           LATIN)

SEED = 7_304_118

# How a tag n shows its stored pixels upright is undone to store them: the
# stored pixels are the upright picture turned this way (Pillow's words).
STORE = {1: None, 2: Image.Transpose.FLIP_LEFT_RIGHT, 3: Image.Transpose.ROTATE_180,
         4: Image.Transpose.FLIP_TOP_BOTTOM, 5: Image.Transpose.TRANSPOSE, 6: Image.Transpose.ROTATE_90,
         7: Image.Transpose.TRANSVERSE, 8: Image.Transpose.ROTATE_270}


def lin(a8):
    return (np.asarray(a8, np.float32) / 255) ** 2.2


def srgb(l):
    return np.clip(np.clip(l, 0, 1) ** (1 / 2.2) * 255 + 0.5, 0, 255).astype(np.uint8)


def warp_f(arr, M, W, H, fill=0.0):
    """Each channel of a float picture through the homography M (source px -> frame px)."""
    Mi = np.linalg.inv(M)
    Mi /= Mi[2, 2]
    coeffs = tuple(Mi.flatten()[:8])
    out = np.empty((H, W, arr.shape[2]), np.float32)
    for c in range(arr.shape[2]):
        ch = Image.fromarray(np.ascontiguousarray(arr[..., c], np.float32), 'F')
        out[..., c] = np.asarray(ch.transform((W, H), Image.PERSPECTIVE, coeffs, Image.BILINEAR, fillcolor=fill))
    return out


def _box(a, w, axis):
    """A running mean of w px along axis, the edges repeated."""
    h = w // 2
    pad = [(0, 0)] * a.ndim
    pad[axis] = (h + 1, w - h - 1)
    c = np.cumsum(np.pad(a, pad, mode='edge'), axis=axis, dtype=np.float64)
    n = a.shape[axis]
    hi = np.take(c, np.arange(w, w + n), axis=axis)
    lo = np.take(c, np.arange(0, n), axis=axis)
    return ((hi - lo) / w).astype(np.float32)


def blur_f(arr, r):
    """A Gaussian blur of sigma r on a float picture: three running means each way."""
    if r <= 0.3:
        return arr
    w = max(1, int(round(math.sqrt(4 * r * r + 1))))
    if w == 1:
        return arr
    out = arr
    for axis in (0, 1):
        for _ in range(3):
            out = _box(out, w, axis)
    return out


def dark_mode(page, bg, fg):
    """A viewer's dark mode: the page's lightness turned over, paper to bg, ink to fg."""
    a = np.asarray(page, np.float32) / 255
    v = a.mean(2, keepdims=True)
    tint = a - v  # keep a little of the colours' hue
    out = np.array(bg, np.float32) + (np.array(fg, np.float32) - np.array(bg, np.float32)) * (1 - v)
    return Image.fromarray(np.clip(out + tint * 60, 0, 255).astype(np.uint8))


def screen_page(sheet, module_screen):
    """The bill drawn by a viewer at a zoom that gives the narrow bar this many
    screen px (its bars crisp: no ink spread on a screen)."""
    k = module_screen / sheet.module
    page, place = render(sheet, k, codes=False)
    arr = np.asarray(page).copy()
    paint_codes(arr, sheet, place, k, 0, 0, gain_px=0)
    centre = code_centre(place, k) if place else (page.size[0] / 2, page.size[1] * 0.75)
    return Image.fromarray(arr), centre


def sensor(l, rng, noise, q, W, H, chroma=0.6, nr=0.0):
    """Linear light to the phone's file: the colour mosaic filled in, the
    sensor's noise (more in the dark: shot noise), light noise reduction, JPEG."""
    g = np.random.default_rng(rng.randint(0, 1 << 30))
    l = bayer_demosaic(np.clip(l, 0, 1.5))
    out = np.empty((H, W, 3), np.uint8)
    for r in range(0, H, 512):
        x = np.clip(l[r:r + 512], 0, 1) ** (1 / 2.2) * 255
        shape = x.shape[:2] + (1,)
        s = noise * (0.6 + 0.4 * np.sqrt(np.clip(x.mean(2, keepdims=True) / 64, 0, 4)))
        x = x + g.normal(0, 1, shape) * s + g.normal(0, 1, x.shape) * s * chroma
        out[r:r + 512] = np.clip(x, 0, 255).astype(np.uint8)
    img = Image.fromarray(out)
    if nr:
        img = img.filter(ImageFilter.GaussianBlur(nr))
    return img


# ---------------------------------------------------------------- a) light on dark
def dark_phone(P, rng):
    """A night photo of a phone showing the bill in a dark-mode viewer: the
    screen the only light, its glow spreading into the dark room, the
    sensor's gain high."""
    sheet = P['sheet']
    W, H = P['frame']
    SW, SH = 1080, 2400
    page, centre = screen_page(sheet, P['screen_module'])
    page = dark_mode(page, P['bg'], P['fg'])
    scr = Image.new('RGB', (SW, SH), P['bg'])
    oy = int(SH * rng.uniform(0.45, 0.6) - centre[1])
    ox = int(SW / 2 - centre[0] + rng.uniform(-60, 60))
    scr.paste(page, (ox, oy))
    # the viewer's bars over the page: the clock, the file's name, the tools
    d = ImageDraw.Draw(scr)
    d.rectangle([0, 0, SW, 90], fill=(10, 10, 12))
    f = _font(LATIN, 36)
    d.text((48, 24), '%d:%02d' % (rng.randint(19, 23), rng.randint(0, 59)), font=f, fill=(225, 225, 225))
    d.rectangle([SW - 130, 32, SW - 70, 58], outline=(225, 225, 225), width=3)
    d.rectangle([0, 90, SW, 230], fill=(30, 30, 34))
    d.text((60, 140), 'bill.pdf', font=_font(LATIN, 40), fill=(230, 230, 230))
    d.rectangle([0, SH - 130, SW, SH], fill=(12, 12, 14))
    # the phone: its screen, a black bezel; the screen's light in linear terms
    bez = 60
    body = np.zeros((SH + 2 * bez, SW + 2 * bez, 3), np.float32) + 0.004
    body[bez:bez + SH, bez:bez + SW] = lin(scr) * P['brightness']
    centre_s = (bez + SW / 2 + (ox + centre[0] - SW / 2), bez + oy + centre[1])
    M = page_to_frame(centre_s, (W * rng.uniform(0.42, 0.58), H * rng.uniform(0.42, 0.58)), P['tilt'], P['persp'],
                      W, H, scale=P['pitch'])
    room = 0.0015 + 0.004 * rng.random()
    l = warp_f(body, M, W, H, fill=room)
    # glow: the lens's veil and the screen's light on the room, then defocus
    glow = blur_f(l[::8, ::8].copy(), W / 80 / 8)
    glow = np.stack([np.asarray(Image.fromarray(glow[..., c], 'F').resize((W, H), Image.BILINEAR)) for c in range(3)], 2)
    l = l + P['glow'] * glow + P['veil'] * blur_f(l, 3.0)
    l = blur_f(l, P['defocus'])
    l = l * P['exposure']
    img = sensor(l, rng, P['noise'], P['q'], W, H, chroma=0.8, nr=P['nr'])
    return img, dict(format='JPEG', quality=P['q'], subsampling=2)


def dark_laptop(P, rng):
    """A phone's photo of a laptop showing the bill in a dark-mode viewer: the
    screen's pixels resolved (three coloured stripes, a dark matrix), beating
    with the sensor's colour mosaic into moire; the backlight's glow in the
    blacks; a slant, defocus, the room's light on the glass."""
    sheet = P['sheet']
    SW, SH = P['screen']
    W, H = P['frame']
    pitch, dark = P['pitch'], P['dark']
    page, centre = screen_page(sheet, P['screen_module'])
    page = dark_mode(page, P['bg'], P['fg'])
    scr = Image.new('RGB', (SW, SH), (32, 33, 36))
    d = ImageDraw.Draw(scr)
    d.rectangle([0, 0, SW, 40], fill=(22, 22, 24))
    d.text((20, 10), 'bill.pdf  -  Document Viewer', font=_font(LATIN, 16), fill=(200, 200, 200))
    ox = int((SW - page.size[0]) / 2)
    oy = int(SH * rng.uniform(0.45, 0.65) - centre[1])
    scr.paste(page, (ox, oy))
    ImageDraw.Draw(scr).rectangle([0, 0, SW, 40], fill=(22, 22, 24))
    screen = lin(scr)
    # the backlight: black never quite black, brighter at the corners
    yy, xx = np.mgrid[0:SH, 0:SW].astype(np.float32)
    bleed = P['black'] * (1 + 1.5 * (((xx / SW - 0.5) * 2) ** 4 + ((yy / SH - 0.5) * 2) ** 4))
    screen = screen + bleed[..., None]
    centre_s = (ox + centre[0], oy + centre[1])
    M = page_to_frame(centre_s, (W * rng.uniform(0.4, 0.6), H * rng.uniform(0.4, 0.6)), P['tilt'], P['persp'], W, H,
                      scale=pitch)
    Mi = np.linalg.inv(M)
    gap = 1 - math.sqrt(1 - dark)
    raw = screen_light(screen, Mi, W, H, gap, dark, P['stripes'], 0.002)
    raw = blur_f(raw, P['defocus'])
    g = np.random.default_rng(rng.randint(0, 1 << 30))
    yy, xx = np.mgrid[0:H:8, 0:W:8].astype(np.float32)
    gx, gy = rng.uniform(0, W), rng.uniform(0, H)
    glare = P['glare'] * np.exp(-(((xx - gx) / (W * 0.3)) ** 2 + ((yy - gy) / (H * 0.3)) ** 2))
    glare = np.asarray(Image.fromarray(glare.astype(np.float32), 'F').resize((W, H), Image.BILINEAR), np.float32)
    l = raw * P['exposure'] + glare[..., None]
    del raw
    img = sensor(l, rng, P['noise'], P['q'], W, H, chroma=0.5)
    return img, dict(format='JPEG', quality=P['q'], subsampling=2)


# ---------------------------------------------------------------- b) the phone's processing
def processed(P, rng):
    """A 12 MP photo of the paper bill after the phone's heavy noise reduction
    (flat, waxy areas; the median eats fine detail) and over-sharpening (a
    light and a dark halo along every edge)."""
    sheet = P['sheet']
    W, H = P['frame']
    modules = sum(itf_widths('0' * 26, sheet.wide))
    k = P['frac'] * W / (modules * sheet.module)
    kp = min(k, 14.0)
    page, place = render(sheet, kp)
    centre = code_centre(place, kp)
    M = page_to_frame(centre, (W * rng.uniform(0.42, 0.58), H * rng.uniform(0.42, 0.6)), P['tilt'], P['persp'], W, H,
                      scale=k / kp)
    photo = shoot(page, M, W, H, rng, blur=P['blur'], noise=P['noise'], light=P['light'])
    # noise reduction: a median on the luma, the colour smoothed hard
    ycc = photo.convert('YCbCr')
    y, cb, cr = ycc.split()
    y = y.filter(ImageFilter.MedianFilter(P['median']))
    cb = cb.filter(ImageFilter.GaussianBlur(4))
    cr = cr.filter(ImageFilter.GaussianBlur(4))
    # over-sharpening, twice as phones do (a wide and a narrow pass)
    y = y.filter(ImageFilter.UnsharpMask(P['usm_r'], P['usm_p'], 0))
    y = y.filter(ImageFilter.UnsharpMask(1.0, P['usm_p'] // 2, 2))
    photo = Image.merge('YCbCr', (y, cb, cr)).convert('RGB')
    return photo, dict(format='JPEG', quality=P['q'], subsampling=2)


# ---------------------------------------------------------------- c) a shaken photo
def shake_kernel(rng, length, angle_deg):
    """The camera's path while the shutter is open: a wandering stroke of
    `length` px, mostly along angle_deg, as a normalised kernel."""
    steps = 64
    a = math.radians(angle_deg)
    pts, x, y = [], 0.0, 0.0
    side = 0.0
    for i in range(steps):
        side += rng.gauss(0, 0.06)
        side = max(-0.6, min(0.6, side))
        t = i / (steps - 1) * length
        pts.append((t * math.cos(a) - side * math.sin(a), t * math.sin(a) + side * math.cos(a)))
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    ox, oy = min(xs), min(ys)
    n = int(math.ceil(max(max(xs) - ox, max(ys) - oy))) + 3
    kern = np.zeros((n, n), np.float32)
    dwell = [rng.uniform(0.5, 1.5) for _ in pts]  # the hand slows and speeds
    for (px, py), w in zip(pts, dwell):
        px, py = px - ox + 1, py - oy + 1
        ix, iy = int(px), int(py)
        fx, fy = px - ix, py - iy
        kern[iy, ix] += w * (1 - fx) * (1 - fy)
        kern[iy, ix + 1] += w * fx * (1 - fy)
        kern[iy + 1, ix] += w * (1 - fx) * fy
        kern[iy + 1, ix + 1] += w * fx * fy
    return kern / kern.sum()


def convolve(arr, kern):
    n0, n1 = kern.shape
    p = np.pad(arr, ((n0 // 2, n0 - 1 - n0 // 2), (n1 // 2, n1 - 1 - n1 // 2), (0, 0)), mode='edge')
    out = np.zeros_like(arr)
    H, W = arr.shape[:2]
    for j in range(n0):
        for i in range(n1):
            if kern[j, i] > 1e-4:
                out += kern[j, i] * p[j:j + H, i:i + W]
    return out


def shaken(P, rng):
    """A small photo, dim, the hand moving along the bars while the shutter
    was open, saved small at low quality (a chat app's camera)."""
    sheet = P['sheet']
    W, H = P['frame']
    modules = sum(itf_widths('0' * 26, sheet.wide))
    k = P['frac'] * W / (modules * sheet.module)
    page, place = render(sheet, k)
    centre = code_centre(place, k)
    M = page_to_frame(centre, (W * rng.uniform(0.42, 0.58), H * rng.uniform(0.45, 0.62)), P['tilt'], P['persp'], W, H)
    photo = shoot(page, M, W, H, rng, blur=P['blur'], noise=0, light=P['light'],
                  cast=(rng.uniform(1.02, 1.1), 1.0, rng.uniform(0.8, 0.92)))
    l = lin(photo)
    kern = shake_kernel(rng, P['shake'], 90 + P['tilt'] + rng.uniform(-8, 8))
    l = convolve(l, kern)
    img = sensor(l, rng, P['noise'], P['q'], W, H, chroma=0.5)
    return img, dict(format='JPEG', quality=P['q'], subsampling=2)


# ---------------------------------------------------------------- d) controls
def dark_room(P, rng):
    """A night photo with no code: a dark room, a lamp's glow, a window's
    blinds (light stripes on dark), the sensor's gain high."""
    W, H = P['frame']
    g = np.random.default_rng(rng.randint(0, 1 << 30))
    w, h = W // 8, H // 8
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    l = np.full((h, w, 3), 0.003, np.float32)
    lx, ly = rng.uniform(0.2, 0.8) * w, rng.uniform(0.2, 0.8) * h
    l += 0.05 * np.exp(-(((xx - lx) ** 2 + (yy - ly) ** 2) / (w * 0.15) ** 2))[..., None] * np.array([1, 0.8, 0.5])
    l = np.stack([np.asarray(Image.fromarray(np.ascontiguousarray(l[..., c]), 'F').resize((W, H), Image.BILINEAR))
                  for c in range(3)], 2)
    if P.get('blinds'):
        x0, x1 = int(W * 0.55), int(W * 0.9)
        y0, y1 = int(H * 0.2), int(H * 0.75)
        period = rng.uniform(18, 40)
        yy = np.arange(y0, y1, dtype=np.float32)
        slat = ((yy % period) < period * rng.uniform(0.5, 0.7)).astype(np.float32)
        l[y0:y1, x0:x1] += 0.3 * slat[:, None, None] * np.array([0.7, 0.75, 0.9], np.float32)
        # turned a quarter: light stripes across a row, as a code's bars would be
        if P.get('upright'):
            l = np.rot90(l).copy()
            H, W = l.shape[:2]
    l = blur_f(l, 1.0)
    img = sensor(l, rng, P['noise'], P['q'], W, H, chroma=0.9)
    if P.get('png'):
        return img, dict(format='PNG')
    return img, dict(format='JPEG', quality=P['q'], subsampling=2)


KINDS = {'dark-phone': dark_phone, 'dark-laptop': dark_laptop, 'processed': processed, 'shaken': shaken,
         'dark-room': dark_room}


def make(job):
    name, kind, outdir, P, stores = job
    t = time.time()
    rng = random.Random(P['seed'])
    img, how = KINDS[kind](P, rng)
    if P.get('share'):  # sent on: scaled to the messenger's long side and saved again
        s = P['share'] / max(img.size)
        img = img.resize((round(img.size[0] * s), round(img.size[1] * s)), Image.BICUBIC)
        how['quality'] = P['share_q']
    fmt = how.pop('format')
    sizes = []
    for fname, tag, turn in stores:
        out = img if turn is None else img.transpose(turn)
        path = os.path.join(outdir, fname)
        extra = {}
        if tag:
            exif = Image.Exif()
            exif[0x0112] = tag
            extra['exif'] = exif.tobytes()
        out.save(path, fmt, **how, **extra)
        sizes.append(os.path.getsize(path))
    return name, img.size, sum(sizes), len(stores), time.time() - t


# ---------------------------------------------------------------- the plan
def plan(seed):
    rng = random.Random(seed)
    jobs = []  # (base name, kind, valid, other, P, stores: [(file, tag, turn)])

    def codes_for(variant):
        if variant == 'bill':
            c = bill_code(rng)
            assert is_bill_code(c)
            return [c], [], [('itf', c, 'main')]
        if variant == 'c128':
            t = rng.choice(['TRK', 'PST', 'REF']) + str(rng.randint(10 ** 7, 10 ** 9))
            return [], [t], [('c128', t, 'main')]
        if variant == 'misprint':
            c = misprinted_code(rng)
            return [], [c], [('itf', c, 'main')]
        if variant == 'itf14':
            c = ''.join(str(rng.randint(0, 9)) for _ in range(14))
            return [], [c], [('itf', c, 'main')]
        return [], [], []

    def add(kind, cls, variant, P, label, orientations=False):
        valid, other, drawn = codes_for(variant)
        P['sheet'] = BillSpec(rng, drawn)
        P['seed'] = rng.randint(0, 1 << 30)
        n = sum(j[1] == cls for j in jobs) + 1
        tag = {'bill': '', 'c128': '-c128only', 'misprint': '-misprint', 'itf14': '-itf14', 'none': '-nocode'}[variant]
        ext = 'png' if P.get('png') else 'jpg'
        base = 'h-%s-%02d-%s%s' % (cls[2:], n, label, tag)
        if orientations:
            stores = [('%s-o1.%s' % (base, ext), 0, None)]
            for o in range(2, 9):
                stores.append(('%s-o%d+tag.%s' % (base, o, ext), o, STORE[o]))
                stores.append(('%s-o%d.%s' % (base, o, ext), 0, STORE[o]))
        else:
            stores = [('%s.%s' % (base, ext), 0, None)]
        jobs.append((base, cls, valid, other, P, stores, kind))

    # a) light on dark: 12 MP, 3-8 MP, and 12 MP sent on at 2048
    frames12 = [(4000, 3000), (3000, 4000), (4032, 3024), (3024, 4032)]
    for i, (frame, share) in enumerate([(frames12[0], 0), (frames12[1], 0), (frames12[2], 0), (frames12[3], 0),
                                        (frames12[0], 2048), (frames12[1], 2048), ((3264, 2448), 0),
                                        ((2304, 1728), 0)]):
        # the whole phone in the picture (its screen px 0.9-1.3 photo px at
        # 12 MP), the page zoomed in the viewer so that a bar is 2.2-3.6 screen px
        sm = rng.uniform(2.2, 3.6)
        P = dict(frame=frame, screen_module=sm, pitch=rng.uniform(0.75, 1.1) * min(frame) / 2500,
                 bg=(rng.randint(0, 24),) * 3, fg=(rng.randint(200, 245),) * 3, brightness=rng.uniform(0.6, 1.0),
                 tilt=rng.uniform(-8, 8), persp=(rng.uniform(-0.15, 0.15), rng.uniform(-0.15, 0.15)),
                 glow=rng.uniform(0.04, 0.15), veil=rng.uniform(0.05, 0.2), defocus=rng.uniform(0.4, 1.0),
                 exposure=rng.uniform(0.7, 1.6), noise=rng.uniform(4, 10), q=rng.randint(85, 93),
                 nr=rng.choice([0, 0, 0.6]), share=share, share_q=rng.randint(70, 85))
        # the narrow bar in the photo: screen px times the photo's px per screen px
        mpx = P['pitch'] * sm
        label = '%dx%d-m%.1f-e%.1f%s' % (frame + (mpx * (share / max(frame) if share else 1), P['exposure'],
                                                  '-sent%d' % share if share else ''))
        add('dark-phone', 'h-darkphone', 'bill', P, label)
    for i, (frame, share) in enumerate([(frames12[0], 0), (frames12[2], 0), (frames12[1], 0), (frames12[0], 2048),
                                        (frames12[2], 2048), ((3264, 2448), 0), ((2560, 1920), 0)]):
        pitch = rng.uniform(2.2, 4.5) * min(frame) / 3000
        P = dict(screen=rng.choice([(1920, 1080), (1366, 768), (1920, 1200)]), frame=frame, pitch=pitch,
                 dark=rng.uniform(0.15, 0.3), screen_module=rng.uniform(1.0, 2.0), bg=(rng.randint(18, 40),) * 3,
                 fg=(rng.randint(190, 235),) * 3, black=rng.uniform(0.003, 0.012), tilt=rng.uniform(-5, 5),
                 persp=(rng.uniform(-0.15, 0.15), rng.uniform(-0.12, 0.12)), defocus=rng.uniform(0.4, 1.4),
                 exposure=rng.uniform(0.9, 1.5), glare=rng.uniform(0.0, 0.05), noise=rng.uniform(3, 7),
                 q=rng.randint(85, 93), stripes=rng.uniform(0.2, 0.5), share=share, share_q=rng.randint(70, 85))
        label = '%dx%d-p%.1f-m%.1f%s' % (frame + (pitch, pitch * P['screen_module'] * (share / max(frame) if share else 1),
                                                  '-sent%d' % share if share else ''))
        add('dark-laptop', 'h-darklaptop', 'bill', P, label)

    # b) the phone's processing, each stored in all eight ways, tagged and not
    for i in range(3):
        frame = [(4032, 3024), (4032, 3024), (3024, 4032)][i]
        P = dict(frame=frame, frac=rng.uniform(0.3, 0.55), tilt=rng.uniform(-3, 3),
                 persp=(rng.uniform(-0.08, 0.08), rng.uniform(-0.08, 0.08)), blur=rng.uniform(0.8, 1.6),
                 noise=rng.uniform(6, 12), light=rng.uniform(0.75, 1.0), median=rng.choice([5, 5, 7]),
                 usm_r=rng.uniform(2.0, 4.0), usm_p=rng.randint(180, 320), q=rng.randint(88, 95))
        label = '%dx%d-c%02d-med%d-usm%d' % (frame + (round(P['frac'] * 100), P['median'], P['usm_p']))
        add('processed', 'h-processed', 'bill', P, label, orientations=True)

    # c) small shaken photos
    for frame, shake in [((2048, 1536), 4.0), ((2048, 1536), 3.0), ((2048, 1536), 5.0), ((1536, 2048), 4.0),
                         ((1600, 1200), 3.5), ((1600, 1200), 4.5), ((2560, 1920), 4.0), ((2560, 1920), 5.0)]:
        P = dict(frame=frame, shake=shake, frac=rng.uniform(0.22, 0.4), tilt=rng.uniform(-3, 3),
                 persp=(rng.uniform(-0.06, 0.06), rng.uniform(-0.06, 0.06)), blur=rng.uniform(0.5, 0.9),
                 light=rng.uniform(0.25, 0.5), noise=rng.uniform(5, 10), q=50)
        label = '%dx%d-s%.1f-c%02d-l%02d-q50' % (frame + (shake, round(P['frac'] * 100), round(P['light'] * 100)))
        add('shaken', 'h-shaken', 'bill', P, label)

    # d) controls: no bill code anywhere
    for frame, variant, share in [((4000, 3000), 'none', 0), ((4000, 3000), 'c128', 0), ((3024, 4032), 'misprint', 0),
                                  ((4032, 3024), 'itf14', 2048)]:
        sm = rng.uniform(2.2, 3.6)
        P = dict(frame=frame, screen_module=sm, pitch=rng.uniform(0.75, 1.1) * min(frame) / 2500,
                 bg=(rng.randint(0, 20),) * 3, fg=(rng.randint(200, 245),) * 3, brightness=rng.uniform(0.6, 1.0),
                 tilt=rng.uniform(-8, 8), persp=(rng.uniform(-0.1, 0.1), rng.uniform(-0.1, 0.1)),
                 glow=rng.uniform(0.04, 0.15), veil=rng.uniform(0.05, 0.2), defocus=rng.uniform(0.5, 1.2),
                 exposure=rng.uniform(0.8, 1.5), noise=rng.uniform(4, 10), q=rng.randint(85, 93), nr=0,
                 share=share, share_q=80)
        add('dark-phone', 'h-control', variant, P, '%dx%d-darkphone%s' % (frame + ('-sent%d' % share if share else '',)))
    for frame, variant in [((2560, 1920), 'c128'), ((4032, 3024), 'misprint')]:
        pitch = rng.uniform(2.2, 4.0) * min(frame) / 3000
        P = dict(screen=(1920, 1080), frame=frame, pitch=pitch, dark=rng.uniform(0.15, 0.3),
                 screen_module=rng.uniform(1.2, 2.0), bg=(rng.randint(18, 40),) * 3, fg=(rng.randint(190, 235),) * 3,
                 black=rng.uniform(0.003, 0.012), tilt=rng.uniform(-5, 5), persp=(0.05, -0.05),
                 defocus=rng.uniform(0.4, 1.0), exposure=rng.uniform(0.9, 1.4), glare=0.02, noise=rng.uniform(3, 7),
                 q=88, stripes=0.3, share=0, share_q=80)
        add('dark-laptop', 'h-control', variant, P, '%dx%d-darklaptop' % frame)
    for frame, blinds, upright, png in [((4000, 3000), False, False, False), ((2048, 1536), True, False, False),
                                         ((2048, 2048), True, True, True), ((4032, 3024), True, True, False)]:
        P = dict(frame=frame, blinds=blinds, upright=upright, png=png, noise=rng.uniform(6, 14), q=rng.randint(80, 92))
        add('dark-room', 'h-control', 'none', P, '%dx%d-room%s' % (frame + ('-blinds' if blinds else '',)))
    return jobs


def main():
    args = sys.argv[1:]
    if not args or args[0].startswith('-'):
        sys.exit(__doc__)
    outdir = args[0]
    opt = lambda flag, default: type(default)(args[args.index(flag) + 1]) if flag in args else default
    jobs_n, only, seed = opt('--jobs', 3), opt('--only', ''), opt('--seed', SEED)
    os.makedirs(outdir, exist_ok=True)
    jobs = plan(seed)
    with open(os.path.join(outdir, 'MANIFEST.tsv'), 'w') as f:
        for base, cls, valid, other, P, stores, kind in jobs:
            for fname, _, _ in stores:
                f.write('%s\t%s\t%s\t%s\n' % (fname, cls, ','.join(valid), ','.join(other)))
    todo = [(base, kind, outdir, P, stores) for base, cls, _, _, P, stores, kind in jobs if only in base]
    todo.sort(key=lambda j: j[1] != 'dark-laptop')  # the slowest first
    t0 = time.time()
    with Pool(jobs_n) as pool:
        for n, size, nbytes, files, dt in pool.imap_unordered(make, todo):
            print('%-64s %5dx%-5d %2d file(s) %7.2f MB %5.1f s' % (n, size[0], size[1], files, nbytes / 2 ** 20, dt),
                  flush=True)
    print('%d pictures, %.0f s' % (sum(len(j[4]) for j in todo), time.time() - t0))


if __name__ == '__main__':
    main()
