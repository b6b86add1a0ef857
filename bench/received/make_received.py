#!/usr/bin/python3
"""Bill pictures as customers receive them, for the bill-barcode reader.

Four kinds, each made the way such a picture comes to be: a phone photo
forwarded once or twice through a messenger, a screenshot of a bill's web
page, a photo under strong sensor noise, and a photo of a screen showing the
bill. A generator of its own, seed-driven; nothing in it is tuned to a reader.
Run:
    /usr/bin/python3 make_received.py OUTDIR [--jobs 3] [--only SUBSTR] [--seed N]
Writes OUTDIR/MANIFEST.tsv: name, class, valid bill codes, other codes.
"""
import io, math, os, random, sys, time
from multiprocessing import Pool

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

# The symbologies' standard encodings (the mod-11 check digit, Interleaved 2
# of 5's and Code 128's widths) are the held-out set's; the pictures are not.
sys.dont_write_bytecode = True  # no cache left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'holdout'))
from make_holdout import c128_runs, itf_runs, mod11 as check11  # noqa: E402

SEED = 6_507_219
FONTS = '/usr/share/fonts/truetype/'
REGULAR = [FONTS + 'farsiweb/nazli.ttf', FONTS + 'noto/NotoNaskhArabic-Regular.ttf',
           FONTS + 'noto/NotoSansArabic-Regular.ttf', FONTS + 'farsiweb/homa.ttf']
BOLD = [FONTS + 'farsiweb/nazlib.ttf', FONTS + 'farsiweb/titr.ttf', FONTS + 'noto/NotoSansArabic-Bold.ttf']
# Noto's Arabic faces have no slash: dates are set in a face that has one
DATES = [FONTS + 'farsiweb/nazli.ttf', FONTS + 'farsiweb/homa.ttf']
LATIN = FONTS + 'noto/NotoSans-Regular.ttf'
FA_DIGITS = '۰۱۲۳۴۵۶۷۸۹'
ISSUERS = [('شرکت توزیع نیروی برق', 'صورتحساب برق', (22, 74, 150)),
           ('شرکت آب و فاضلاب', 'صورتحساب آب', (10, 120, 160)),
           ('شرکت ملی گاز', 'صورتحساب گاز', (200, 90, 20)),
           ('شرکت مخابرات', 'صورتحساب تلفن ثابت', (30, 120, 70))]
LABELS = ['نام مشترک', 'شماره اشتراک', 'شماره پرونده', 'شماره کنتور', 'نوع تعرفه', 'نشانی', 'کد پستی',
          'تاریخ قرائت قبلی', 'تاریخ قرائت فعلی', 'کارکرد', 'بدهی قبلی', 'مالیات بر ارزش افزوده',
          'آبونمان', 'عوارض', 'بهای مصرف', 'جمع کل']
NAMES = ['علی رضایی', 'مریم احمدی', 'حسین کریمی', 'زهرا موسوی', 'محمد حسینی', 'فاطمه صادقی']
STREETS = ['خیابان آزادی کوچه بهار پلاک ۱۲', 'بلوار کشاورز نبش کوچه نسترن', 'خیابان ولیعصر کوچه یاس پلاک ۴۷']
FOOTER = ['لطفا تا پایان مهلت مقرر نسبت به پرداخت صورتحساب اقدام فرمایید',
          'پرداخت از طریق درگاه بانکی، خودپرداز و همراه بانک امکان پذیر است',
          'در صورت عدم پرداخت، هزینه وصل مجدد به عهده مشترک خواهد بود']


def fa(s):
    return ''.join(FA_DIGITS[int(c)] if c.isdigit() else c for c in str(s))


def money(v):
    return fa('{:,}'.format(v)).replace(',', '٬')


# ---------------------------------------------------------------- codes
def bill_code(rng):
    """26 digits: a bill id (12 digits and its check) and a payment id whose
    last two digits check the amount and period, then everything."""
    head = str(rng.randint(10 ** (rng.choice([7, 8, 9, 10]) - 1), 10 ** 10 - 1))
    bid = (head + str(rng.randint(0, 9)) + str(rng.choice([1, 2, 3, 4, 5, 8]))).zfill(12)[-12:]
    bid += str(check11(bid))
    amount = rng.choice([rng.randint(12, 999), rng.randint(1000, 99999), rng.randint(100000, 4999999)])
    pay = str(amount) + str(rng.randint(0, 9)) + '%02d' % rng.randint(1, 12)
    pay += str(check11(pay))
    pay += str(check11(bid + pay))
    return bid + pay.zfill(13)


def is_bill_code(code):
    bid, pay = code[:13], code[13:].lstrip('0')
    if len(code) != 26 or not pay or len(pay) == 5 or check11(bid[:12]) != int(bid[12]):
        return False
    if len(pay) > 5 and check11(pay[:-2]) != int(pay[-2]):
        return False
    return check11(bid + pay[:-1]) == int(pay[-1])


def misprinted_code(rng):
    """26 digits laid out as a bill code, one check digit off."""
    code = bill_code(rng)
    i = rng.choice([12, 24, 25])
    code = code[:i] + str((int(code[i]) + rng.randint(1, 9)) % 10) + code[i + 1:]
    return misprinted_code(rng) if is_bill_code(code) else code


def itf_widths(digits, wide):
    """Interleaved 2 of 5 as widths in modules, bar first, quiet zones excluded."""
    return [w for _, w in itf_runs(digits, wide)]


def code128_widths(text):
    return [w for _, w in c128_runs(text)]


def ink_profile(widths, module, x0, gain):
    """Ink coverage (0..1) of each pixel column from floor(x0) - 1 on: the
    bars' exact area, each widened by `gain` px (ink spreading on paper)."""
    n = int(math.ceil(x0 - math.floor(x0) + sum(widths) * module + gain)) + 4
    cov = np.zeros(n, np.float64)
    x = x0 - math.floor(x0) + 1
    for i, w in enumerate(widths):
        if i % 2 == 0:
            a, b = x - gain / 2, x + w * module + gain / 2
            ia, ib = int(math.floor(a)), int(math.floor(b))
            if ia == ib:
                cov[ia] += b - a
            else:
                cov[ia] += ia + 1 - a
                cov[ia + 1:ib] += 1
                cov[ib] += b - ib
        x += w * module
    return np.clip(cov, 0, 1)


# ---------------------------------------------------------------- the bill
class BillSpec:
    """What a bill shows; drawn at any scale by render()."""

    def __init__(self, rng, codes):
        self.issuer = rng.choice(ISSUERS)
        self.size = rng.choice([(148, 210), (148, 210), (210, 297), (160, 230)])
        self.paper = tuple(int(rng.uniform(240, 253) - d) for d in (0, rng.uniform(0, 3), rng.uniform(0, 8)))
        self.ink = rng.choice([(25, 25, 30), (15, 20, 45), (40, 40, 40)])
        self.regular, self.bold, self.dates = rng.choice(REGULAR), rng.choice(BOLD), rng.choice(DATES)
        self.module = rng.uniform(0.25, 0.33)  # mm a narrow bar
        self.wide = rng.choice([2.5, 2.75, 3.0])
        self.bar_h = rng.uniform(10, 14)
        self.gain = rng.uniform(0.0, 0.04)  # mm of ink spread
        self.code_x = rng.uniform(0.2, 0.8)
        self.codes = codes  # [(kind, text, where)]: kind itf or c128; where main or top
        self.digits_under = rng.random() < 0.7
        self.seed = rng.randint(0, 1 << 30)

    def main_code(self):
        return next((c for c in self.codes if c[2] == 'main'), None)


def _font(path, px):
    return ImageFont.truetype(path, max(6, int(round(px))))


def render(sheet, k, codes=True):
    """The bill at k px/mm: the picture and where its codes go (for paint_codes)."""
    rng = random.Random(sheet.seed)
    W, H = sheet.size
    img = Image.new('RGB', (int(round(W * k)), int(round(H * k))), sheet.paper)
    d = ImageDraw.Draw(img)
    ink, accent = sheet.ink, sheet.issuer[2]
    cache = {}

    def font(face, mm):
        key = (face, int(round(mm * k)))
        if key not in cache:
            cache[key] = _font(face, mm * k)
        return cache[key]

    def text(x, y, s, mm, bold=False, fill=ink, anchor='ra'):
        face = sheet.bold if bold else sheet.dates if '/' in s else sheet.regular
        d.text((x * k, y * k), s, font=font(face, mm), fill=fill, anchor=anchor, direction='rtl', language='fa')

    def rule(x0, y0, x1, y1, w=0.25, fill=ink):
        d.line([(x0 * k, y0 * k), (x1 * k, y1 * k)], fill=fill, width=max(1, int(round(w * k))))

    def box(x0, y0, x1, y1, fill=None, outline=None, w=0.3):
        d.rectangle([x0 * k, y0 * k, x1 * k, y1 * k], fill=fill,
                    outline=outline, width=max(1, int(round(w * k))) if outline else 0)

    m = 8
    R = W - m
    # header band with the issuer's mark
    box(m, m, R, m + 16, fill=accent)
    cx, cy, r = R - 9, m + 8, 6
    d.ellipse([(cx - r) * k, (cy - r) * k, (cx + r) * k, (cy + r) * k], fill=(250, 250, 250))
    d.ellipse([(cx - r * 0.55) * k, (cy - r * 0.55) * k, (cx + r * 0.55) * k, (cy + r * 0.55) * k], fill=accent)
    text(R - 18, m + 3, sheet.issuer[0], 5.2, True, (255, 255, 255))
    y = m + 20
    text(R, y, sheet.issuer[1], 4.6, True)
    issued = 'تاریخ صدور: ' + fa('1405/%02d/%02d' % (rng.randint(1, 12), rng.randint(1, 29)))
    if any(c[2] == 'top' for c in sheet.codes):
        y += 6  # a tracking code's room under the band, where the date would be
    else:
        text(m, y + 1, issued, 3, anchor='la')
    y += 9
    # customer box: two columns of label and value
    rows = rng.randint(3, 4)
    rh = rng.uniform(6, 7.5)
    box(m, y, R, y + rows * rh, outline=ink, w=0.3)
    half = (m + R) / 2
    rule(half, y, half, y + rows * rh, 0.2)
    labels = rng.sample(LABELS[:9], rows * 2)
    for i in range(rows):
        for j, xr in enumerate((R - 2, half - 2)):
            lab = labels[i * 2 + j]
            val = rng.choice(NAMES) if lab == 'نام مشترک' else (rng.choice(STREETS)[:24] if lab == 'نشانی' else
                                                                 fa(rng.randint(10 ** 4, 10 ** 9)))
            text(xr, y + i * rh + rh * 0.2, lab + ': ' + val, min(3.2, rh * 0.45))
        if i:
            rule(m, y + i * rh, R, y + i * rh, 0.15)
    y += rows * rh + 4
    # consumption table, the header row shaded
    cols = rng.randint(4, 6)
    trows = rng.randint(3, 5)
    th = rng.uniform(5.5, 6.5)
    xs = [m + (R - m) * i / cols for i in range(cols + 1)]
    box(m, y, R, y + th, fill=tuple(int(210 + c * 0.15) for c in accent))
    for i in range(trows + 1):
        for c in range(cols):
            s = rng.choice(['دوره', 'مصرف', 'مبلغ', 'تعرفه', 'روز', 'میانگین']) if i == 0 else fa(rng.randint(10, 99999))
            text(xs[cols - c] - 1.5, y + i * th + th * 0.22, s, min(3, th * 0.45), i == 0)
        rule(m, y + (i + 1) * th, R, y + (i + 1) * th, 0.15)
    for x in xs:
        rule(x, y, x, y + (trows + 1) * th, 0.15)
    y += (trows + 1) * th + 4
    # charges
    for lab in rng.sample(LABELS[9:15], rng.randint(2, 4)):
        text(R - 2, y, lab, 3)
        text(m + 2, y, money(rng.randint(1000, 9000000)) + ' ریال', 3, anchor='la')
        y += 4.8
    y += 1.5
    amount = rng.randint(20, 9000) * 1000
    box(m, y, R, y + 10, outline=ink, w=0.5)
    text(R - 3, y + 2.2, 'مبلغ قابل پرداخت: ' + money(amount) + ' ریال', 4.4, True)
    y += 13
    text(R, y, 'مهلت پرداخت: ' + fa('1405/%02d/%02d' % (rng.randint(1, 12), rng.randint(1, 29))), 3.2)
    y += 6
    main = sheet.main_code()
    if main and main[0] == 'itf' and len(main[1]) == 26:
        text(R, y, 'شناسه قبض: ' + fa(main[1][:13].lstrip('0')), 3.4, True)
        text(half, y, 'شناسه پرداخت: ' + fa(main[1][13:].lstrip('0')), 3.4, True)
    y += 6.5
    place = []
    for kind, txt, where in sheet.codes:
        widths = itf_widths(txt, sheet.wide) if kind == 'itf' else code128_widths(txt)
        mod = sheet.module if kind == 'itf' else sheet.module * rng.uniform(0.8, 1.0)
        L = sum(widths) * mod
        h = sheet.bar_h if where == 'main' else sheet.bar_h * 0.7
        if where == 'main':
            x0 = m + 10 * mod + (R - m - 20 * mod - L) * sheet.code_x
            y0 = min(y, H - h - 20)
        else:  # top left, beside the issue date: a mail or tracking code
            x0, y0 = m + 6, m + 20 + 1
            h = min(h, 8)
        box(x0 - 10 * mod, y0 - 1, x0 + L + 10 * mod, y0 + h + 1, fill=sheet.paper)
        place.append(dict(x=x0, y=y0, h=h, mod=mod, widths=widths))
        if sheet.digits_under or kind == 'c128':
            d.text(((x0 + L / 2) * k, (y0 + h + 0.8) * k), txt, font=_font(LATIN, 2.4 * k), fill=ink, anchor='ma')
    if not sheet.codes:
        # a bill paid by its ids alone: an empty panel where others print a code
        box(m + 20, y, R - 20, y + sheet.bar_h, outline=ink, w=0.25)
        text(R - 24, y + sheet.bar_h * 0.35, 'پرداخت با شناسه قبض و شناسه پرداخت', 3.2)
    y = max([p['y'] + p['h'] for p in place if p['h'] == sheet.bar_h] + [y + sheet.bar_h]) + 6
    for line in rng.sample(FOOTER, 2):
        if y + 4 < H - 4:
            text(R, y, line, 2.8)
        y += 4.5
    if codes:
        arr = np.asarray(img).copy()
        paint_codes(arr, sheet, place, k, 0, 0)
        img = Image.fromarray(arr)
    return img, place


def paint_codes(arr, sheet, place, k, ox, oy, gain_px=None):
    """Draws the bars into arr (H x W x 3) with the page's origin at (ox, oy) px."""
    paper = np.array(sheet.paper, np.float64)
    ink = np.array(sheet.ink, np.float64)
    for p in place:
        x0 = ox + p['x'] * k
        gain = sheet.gain * k if gain_px is None else gain_px
        cov = ink_profile(p['widths'], p['mod'] * k, x0, gain)
        ix = int(math.floor(x0)) - 1
        ya, yb = int(round(oy + p['y'] * k)), int(round(oy + (p['y'] + p['h']) * k))
        xa, xb = max(ix, 0), min(ix + len(cov), arr.shape[1])
        ya, yb = max(ya, 0), min(yb, arr.shape[0])
        if xa >= xb or ya >= yb:
            continue
        c = cov[xa - ix:xb - ix][None, :, None]
        arr[ya:yb, xa:xb] = np.clip(paper * (1 - c) + ink * c, 0, 255).astype(np.uint8)


def code_centre(place, k):
    p = place[0]
    return ((p['x'] + sum(p['widths']) * p['mod'] / 2) * k, (p['y'] + p['h'] / 2) * k)


# ---------------------------------------------------------------- a camera
def background(rng, W, H):
    g = np.random.default_rng(rng.randint(0, 1 << 30))
    w, h = max(32, W // 8), max(32, H // 8)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    kind = rng.choice(['wood', 'desk', 'cloth', 'sofa'])
    if kind == 'wood':
        grain = np.sin((yy + 4 * np.sin(xx / w * 7)) / h * rng.uniform(30, 70))
        base = np.array([rng.uniform(120, 165), rng.uniform(80, 105), rng.uniform(45, 65)], np.float32)
        a = base * (0.85 + 0.15 * grain[..., None])
    elif kind == 'desk':
        a = np.full((h, w, 3), rng.uniform(50, 200), np.float32) * np.array([1, 1, rng.uniform(0.95, 1.08)])
    elif kind == 'cloth':
        per = rng.uniform(3, 8)
        chk = ((np.floor(xx / per) + np.floor(yy / per)) % 2)[..., None]
        col = np.array(rng.choice([(170, 40, 50), (40, 70, 150), (60, 120, 70)]), np.float32)
        a = col * chk + np.array([235, 232, 225], np.float32) * (1 - chk)
    else:
        a = np.array([rng.uniform(60, 120), rng.uniform(60, 100), rng.uniform(70, 130)], np.float32) * np.ones((h, w, 1))
    a = a + g.normal(0, 4, (h, w, 1))
    return Image.fromarray(np.clip(a, 0, 255).astype(np.uint8)).resize((W, H), Image.BILINEAR)


def page_to_frame(centre_page, target, angle, persp, W, H, scale=1.0):
    """Homography page px -> frame px: the code's centre to target, turned, keystoned."""
    a = math.radians(angle)
    T1 = np.array([[1, 0, -centre_page[0]], [0, 1, -centre_page[1]], [0, 0, 1]], float)
    S = np.array([[scale * math.cos(a), -scale * math.sin(a), 0], [scale * math.sin(a), scale * math.cos(a), 0],
                  [0, 0, 1]], float)
    T2 = np.array([[1, 0, target[0]], [0, 1, target[1]], [0, 0, 1]], float)
    C = np.array([[1, 0, -W / 2], [0, 1, -H / 2], [0, 0, 1]], float)
    P = np.array([[1, 0, 0], [0, 1, 0], [persp[0] / W, persp[1] / H, 1]], float)
    return np.linalg.inv(C) @ P @ C @ T2 @ S @ T1


def warp(img, M, W, H, resample=Image.BICUBIC):
    Mi = np.linalg.inv(M)
    Mi /= Mi[2, 2]
    return img.transform((W, H), Image.PERSPECTIVE, tuple(Mi.flatten()[:8]), resample)


def shoot(page, M, W, H, rng, blur, noise, light=1.0, uniform=False, cast=None):
    """The page laid on a surface and photographed: light falling off, a
    shadow now and then, the lens's blur, the sensor's noise."""
    frame = background(rng, W, H)
    mask = warp(Image.new('L', page.size, 255), M, W, H, Image.BILINEAR)
    if rng.random() < 0.6:  # the page's own shadow on the surface
        sh = mask.filter(ImageFilter.GaussianBlur(max(2, W / 300))).transform(
            (W, H), Image.AFFINE, (1, 0, -W / 250, 0, 1, -W / 200))
        frame = Image.composite(Image.new('RGB', (W, H), (0, 0, 0)), frame, sh.point(lambda v: int(v * 0.4)))
    frame.paste(warp(page, M, W, H), (0, 0), mask)
    g = np.random.default_rng(rng.randint(0, 1 << 30))
    lw, lh = 48, 36
    yy, xx = np.mgrid[0:lh, 0:lw].astype(np.float32)
    ux, uy = rng.uniform(-1, 1), rng.uniform(-1, 1)
    lf = 1 + rng.uniform(0.05, 0.3) * ((xx / lw - 0.5) * ux + (yy / lh - 0.5) * uy)
    lf *= 1 - 0.25 * ((xx / lw - 0.5) ** 2 + (yy / lh - 0.5) ** 2)
    if rng.random() < 0.35:  # the phone's or a hand's shadow across part of the page
        s = Image.new('L', (lw, lh), 0)
        x0 = rng.uniform(-10, lw)
        ImageDraw.Draw(s).polygon([(x0, -5), (x0 + rng.uniform(10, 30), -5), (x0 + rng.uniform(-10, 40), lh + 5),
                                   (x0 - 20, lh + 5)], fill=255)
        lf *= 1 - rng.uniform(0.15, 0.35) * np.asarray(s.filter(ImageFilter.GaussianBlur(3)), np.float32) / 255
    lf = np.asarray(Image.fromarray((np.clip(lf, 0, 2) * 120).astype(np.uint8)).resize((W, H), Image.BICUBIC),
                    np.float32) / 120 * light
    if blur > 0:
        frame = frame.filter(ImageFilter.GaussianBlur(blur))
    cast = cast or (rng.uniform(0.97, 1.05), 1.0, rng.uniform(0.88, 1.0))
    out = np.empty((H, W, 3), np.uint8)
    for r in range(0, H, 256):
        x = np.asarray(frame.crop((0, r, W, min(H, r + 256))), np.float32) * lf[r:r + 256, :, None] * np.array(cast, np.float32)
        shape = x.shape[:2] + (1,)
        if uniform:
            n = g.uniform(-noise, noise, shape) + g.uniform(-noise * 0.35, noise * 0.35, x.shape)
        else:
            n = g.normal(0, noise, shape) + g.normal(0, noise * 0.35, x.shape)
        out[r:r + 256] = np.clip(x + n, 0, 255).astype(np.uint8)
    return Image.fromarray(out)


def jpeg(img, q, sub=2):
    buf = io.BytesIO()
    img.save(buf, 'JPEG', quality=q, subsampling=sub)
    buf.seek(0)
    return Image.open(buf).convert('RGB')


def fit_long(img, long_side, resample=Image.BILINEAR):
    w, h = img.size
    s = long_side / max(w, h)
    return img.resize((max(1, round(w * s)), max(1, round(h * s))), resample)


# ---------------------------------------------------------------- the kinds
def forwarded(P, rng):
    """A phone photo, sent through a messenger and forwarded: scaled down and
    recompressed each time."""
    sheet = P['sheet']
    Lf, m = P['long'], P['module_px']
    portrait = P['portrait']
    Lc = P['camera_long']
    Wc, Hc = (Lc * 3 // 4, Lc) if portrait else (Lc, Lc * 3 // 4)
    k = m * (Lc / Lf) / sheet.module  # camera px per mm
    kp = min(k, 12.0)  # drawn at most this fine, enlarged by the camera's mapping
    page, place = render(sheet, kp)
    centre = code_centre(place, kp) if place else (page.size[0] / 2, page.size[1] * 0.8)
    target = (Wc * rng.uniform(0.4, 0.6), Hc * rng.uniform(0.45, 0.7))
    M = page_to_frame(centre, target, P['tilt'], P['persp'], Wc, Hc, scale=k / kp)
    photo = shoot(page, M, Wc, Hc, rng, blur=rng.uniform(0.6, 1.3), noise=rng.uniform(1.5, 3.5),
                  light=rng.uniform(0.9, 1.1))
    photo = jpeg(photo, rng.randint(85, 94))  # the phone's own file
    for i, (side, q, sub, soft) in enumerate(P['hops']):
        photo = fit_long(photo, side, rng.choice([Image.BILINEAR, Image.BICUBIC, Image.LANCZOS]))
        if soft:
            photo = photo.filter(ImageFilter.GaussianBlur(soft))
        if i < len(P['hops']) - 1:
            photo = jpeg(photo, q, sub)
    side, q, sub, _ = P['hops'][-1]
    return photo, dict(format='JPEG', quality=q, subsampling=sub)


def subpixel_text(img3):
    """A page drawn three times wider and taller, made into pixels the way a
    desktop draws text on a striped LCD: each third of a pixel one colour."""
    a = np.asarray(img3, np.float32)
    H3, W3 = a.shape[:2]
    a = a[:H3 // 3 * 3, :W3 // 3 * 3].reshape(H3 // 3, 3, W3 // 3 * 3, 3).mean(1)
    grey = a.mean(2)
    f = np.array([1, 2, 3, 2, 1], np.float32) / 9  # the usual filter across the thirds
    pad = np.pad(grey, ((0, 0), (2, 2)), mode='edge')
    filt = sum(f[i] * pad[:, i:i + grey.shape[1]] for i in range(5))
    col = filt.reshape(filt.shape[0], -1, 3)
    # keep the page's own colours where there is no edge
    base = a.reshape(a.shape[0], -1, 3, 3).mean(2)
    g = base.mean(2, keepdims=True)
    return Image.fromarray(np.clip(base + (col - g), 0, 255).astype(np.uint8))


def browser_frame(rng, W, H, phone):
    img = Image.new('RGB', (W, H), (rng.randint(236, 248),) * 3)
    d = ImageDraw.Draw(img)
    f = _font(FONTS + 'noto/NotoSans-Regular.ttf', (38 if phone else 15) * rng.uniform(0.9, 1.1))
    if phone:
        top = 80
        d.rectangle([0, 0, W, top], fill=(250, 250, 250))
        d.text((40, 22), '%d:%02d' % (rng.randint(8, 22), rng.randint(0, 59)), font=f, fill=(20, 20, 20))
        d.rectangle([W - 120, 30, W - 60, 54], outline=(20, 20, 20), width=3)
        d.rectangle([0, top, W, top + 130], fill=(245, 245, 247))
        d.rounded_rectangle([30, top + 25, W - 30, top + 105], 40, fill=(230, 230, 235))
        d.text((90, top + 42), 'bill.payment-portal.ir/view?id=' + str(rng.randint(10 ** 6, 10 ** 7)),
               font=f, fill=(60, 60, 60))
        top += 130
        d.rectangle([0, H - 140, W, H], fill=(248, 248, 248))
        return img, top, H - 140
    top = 74
    d.rectangle([0, 0, W, 36], fill=(222, 225, 230))
    for i, tab in enumerate(['Bill payment', 'Inbox', 'News', 'Search results'][:rng.randint(2, 4)]):
        d.rounded_rectangle([10 + i * 220, 6, 220 + i * 220, 36], 8, fill=(255, 255, 255) if i == 0 else (210, 213, 218))
        d.text((26 + i * 220, 13), tab, font=f, fill=(40, 40, 40))
    d.rectangle([0, 36, W, top], fill=(255, 255, 255))
    d.rounded_rectangle([110, 42, W - 160, 68], 13, fill=(240, 241, 243))
    d.text((130, 46), 'https://bill.payment-portal.ir/view?id=' + str(rng.randint(10 ** 6, 10 ** 7)), font=f,
           fill=(50, 50, 50))
    d.line([(0, top), (W, top)], fill=(200, 200, 200), width=1)
    return img, top, H


def screenshot(P, rng):
    """The bill's web page as a browser shows it, saved by the screenshot key
    (PNG) or sent on (JPEG)."""
    sheet = P['sheet']
    W, H = P['size']
    phone = H > W
    shot, top, bottom = browser_frame(rng, W, H, phone)
    chrome = shot.copy()
    d = ImageDraw.Draw(shot)
    bar = int(min(W, H) * rng.uniform(0.05, 0.07))
    k = P['module_px'] / sheet.module
    pw, ph = int(sheet.size[0] * k), int(sheet.size[1] * k)
    px = int((W - pw) * rng.uniform(0.3, 0.7)) if pw < W else 0
    # scrolled so the code is on the screen
    _, place = render(sheet, 1.0, codes=False)
    cy = code_centre(place, k)[1] if place else ph * 0.75
    py = int(min(top + bar + 20, (top + bottom) / 2 - cy + rng.uniform(-0.25, 0.25) * (bottom - top)))
    if P['how'] == 'subpixel':
        page, place = render(sheet, 3 * k, codes=False)
        page = subpixel_text(page)
        page = page.resize((pw, ph), Image.BILINEAR) if page.size != (pw, ph) else page
        arr = np.asarray(page).copy()
        paint_codes(arr, sheet, place, k, 0, 0, gain_px=0)
        page = Image.fromarray(arr)
    elif P['how'] == 'image':
        # the code drawn by the site at whole pixels, then scaled by the page's zoom
        zoom = rng.choice([2, 3])
        page, place = render(sheet, k, codes=False)
        arr = np.asarray(page).copy()
        for p in place:
            widths = p['widths']
            L = int(sum(widths) * zoom)
            strip = np.full((max(2, int(p['h'] * k)), L), 255, np.uint8)
            x = 0
            for i, w in enumerate(widths):
                if i % 2 == 0:
                    strip[:, int(round(x)):int(round(x + w * zoom))] = 0
                x += w * zoom
            target_w = sum(widths) * p['mod'] * k
            im = Image.fromarray(strip).resize((max(1, round(target_w)), strip.shape[0]), rng.choice(
                [Image.BILINEAR, Image.BICUBIC, Image.LANCZOS]))
            c = 1 - np.asarray(im, np.float32)[..., None] / 255
            xa, ya = int(round(p['x'] * k)), int(round(p['y'] * k))
            ink, paper = np.array(sheet.ink, np.float32), np.array(sheet.paper, np.float32)
            arr[ya:ya + c.shape[0], xa:xa + c.shape[1]] = np.clip(paper * (1 - c) + ink * c, 0, 255).astype(np.uint8)
        page = Image.fromarray(arr)
    else:  # drawn by the browser itself (an SVG or canvas), smoothed edges
        page, place = render(sheet, k, codes=False)
        arr = np.asarray(page).copy()
        paint_codes(arr, sheet, place, k, 0, 0, gain_px=0)
        page = Image.fromarray(arr)
    # a card with a soft shadow
    d.rectangle([px - 3, py - 3, px + pw + 3, py + ph + 3], fill=(215, 215, 215))
    shot.paste(page, (px, py))
    # the site's own bar, kept at the top as the page scrolls under it
    d.rectangle([0, top, W, top + bar], fill=sheet.issuer[2])
    d.text((W - 30, top + bar // 2), 'سامانه پرداخت قبوض', font=_font(sheet.bold, bar * 0.45), fill=(255, 255, 255),
           anchor='rm', direction='rtl', language='fa')
    shot.paste(chrome.crop((0, 0, W, top)), (0, 0))
    shot.paste(chrome.crop((0, bottom, W, H)), (0, bottom))
    if P['jpeg']:
        return shot, dict(format='JPEG', quality=P['jpeg'], subsampling=2)
    return shot, dict(format='PNG')


def noisy(P, rng):
    """A photo in dim light: the sensor's gain shows as strong noise."""
    sheet = P['sheet']
    W, H = P['size']
    modules = sum(itf_widths('0' * 26, sheet.wide))
    k = P['frac'] * W / (modules * sheet.module)
    page, place = render(sheet, k)
    centre = code_centre(place, k) if place else (page.size[0] / 2, page.size[1] * 0.8)
    M = page_to_frame(centre, (W * rng.uniform(0.42, 0.58), H * rng.uniform(0.45, 0.62)), P['tilt'], P['persp'], W, H)
    photo = shoot(page, M, W, H, rng, blur=rng.uniform(0.5, 1.0), noise=P['noise'], light=P['light'],
                  uniform=P['uniform'], cast=(rng.uniform(1.02, 1.12), 1.0, rng.uniform(0.75, 0.9)))
    if P['jpeg']:
        return photo, dict(format='JPEG', quality=P['jpeg'], subsampling=P['sub'])
    return photo, dict(format='PNG')


def bayer_demosaic(raw):
    """A colour sensor (RGGB) sees one colour a pixel; the phone fills in the
    other two from the neighbours (bilinear): the colour moire of fine patterns."""
    H, W, _ = raw.shape
    mosaic = np.zeros((H, W), np.float32)
    mosaic[0::2, 0::2] = raw[0::2, 0::2, 0]
    mosaic[0::2, 1::2] = raw[0::2, 1::2, 1]
    mosaic[1::2, 0::2] = raw[1::2, 0::2, 1]
    mosaic[1::2, 1::2] = raw[1::2, 1::2, 2]
    out = np.empty((H, W, 3), np.float32)
    masks = [np.zeros((H, W), np.float32) for _ in range(3)]
    masks[0][0::2, 0::2] = 1
    masks[1][0::2, 1::2] = 1
    masks[1][1::2, 0::2] = 1
    masks[2][1::2, 1::2] = 1
    kern = np.array([[1, 2, 1], [2, 4, 2], [1, 2, 1]], np.float32)

    def conv(a):
        p = np.pad(a, 1, mode='reflect')
        return sum(kern[j, i] * p[j:j + H, i:i + W] for j in range(3) for i in range(3))

    for c in range(3):
        out[..., c] = conv(mosaic * masks[c]) / np.maximum(conv(masks[c]), 1e-6)
    return out


def screen_light(screen, Mi, W, H, gap, dark, stripes, outside):
    """The light a phone's sensor takes from a screen (`screen`, its
    pixels' light) seen through `Mi` (the frame to the screen), W x H, four
    samples a sensor pixel: a pixel's light is nothing in the dark matrix
    (`gap` of it across and down); inside it each colour is brightest in
    its own third, spread by the panel's diffuser over the others
    (`stripes`: how much stays in its third); `outside` beyond the screen."""
    SH, SW = screen.shape[:2]
    raw = np.empty((H, W, 3), np.float32)
    for r0 in range(0, H, 128):
        rows = min(128, H - r0)
        acc = np.zeros((rows, W, 3), np.float32)
        for sy in (0.25, 0.75):
            for sx in (0.25, 0.75):
                yy, xx = np.mgrid[r0:r0 + rows, 0:W].astype(np.float64)
                xx += sx
                yy += sy
                den = Mi[2, 0] * xx + Mi[2, 1] * yy + Mi[2, 2]
                u = (Mi[0, 0] * xx + Mi[0, 1] * yy + Mi[0, 2]) / den
                v = (Mi[1, 0] * xx + Mi[1, 1] * yy + Mi[1, 2]) / den
                iu, iv = np.floor(u), np.floor(v)
                fu, fv = u - iu, v - iv
                inside = (iu >= 0) & (iu < SW) & (iv >= 0) & (iv < SH)
                c = screen[np.clip(iv, 0, SH - 1).astype(np.int32), np.clip(iu, 0, SW - 1).astype(np.int32)]
                lit = (fv >= gap) & (fu >= gap / 2) & (fu < 1 - gap / 2)
                third = np.clip(((fu - gap / 2) / (1 - gap) * 3).astype(np.int32), 0, 2)
                for ch in range(3):
                    own = (1 - stripes) + stripes * 3 * (third == ch)
                    acc[..., ch] += np.where(inside, c[..., ch] * lit * own / (1 - dark), outside)
        raw[r0:r0 + rows] = acc / 4
    return raw


def screen_photo(P, rng):
    """The bill open on a laptop, photographed by a phone held close: the
    screen's pixels (three stripes of colour, a dark matrix around them)
    resolved, the sensor's own grid beating with them, a slant, defocus,
    the room's light on the glass."""
    sheet = P['sheet']
    SW, SH = P['screen']
    W, H = P['frame']
    pitch, dark = P['pitch'], P['dark']
    # the screen: a document viewer, the page at the viewer's zoom
    k = P['screen_module'] / sheet.module
    page, place = render(sheet, k, codes=False)
    arr = np.asarray(page).copy()
    paint_codes(arr, sheet, place, k, 0, 0, gain_px=0)
    page = Image.fromarray(arr)
    scr = Image.new('RGB', (SW, SH), (82, 86, 89))
    ImageDraw.Draw(scr).rectangle([0, 0, SW, 40], fill=(50, 54, 57))
    centre_p = code_centre(place, k) if place else (page.size[0] / 2, page.size[1] * 0.8)
    ox = int((SW - page.size[0]) / 2)
    oy = int(SH * rng.uniform(0.45, 0.65) - centre_p[1])
    scr.paste(page, (ox, oy))
    screen = np.asarray(scr, np.float32) / 255
    screen = screen ** 2.2  # light, not the stored levels
    centre_s = (ox + centre_p[0], oy + centre_p[1])
    M = page_to_frame(centre_s, (W * rng.uniform(0.4, 0.6), H * rng.uniform(0.4, 0.6)), P['tilt'], P['persp'], W, H,
                      scale=pitch)
    Mi = np.linalg.inv(M)
    gap = 1 - math.sqrt(1 - dark)  # across and down: dark share of a pixel's area = dark
    raw = screen_light(screen, Mi, W, H, gap, dark, P['stripes'], 0.004)
    # the lens: a little defocus before the sensor samples
    img = Image.fromarray(np.clip(raw ** (1 / 2.2) * 255, 0, 255).astype(np.uint8))
    img = img.filter(ImageFilter.GaussianBlur(P['defocus']))
    lin = (np.asarray(img, np.float32) / 255) ** 2.2
    lin = bayer_demosaic(lin)
    # exposure, the room's reflection on the glass, the sensor's noise
    g = np.random.default_rng(rng.randint(0, 1 << 30))
    yy, xx = np.mgrid[0:H:8, 0:W:8].astype(np.float32)
    gx, gy = rng.uniform(0, W), rng.uniform(0, H)
    glare = P['glare'] * np.exp(-(((xx - gx) / (W * 0.35)) ** 2 + ((yy - gy) / (H * 0.3)) ** 2))
    glare = np.asarray(Image.fromarray(glare.astype(np.float32)).resize((W, H), Image.BILINEAR), np.float32)
    out = np.empty((H, W, 3), np.uint8)
    for r in range(0, H, 512):
        x = lin[r:r + 512] * P['exposure'] + glare[r:r + 512, :, None]
        x = np.clip(x, 0, 1) ** (1 / 2.2) * 255
        x += g.normal(0, P['noise'], x.shape[:2] + (1,)) + g.normal(0, P['noise'] * 0.5, x.shape)
        out[r:r + 512] = np.clip(x, 0, 255).astype(np.uint8)
    return Image.fromarray(out), dict(format='JPEG', quality=P['q'], subsampling=2)


KINDS = {'forwarded': forwarded, 'screenshot': screenshot, 'noisy': noisy, 'screen': screen_photo}


def make(job):
    name, kind, outdir, P = job
    t = time.time()
    rng = random.Random(P['seed'])
    img, how = KINDS[kind](P, rng)
    path = os.path.join(outdir, name)
    fmt = how.pop('format')
    img.save(path, fmt, **how)
    return name, img.size, os.path.getsize(path), time.time() - t


# ---------------------------------------------------------------- the plan
def plan(outdir, seed):
    rng = random.Random(seed)
    jobs = []

    def codes_for(variant):
        """The codes a picture's bill carries: valid codes, other codes, and the drawn list."""
        if variant == 'bill':
            c = bill_code(rng)
            return [c], [], [('itf', c, 'main')]
        if variant == 'bill+c128':
            c = bill_code(rng)
            t = rng.choice(['TRK', 'PST', 'REF']) + str(rng.randint(10 ** 7, 10 ** 9))
            return [c], [t], [('itf', c, 'main'), ('c128', t, 'top')]
        if variant == 'c128':
            t = rng.choice(['TRK', 'PST', 'REF']) + str(rng.randint(10 ** 7, 10 ** 9))
            return [], [t], [('c128', t, 'top')]
        if variant == 'misprint':
            c = misprinted_code(rng)
            return [], [c], [('itf', c, 'main')]
        return [], [], []

    def add(kind, variant, P, label):
        valid, other, drawn = codes_for(variant)
        for c in valid:
            assert is_bill_code(c)
        P['sheet'] = BillSpec(rng, drawn)
        P['seed'] = rng.randint(0, 1 << 30)
        tag = {'bill': '', 'bill+c128': '-c128', 'c128': '-c128only', 'misprint': '-misprint', 'none': '-nocode'}
        name = 'r-%s-%02d-%s%s.%s' % (kind, sum(j[1] == 'r-' + kind for j in jobs) + 1, label, tag[variant], 'png' if P.get('png') else 'jpg')
        jobs.append((name, 'r-' + kind, valid, other, P))

    variants = ['bill'] * 10 + ['bill+c128', 'none', 'c128', 'misprint']

    for v in variants:
        hops = []
        twice = rng.random() < 0.5
        Lf = rng.choice([720, 960, 1024, 1080, 1280, 1280, 1280])
        if twice:
            hops.append((max(Lf, 1280), rng.randint(60, 80), 2, 0))
        hops.append((Lf, rng.randint(35, 60), rng.choice([2, 2, 2, 0]), rng.choice([0, 0, 0.4, 0.6])))
        P = dict(long=Lf, module_px=rng.uniform(1.1, 1.6), portrait=rng.random() < 0.75,
                 camera_long=rng.choice([3264, 4000]), tilt=rng.uniform(-4, 4),
                 persp=(rng.uniform(-0.12, 0.12), rng.uniform(-0.15, 0.15)), hops=hops)
        label = '%s-m%.2f-q%d%s' % ('%dx%d' % ((Lf * 3 // 4, Lf) if P['portrait'] else (Lf, Lf * 3 // 4)),
                                    P['module_px'], hops[-1][1], '-twice' if twice else '')
        add('forwarded', v, P, label)

    sizes = [(1280, 720), (1366, 768), (1440, 900), (1536, 864), (1920, 1080), (1080, 2340), (1080, 2400),
             (1170, 2532)]
    for i, v in enumerate(variants):
        size = sizes[i % len(sizes)] if i < 8 else rng.choice(sizes)
        how = rng.choice(['svg', 'image', 'subpixel'])
        jq = rng.choice([0, 0, 0, rng.randint(70, 90)])
        P = dict(size=size, module_px=rng.uniform(1.2, 1.5), how=how, jpeg=jq, png=not jq)
        add('screenshot', v, P, '%dx%d-m%.2f-%s%s' % (size + (P['module_px'], how, '-q%d' % jq if jq else '')))

    for v in variants:
        size = rng.choice([(2048, 1536), (2048, 1536), (1600, 1200), (2048, 1152), (1536, 2048), (1920, 1440)])
        uniform = rng.random() < 0.5
        amp = rng.uniform(10, 18)
        jq = rng.choice([0, rng.randint(88, 96), rng.randint(88, 96)])
        P = dict(size=size, frac=rng.uniform(0.2, 0.4), tilt=rng.uniform(-3, 3),
                 persp=(rng.uniform(-0.08, 0.08), rng.uniform(-0.08, 0.08)),
                 noise=amp if uniform else amp / 2, uniform=uniform, light=rng.uniform(0.6, 0.9),
                 jpeg=jq, sub=rng.choice([2, 0]), png=not jq)
        add('noisy', v, P, '%dx%d-c%02d-%s%d%s' % (size + (round(P['frac'] * 100), 'u' if uniform else 'g', round(amp),
                                                            '-q%d' % jq if jq else '')))

    for v in variants:
        frame = rng.choice([(3264, 2448), (4000, 3000), (4032, 3024), (3840, 2160)])
        if rng.random() < 0.3:
            frame = frame[::-1]
        pitch = rng.uniform(3, 6)
        P = dict(screen=rng.choice([(1920, 1080), (1366, 768), (2560, 1600), (1920, 1200)]), frame=frame,
                 pitch=pitch, dark=rng.uniform(0.15, 0.30), screen_module=rng.uniform(0.8, 2.0),
                 tilt=rng.uniform(-4, 4), persp=(rng.uniform(-0.15, 0.15), rng.uniform(-0.12, 0.12)),
                 defocus=rng.uniform(0.4, 1.6), exposure=rng.uniform(0.9, 1.25), glare=rng.uniform(0.0, 0.12),
                 noise=rng.uniform(2, 5), q=rng.randint(85, 95), stripes=rng.uniform(0.15, 0.5))
        add('screen', v, P, '%.0fmp-p%.1f-d%02d-m%.1f' % (frame[0] * frame[1] / 1e6, pitch, round(P['dark'] * 100),
                                                           pitch * P['screen_module']))
    return [(n, kind, valid, other, P) for n, kind, valid, other, P in jobs]


def main():
    args = sys.argv[1:]
    if not args or args[0].startswith('-'):
        sys.exit(__doc__)
    outdir = args[0]
    opt = lambda flag, default: type(default)(args[args.index(flag) + 1]) if flag in args else default
    jobs_n, only, seed = opt('--jobs', 3), opt('--only', ''), opt('--seed', SEED)
    os.makedirs(outdir, exist_ok=True)
    jobs = plan(outdir, seed)
    with open(os.path.join(outdir, 'MANIFEST.tsv'), 'w') as f:
        for n, kind, valid, other, _ in jobs:
            f.write('%s\t%s\t%s\t%s\n' % (n, kind, ','.join(valid), ','.join(other)))
    todo = [(n, kind[2:], outdir, P) for n, kind, _, _, P in jobs if only in n]
    todo.sort(key=lambda j: j[1] != 'screen')  # the slowest first
    t0 = time.time()
    with Pool(jobs_n) as pool:
        for n, size, nbytes, dt in pool.imap_unordered(make, todo):
            print('%-64s %5dx%-5d %7.2f MB %5.1f s' % (n, size[0], size[1], nbytes / 2 ** 20, dt), flush=True)
    print('%d pictures, %.0f s' % (len(todo), time.time() - t0))


if __name__ == '__main__':
    main()
