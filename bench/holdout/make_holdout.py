#!/usr/bin/python3
"""Held-out bill photographs and scans for the bill-barcode reader.

Made independently of the project's own corpus generator. Run:
    /usr/bin/python3 make_holdout.py OUTDIR [--jobs 4] [--only SUBSTR]
Writes OUTDIR/MANIFEST.tsv: name, class, valid bill codes, other codes.
"""
import math, os, sys, random, io, time
import numpy as np
from PIL import Image, ImageDraw, ImageFont, ImageFilter
from multiprocessing import Pool

SEED = 570_4417
FONTDIR = '/usr/share/fonts/truetype/'
FONTS = {
    'reg': [FONTDIR + 'farsiweb/nazli.ttf', FONTDIR + 'noto/NotoNaskhArabic-Regular.ttf',
            FONTDIR + 'noto/NotoSansArabic-Regular.ttf', FONTDIR + 'farsiweb/homa.ttf'],
    'bold': [FONTDIR + 'farsiweb/nazlib.ttf', FONTDIR + 'farsiweb/titr.ttf',
             FONTDIR + 'noto/NotoSansArabic-Bold.ttf', FONTDIR + 'noto/NotoKufiArabic-Bold.ttf'],
}
WORDS = ('شرکت توزیع نیروی برق استان تهران آب و فاضلاب گاز قبض مصرف دوره مبلغ قابل پرداخت شناسه '
         'قبض پرداخت مشترک نام نشانی خیابان کوچه پلاک تاریخ قرائت قبلی فعلی کارکرد بهای انرژی '
         'عوارض مالیات بر ارزش افزوده بدهی مهلت شماره کنتور تعرفه خانگی تجاری ساعات اوج کم باری '
         'میانباری اشتراک پرونده رایانه کد پستی آبونمان جمع کل ریال هزینه خدمات تلفن ثابت مخابرات '
         'لطفا تا پایان مهلت پرداخت نمایید صورتحساب').split()
PDIG = '۰۱۲۳۴۵۶۷۸۹'


def pdigits(s):
    return ''.join(PDIG[int(c)] if c.isdigit() else c for c in s)


# ---------------------------------------------------------------- codes
def mod11(digits):
    s, w = 0, 2
    for c in reversed(digits):
        s += int(c) * w
        w = 2 if w == 7 else w + 1
    r = s % 11
    return 0 if r <= 1 else 11 - r


def bill_code(rng):
    """A valid 26-digit bill code: 13-digit bill id + zero-padded payment id."""
    n = rng.choice([8, 9, 10, 11, 11, 11])  # digits before the company/type part
    body = str(rng.randint(10 ** (n - 1), 10 ** n - 1)).zfill(11)
    company = str(rng.randint(0, 9))  # digit index 10: company code tail
    btype = str(rng.choice([1, 2, 3, 4, 5, 6, 8]))
    bid12 = (body + company)[-10:].zfill(10) + company + btype
    bid12 = bid12[-12:]
    bill = bid12 + str(mod11(bid12))
    amount = rng.choice([rng.randint(1, 99), rng.randint(100, 9999), rng.randint(10000, 99999)])
    head = str(amount) + str(rng.randint(0, 9)) + '%02d' % rng.randint(1, 12)
    pay = head + str(mod11(head))
    pay = pay + str(mod11(bill + pay))
    assert len(pay) <= 13
    return bill + pay.zfill(13)


def valid26(code):
    bill, pay = code[:13], code[13:]
    if mod11(bill[:12]) != int(bill[12]):
        return False
    pay = pay.lstrip('0')
    if len(pay) < 6:
        return False
    if len(pay) - 5 >= 1 and mod11(pay[:-2]) != int(pay[-2]):
        return False
    return mod11(bill + pay[:-1]) == int(pay[-1])


def wrong26(rng):
    c = bill_code(rng)
    i = rng.choice([12, 25, 24])
    d = str((int(c[i]) + rng.randint(1, 9)) % 10)
    c = c[:i] + d + c[i + 1:]
    if valid26(c):
        return wrong26(rng)
    return c


def itf_runs(digits, R):
    """Interleaved 2 of 5: list of (is_bar, width in modules), quiet zones excluded."""
    pat = ['nnwwn', 'wnnnw', 'nwnnw', 'wwnnn', 'nnwnw', 'wnwnn', 'nwwnn', 'nnnww', 'wnnwn', 'nwnwn']
    runs = [(1, 1), (0, 1), (1, 1), (0, 1)]
    for a, b in zip(digits[0::2], digits[1::2]):
        for x, y in zip(pat[int(a)], pat[int(b)]):
            runs.append((1, R if x == 'w' else 1))
            runs.append((0, R if y == 'w' else 1))
    runs += [(1, R), (0, 1), (1, 1)]
    return runs


C128 = ('212222 222122 222221 121223 121322 131222 122213 122312 132212 221213 221312 231212 112232 '
        '122132 122231 113222 123122 123221 223211 221132 221231 213212 223112 312131 311222 321122 '
        '321221 312212 322112 322211 212123 212321 232121 111323 131123 131321 112313 132113 132311 '
        '211313 231113 231311 112133 112331 132131 113123 113321 133121 313121 211331 231131 213113 '
        '213311 213131 311123 311321 331121 312113 312311 332111 314111 221411 431111 111224 111422 '
        '121124 121421 141122 141221 112214 112412 122114 122411 142112 142211 241211 221114 413111 '
        '241112 134111 111242 121142 121241 114212 124112 124211 411212 421112 421211 212141 214121 '
        '412121 111143 111341 131141 114113 114311 411113 411311 113141 114131 311141 411131 211412 '
        '211214 211232 2331112').split()


def c128_runs(text):
    vals = [104] + [ord(ch) - 32 for ch in text]  # code set B
    chk = (vals[0] + sum(v * (i + 1) for i, v in enumerate(vals[1:]))) % 103
    vals += [chk, 106]
    runs = []
    for v in vals:
        for k, w in enumerate(C128[v]):
            runs.append((1 if k % 2 == 0 else 0, int(w)))
    return runs


def runs_len(runs):
    return sum(w for _, w in runs)


def coverage(runs, m, gain, offset):
    """1-D ink coverage (0..1) of runs with module m px, bars widened by gain px, starting at offset (0..1)."""
    total = runs_len(runs) * m + gain + 2
    n = int(math.ceil(total + offset)) + 1
    sub = 16
    fine = np.zeros(n * sub, np.float32)
    x = offset + gain / 2
    for bar, w in runs:
        wpx = w * m
        if bar:
            a = int(round((x - gain / 2) * sub)); b = int(round((x + wpx + gain / 2) * sub))
            fine[max(a, 0):b] = 1
        x += wpx
    return fine.reshape(n, sub).mean(1)


# ---------------------------------------------------------------- page drawing
class Page:
    """Draws in page millimetres onto a window [ox, ox+w) x [oy, oy+h) at s px/mm."""

    def __init__(self, wmm, hmm, s, win, paper, rng):
        self.wmm, self.hmm, self.s = wmm, hmm, s
        self.ox, self.oy, self.pw, self.ph = win
        self.img = Image.new('RGB', (self.pw, self.ph), paper)
        self.d = ImageDraw.Draw(self.img)
        self.rng = rng
        self.fcache = {}
        self.keepout = []  # (x0,y0,x1,y1) mm boxes where nothing else is drawn (code + quiet zones)

    def px(self, x, y):
        return ((x * self.s) - self.ox, (y * self.s) - self.oy)

    def visible(self, x0, y0, x1, y1):
        a = self.px(x0, y0); b = self.px(x1, y1)
        return b[0] >= -2 and b[1] >= -2 and a[0] <= self.pw + 2 and a[1] <= self.ph + 2

    def blocked(self, x0, y0, x1, y1):
        for k in self.keepout:
            if x0 < k[2] and x1 > k[0] and y0 < k[3] and y1 > k[1]:
                return True
        return False

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, wmm=0.3):
        if not self.visible(x0, y0, x1, y1):
            return
        a = self.px(x0, y0); b = self.px(x1, y1)
        if fill is not None:
            self.d.rectangle([a[0], a[1], b[0], b[1]], fill=fill)
        if outline is not None:
            lw = max(1, int(round(wmm * self.s)))
            self.d.rectangle([a[0], a[1], b[0], b[1]], outline=outline, width=lw)

    def line(self, x0, y0, x1, y1, col, wmm):
        if not self.visible(min(x0, x1) - 1, min(y0, y1) - 1, max(x0, x1) + 1, max(y0, y1) + 1):
            return
        lw = max(1, int(round(wmm * self.s)))
        self.d.line([self.px(x0, y0), self.px(x1, y1)], fill=col, width=lw)

    def font(self, kind, hmm):
        size = max(6, int(round(hmm * self.s)))
        key = (kind, size)
        if key not in self.fcache:
            path = self.fontpath[kind]
            self.fcache[key] = ImageFont.truetype(path, size)
        return self.fcache[key]

    def text(self, xr, y, txt, hmm, col=(25, 25, 30), kind='reg', anchor='ra'):
        """Right-aligned (Persian) text with its right edge at xr, top at y."""
        f = self.font(kind, hmm)
        w = f.getlength(txt) / self.s
        if anchor == 'ra':
            x0 = xr - w
        elif anchor == 'ma':
            x0 = xr - w / 2
        else:
            x0 = xr
        if not self.visible(x0, y, x0 + w, y + hmm * 1.6):
            return
        if self.blocked(x0, y, x0 + w, y + hmm * 1.3):
            return
        self.d.text(self.px(x0, y), txt, font=f, fill=col, direction='rtl', language='fa')

    def words(self, n):
        return ' '.join(self.rng.choice(WORDS) for _ in range(n))


def draw_code(pg, runs, xmm, ymm, mod_mm, hmm, ink, gain_mm, rng):
    """Bars with exact coverage, quiet zones kept clear (recorded in keepout)."""
    s = pg.s
    m = mod_mm * s
    L = runs_len(runs) * mod_mm
    q = 10.5 * mod_mm
    pg.keepout.append((xmm - q, ymm - 0.6, xmm + L + q, ymm + hmm + 0.6))
    x0px = xmm * s - pg.ox
    y0px = int(round(ymm * s - pg.oy)); y1px = int(round((ymm + hmm) * s - pg.oy))
    ix = int(math.floor(x0px)); off = x0px - ix
    cov = coverage(runs, m, gain_mm * s, off)
    # clear the code box and quiet zones to paper first
    arr = np.asarray(pg.img).copy()
    paper = np.array(pg.paper, np.float32)
    inkc = np.array(ink, np.float32)
    qx0 = int(math.floor((xmm - q) * s - pg.ox)); qx1 = int(math.ceil((xmm + L + q) * s - pg.ox))
    ya, yb = max(y0px - 1, 0), min(y1px + 1, pg.ph)
    xa, xb = max(qx0, 0), min(qx1, pg.pw)
    if ya < yb and xa < xb:
        arr[ya:yb, xa:xb] = pg.paper
    xs = np.arange(len(cov)) + ix
    ok = (xs >= 0) & (xs < pg.pw)
    cv = cov[ok][None, :, None]
    ya, yb = max(y0px, 0), min(y1px, pg.ph)
    if ya < yb and ok.any():
        # slightly uneven ink along the bars (print)
        rows = yb - ya
        shade = 1 - 0.12 * rng.random() * np.abs(np.sin(np.linspace(0, rng.uniform(1, 4), rows)))[:, None, None]
        block = paper * (1 - cv) + (inkc * (1 - cv * 0) + (paper - inkc) * (1 - shade)) * cv
        arr[ya:yb, xs[ok][0]:xs[ok][-1] + 1] = np.clip(block, 0, 255).astype(np.uint8)
    pg.img = Image.fromarray(arr)
    pg.d = ImageDraw.Draw(pg.img)
    return L


def fake_qr(pg, x, y, size, rng, col):
    n = 29
    cell = size / n
    g = np.random.default_rng(rng.randint(0, 1 << 30)).random((n, n)) < 0.5
    for cx, cy in ((0, 0), (n - 7, 0), (0, n - 7)):
        g[cy:cy + 7, cx:cx + 7] = False
        g[cy, cx:cx + 7] = g[cy + 6, cx:cx + 7] = True
        g[cy:cy + 7, cx] = g[cy:cy + 7, cx + 6] = True
        g[cy + 2:cy + 5, cx + 2:cx + 5] = True
    g[6, 8:n - 8] = (np.arange(8, n - 8) % 2 == 0)
    g[8:n - 8, 6] = (np.arange(8, n - 8) % 2 == 0)
    for j in range(n):
        for i in range(n):
            if g[j, i]:
                pg.rect(x + i * cell, y + j * cell, x + (i + 1) * cell + 0.02, y + (j + 1) * cell + 0.02, fill=col)


def stripe_logo(pg, cx, cy, r, rng, col):
    # a circle made of horizontal stripes, with a bold mark
    k = rng.randint(5, 9)
    for i in range(k):
        y0 = cy - r + (2 * r) * i / k
        y1 = y0 + (2 * r) / k * rng.uniform(0.45, 0.7)
        yc = (y0 + y1) / 2
        half = math.sqrt(max(r * r - (yc - cy) ** 2, 0))
        pg.rect(cx - half, y0, cx + half, y1, fill=col)


def stamp(pg, cx, cy, r, rng, col):
    if not pg.visible(cx - r, cy - r, cx + r, cy + r):
        return
    # drawn on its own layer, then multiplied over the page (ink over print)
    S = pg.s
    size = int(2 * r * S) + 4
    lay = Image.new('L', (size, size), 0)
    d = ImageDraw.Draw(lay)
    c = size / 2
    w1 = max(1, int(0.6 * S)); w2 = max(1, int(0.3 * S))
    d.ellipse([c - r * S, c - r * S, c + r * S, c + r * S], outline=255, width=w1)
    d.ellipse([c - 0.72 * r * S, c - 0.72 * r * S, c + 0.72 * r * S, c + 0.72 * r * S], outline=255, width=w2)
    # hatching: parallel lines inside the inner ring
    ang = math.radians(rng.choice([0, 30, 45, 60, 90, 120, 135]))
    step = rng.uniform(0.6, 1.4) * S
    hl = Image.new('L', (size, size), 0)
    hd = ImageDraw.Draw(hl)
    dx, dy = math.cos(ang), math.sin(ang)
    nx, ny = -dy, dx
    k = -size
    while k < size:
        px, py = c + nx * k, c + ny * k
        hd.line([(px - dx * size, py - dy * size), (px + dx * size, py + dy * size)], fill=255,
                width=max(1, int(rng.uniform(0.15, 0.35) * S)))
        k += step
    mask = Image.new('L', (size, size), 0)
    ImageDraw.Draw(mask).ellipse([c - 0.62 * r * S, c - 0.62 * r * S, c + 0.62 * r * S, c + 0.62 * r * S], fill=255)
    lay.paste(hl, (0, 0), mask)
    # text around the ring
    try:
        f = ImageFont.truetype(pg.fontpath['bold'], max(6, int(0.16 * r * S)))
        for i, ch in enumerate('شرکت توزیع برق * امور مشترکین'):
            a = math.pi * 1.1 - i * 0.21
            tx, ty = c + 0.86 * r * S * math.cos(a), c - 0.86 * r * S * math.sin(a)
            d.text((tx, ty), ch, font=f, fill=255, anchor='mm')
    except Exception:
        pass
    lay = lay.rotate(rng.uniform(-40, 40), resample=Image.BILINEAR)
    strength = rng.uniform(0.55, 0.85)
    lay = lay.point(lambda v: int(v * strength))
    # mottled ink
    noise = Image.effect_noise((size, size), 60).filter(ImageFilter.GaussianBlur(max(1, S * 0.4)))
    lay = Image.fromarray((np.asarray(lay, np.float32) * np.clip(np.asarray(noise, np.float32) / 160, 0.3, 1.2)).clip(0, 255).astype(np.uint8))
    x0, y0 = pg.px(cx, cy)
    x0 = int(x0 - size / 2); y0 = int(y0 - size / 2)
    colimg = Image.new('RGB', (size, size), col)
    pg.img.paste(colimg, (x0, y0), lay)
    pg.d = ImageDraw.Draw(pg.img)


def layout(pg, desc, rng):
    """An Iranian utility bill. Returns the code positions drawn: list of (text, kind)."""
    W, H = pg.wmm, pg.hmm
    ink = desc['ink']
    thin = lambda: rng.uniform(0.2, 0.4)
    mx = rng.uniform(6, 11)
    y = mx
    # header: logo (right), title, QR (left)
    lr = rng.uniform(6, 9)
    logo_col = rng.choice([(20, 60, 140), (150, 20, 30), (20, 110, 60), ink])
    stripe_logo(pg, W - mx - lr, y + lr, lr, rng, logo_col)
    pg.text(W - mx - 2 * lr - 4, y + 1, rng.choice(['شرکت توزیع نیروی برق استان تهران', 'شرکت آب و فاضلاب استان', 'شرکت ملی گاز ایران - قبض گاز']), rng.uniform(4, 6), ink, 'bold')
    pg.text(W - mx - 2 * lr - 4, y + 8.5, 'صورتحساب ' + pg.words(3), rng.uniform(2.6, 3.4), ink)
    if desc.get('qr', True):
        qs = rng.uniform(14, 20)
        fake_qr(pg, mx, y, qs, rng, ink)
    y += max(2 * lr, 20) + 3
    # customer table: ruled, rows 5-12 mm
    cols = rng.randint(3, 5)
    rows = rng.randint(3, 7)
    tw = W - 2 * mx
    # keep room for the charges table and the payment strip below: nothing overlaps on a real bill
    budget = H - 58
    rows = max(2, min(rows, int((budget - y - 20) / 9)))
    border = rng.uniform(0.5, 0.8) if desc.get('thick', True) else thin()
    xs = [mx] + sorted(rng.uniform(mx + 10, mx + tw - 10) for _ in range(cols - 1)) + [mx + tw]
    rh = [rng.uniform(5, 12) for _ in range(rows)]
    ty0 = y
    if rng.random() < 0.6:  # shaded header row
        pg.rect(mx, y, mx + tw, y + rh[0], fill=tuple(int(c * 0.1 + 215) for c in logo_col))
    for r in range(rows):
        for c in range(cols):
            cw = xs[c + 1] - xs[c]
            n = max(1, int(cw / 9))
            kind = 'bold' if r == 0 else 'reg'
            t = pg.words(rng.randint(1, n))
            if r and rng.random() < 0.5:
                t = pdigits(str(rng.randint(10, 10 ** rng.randint(3, 8))))
            pg.text(xs[c + 1] - 1.2, y + rh[r] * 0.18, t, min(rh[r] * 0.5, 3.6), ink, kind)
        y += rh[r]
        pg.line(mx, y, mx + tw, y, ink, rng.uniform(0.2, 0.8) if rng.random() < 0.3 else thin())
    for x in xs[1:-1]:
        pg.line(x, ty0, x, y, ink, thin())
    pg.rect(mx, ty0, mx + tw, y, outline=ink, wmm=border)
    y += rng.uniform(3, 6)
    # consumption block on a 5 mm ledger grid
    gh = rng.choice([25, 30, 35, 40])
    if desc.get('ledger', True) and y + gh + 6 + 2 * 8 + 5 <= budget:
        gcol = rng.choice([(190, 200, 215), (200, 170, 170), (170, 170, 170), (150, 150, 150)])
        gw = rng.uniform(0.12, 0.3)
        gx0 = mx; gx1 = mx + tw * rng.uniform(0.55, 1.0)
        k = 0
        while gx0 + 5 * k <= gx1 + 0.01:
            pg.line(gx0 + 5 * k, y, gx0 + 5 * k, y + gh, gcol, gw); k += 1
        k = 0
        while 5 * k <= gh + 0.01:
            pg.line(gx0, y + 5 * k, gx1, y + 5 * k, gcol, gw); k += 1
        # bars of a consumption chart in the grid
        nb = rng.randint(4, 12)
        for i in range(nb):
            bh = rng.uniform(3, gh - 3)
            bx = gx0 + 5 * i + 1.5
            if bx + 2 < gx1:
                pg.rect(bx, y + gh - bh, bx + 2.5, y + gh, fill=tuple(min(255, int(c * 0.8)) for c in logo_col))
        if gx1 < mx + tw - 20:
            for j in range(int(gh / 6)):
                pg.text(mx + tw, y + j * 6 + 1, pg.words(rng.randint(2, 4)), 3, ink)
        y += gh + rng.uniform(3, 6)
    # second table (charges), denser rules
    rows2 = max(1, min(rng.randint(2, 6), int((budget - y - 5) / 8)))
    ty0 = y
    for r in range(rows2):
        h = rng.uniform(5, 8)
        pg.text(mx + tw - 2, y + h * 0.2, pg.words(rng.randint(2, 4)), min(h * 0.5, 3.4), ink, 'bold' if r == rows2 - 1 else 'reg')
        pg.text(mx + 2, y + h * 0.2, pdigits('{:,}'.format(rng.randint(1000, 9000000))), min(h * 0.5, 3.4), ink, anchor='la')
        y += h
        pg.line(mx, y, mx + tw, y, ink, thin())
    pg.line(mx + tw * 0.35, ty0, mx + tw * 0.35, y, ink, thin())
    pg.rect(mx, ty0, mx + tw, y, outline=ink, wmm=border)
    y += rng.uniform(3, 5)
    return y, mx, tw


def code_block(pg, desc, rng, y, mx, tw):
    """Payment strip: ids as text, the bill's code, maybe a second code, maybe a stamp."""
    ink = desc['ink']
    codes = desc['codes']  # list of (kind, text)
    mod = desc['mod_mm']; R = desc['ratio']; hmm = desc['bar_h']
    pg.text(mx + tw, y, 'مبلغ قابل پرداخت: ' + pdigits('{:,}'.format(rng.randint(10, 9000) * 1000)) + ' ریال', rng.uniform(3.6, 5), ink, 'bold')
    y += 7
    main = codes[0][1] if codes else None
    if main:
        pg.text(mx + tw, y, 'شناسه قبض: ' + pdigits(main[:13].lstrip('0')), 3.2, ink)
        pg.text(mx + tw * 0.5, y, 'شناسه پرداخت: ' + pdigits(main[13:].lstrip('0')), 3.2, ink)
    y += rng.uniform(4.5, 7)
    placed = []
    x = desc['code_x']
    for i, (kind, txt) in enumerate(codes):
        runs = itf_runs(txt, R) if kind == 'itf' else c128_runs(txt)
        L = runs_len(runs) * mod
        if i == 0:
            cx = mx + (tw - L) * x
            cy = y
        else:
            # beside (same row, other side) or under
            if desc.get('second_below') or mx + tw - (cx0 + L0) < L + 22 * mod and cx0 - mx < L + 22 * mod:
                cx = mx + (tw - L) * rng.uniform(0, 1)
                cy = y0 + hmm + rng.uniform(6, 10)
            elif mx + tw - (cx0 + L0) >= L + 22 * mod:
                cx = cx0 + L0 + 21 * mod + rng.uniform(0, max(0, mx + tw - (cx0 + L0) - L - 21 * mod))
                cy = y0 + rng.uniform(-3, 3)
            else:
                cx = mx + rng.uniform(0, max(0, cx0 - mx - L - 21 * mod))
                cy = y0 + rng.uniform(-3, 3)
        h = hmm if i == 0 else hmm * rng.uniform(0.6, 1.1)
        draw_code(pg, runs, cx, cy, mod, h, ink, desc['gain'] if i == 0 else 0.02, rng)
        if i == 0:
            cx0, L0, y0 = cx, L, cy
        placed.append((cx, cy, L, h))
        # digits under the code (human readable), sometimes
        if rng.random() < 0.5:
            pg.text(cx + L / 2, cy + h + 0.8, pdigits(txt) if kind == 'itf' else txt, 2.4, ink, anchor='ma')
    if not codes:
        # an empty box where the code would be, with text
        pg.rect(mx + tw * 0.2, y, mx + tw * 0.8, y + hmm, outline=ink, wmm=0.3)
        pg.text(mx + tw * 0.75, y + hmm * 0.3, pg.words(4), 3.2, ink)
        placed.append((mx + tw * 0.2, y, tw * 0.6, hmm))
    # text beside the code (outside quiet zones, thanks to keepout)
    yb = y + hmm
    for k in range(rng.randint(2, 5)):
        pg.text(mx + tw, y + k * 4.2, pg.words(rng.randint(1, 3)), 2.8, ink)
        pg.text(mx + rng.uniform(10, 25), y + k * 4.2, pg.words(rng.randint(1, 2)), 2.8, ink)
    y = max(p[1] + p[3] for p in placed) + 5
    for k in range(rng.randint(1, 3)):
        pg.text(mx + tw, y + k * 4.5, pg.words(rng.randint(5, 10)), 3, ink)
    # stamp: near the code (outside its quiet zone) or elsewhere
    scol = rng.choice([(40, 60, 170), (90, 40, 140), (50, 70, 120)])
    if desc.get('stamp'):
        r = rng.uniform(11, 16)
        cx, cy, L, h = placed[0]
        q = 10.5 * mod
        if desc.get('stamp_near'):
            side = rng.choice([-1, 1])
            sx = cx - q - r - rng.uniform(0.5, 3) if side < 0 else cx + L + q + r + rng.uniform(0.5, 3)
            sy = cy + h / 2 + rng.uniform(-4, 4)
        else:
            sx = rng.uniform(mx + r, mx + tw - r)
            sy = rng.uniform(40, max(45, cy - r - 2))
        stamp(pg, sx, sy, r, rng, scol)
    return placed


def page_spec(rng, kind):
    wmm, hmm = rng.choice([(148, 210), (210, 297), (210, 148), (180, 240)])
    if kind == 'scan':
        wmm, hmm = 210, 297
    ink = rng.choice([(20, 20, 25), (35, 30, 30), (15, 25, 50), (45, 45, 45)])
    paper = tuple(int(v) for v in np.clip(np.array([rng.uniform(236, 252)] * 3) + np.array([rng.uniform(-2, 4), rng.uniform(-2, 2), rng.uniform(-8, 0)]), 0, 255))
    return dict(wmm=wmm, hmm=hmm, ink=ink, paper=paper, mod_mm=rng.uniform(0.2, 0.33), ratio=rng.uniform(2.5, 3.0),
                bar_h=rng.uniform(9, 15), gain=rng.uniform(-0.02, 0.05), code_x=rng.uniform(0.15, 0.85),
                qr=rng.random() < 0.7, ledger=rng.random() < 0.6, thick=rng.random() < 0.7,
                stamp=rng.random() < 0.45, stamp_near=rng.random() < 0.5,
                fonts={'reg': rng.choice(FONTS['reg']), 'bold': rng.choice(FONTS['bold'])},
                prng=rng.randint(0, 1 << 30))


def render_page(desc, s, win):
    """Render the page window; returns (image, code boxes in page mm)."""
    rng = random.Random(desc['prng'])
    pg = Page(desc['wmm'], desc['hmm'], s, win, desc['paper'], rng)
    pg.paper = desc['paper']
    pg.fontpath = desc['fonts']
    y, mx, tw = layout(pg, desc, rng)
    # code strip needs room: if the page is short, put it at the bottom anyway
    y = min(y, desc['hmm'] - desc['bar_h'] - 30)
    placed = code_block(pg, desc, rng, y, mx, tw)
    return pg.img, placed


def code_geometry(desc):
    """Where the code lands on the page in mm, without rendering: replay the layout on a tiny canvas."""
    s = 0.5
    img, placed = render_page(desc, s, (0, 0, int(desc['wmm'] * s) + 1, int(desc['hmm'] * s) + 1))
    return placed


# ---------------------------------------------------------------- backgrounds
def background(kind, W, H, rng):
    g = np.random.default_rng(rng.randint(0, 1 << 30))
    w, h = max(64, W // 4), max(48, H // 4)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    if kind == 'wood':
        ang = rng.uniform(-0.3, 0.3)
        u = xx * math.sin(ang) + yy * math.cos(ang)
        warp = np.cumsum(g.normal(0, 1, (h, w)).astype(np.float32), 1) * 0.02 * h / 100
        per = rng.uniform(0.015, 0.04) * 100 / h * 4
        grain = 0.5 + 0.5 * np.sin((u + warp * 5) * per * 2 * math.pi / 4 + 3 * np.sin(xx / w * 6))
        fine = g.normal(0, 1, (h, w)).astype(np.float32)
        base = np.array([rng.uniform(120, 170), rng.uniform(75, 105), rng.uniform(40, 65)], np.float32)
        img = base * (0.75 + 0.25 * grain[..., None]) + 6 * fine[..., None]
    elif kind == 'stripes':
        ang = rng.uniform(0, math.pi)
        per = rng.uniform(6, 30) * max(W, H) / 4000
        u = xx * math.cos(ang) + yy * math.sin(ang)
        st = (np.sin(u * 2 * math.pi / per) > rng.uniform(-0.3, 0.5)).astype(np.float32)
        c1 = np.array([rng.uniform(150, 240) for _ in range(3)], np.float32)
        c2 = np.array([rng.uniform(20, 120) for _ in range(3)], np.float32)
        weave = (np.sin(xx * 2.1) * np.sin(yy * 2.1) * 6)[..., None]
        img = c1 * st[..., None] + c2 * (1 - st[..., None]) + weave
    elif kind == 'checked':
        per = rng.uniform(10, 35) * max(W, H) / 4000
        a = (np.floor(xx / per) % 2); b = (np.floor(yy / per) % 2)
        c = np.array(rng.choice([(200, 30, 40), (30, 60, 160), (30, 120, 60), (40, 40, 40)]), np.float32)
        wt = np.array([245, 242, 235], np.float32)
        mix = ((a + b) / 2)[..., None]
        img = wt * (1 - mix) + c * mix + (np.sin(xx * 2.5) * np.sin(yy * 2.5) * 5)[..., None]
    else:  # dark desk
        base = rng.uniform(25, 55)
        img = np.full((h, w, 3), base, np.float32) + np.array([0, 0, rng.uniform(0, 8)], np.float32)
        img += g.normal(0, 3, (h, w, 1)).astype(np.float32)
        img += (np.linspace(0, rng.uniform(-15, 15), w)[None, :, None]).astype(np.float32)
    im = Image.fromarray(np.clip(img, 0, 255).astype(np.uint8))
    return im.resize((W, H), Image.BILINEAR)


# ---------------------------------------------------------------- camera
def homography_place(s, angle_deg, code_c_mm, target_px, persp, W, H):
    """Page mm -> frame px: scale, rotate about the code centre, put it at target, then keystone."""
    a = math.radians(angle_deg)
    c, sn = math.cos(a), math.sin(a)
    T1 = np.array([[1, 0, -code_c_mm[0]], [0, 1, -code_c_mm[1]], [0, 0, 1]], float)
    S = np.array([[s * c, -s * sn, 0], [s * sn, s * c, 0], [0, 0, 1]], float)
    T2 = np.array([[1, 0, target_px[0]], [0, 1, target_px[1]], [0, 0, 1]], float)
    # keystone about the frame centre
    px_, py_ = persp
    C = np.array([[1, 0, -W / 2], [0, 1, -H / 2], [0, 0, 1]], float)
    P = np.array([[1, 0, 0], [0, 1, 0], [px_ / W, py_ / H, 1]], float)
    Ci = np.linalg.inv(C)
    return Ci @ P @ C @ T2 @ S @ T1


def apply_h(M, pts):
    p = np.c_[pts, np.ones(len(pts))] @ M.T
    return p[:, :2] / p[:, 2:3]


def place_page(frame, desc, M, W, H, shadow=True, s_render=None):
    """Render the visible window of the page and warp it into the frame through M (page mm -> frame px)."""
    Mi = np.linalg.inv(M)
    corners_f = np.array([[0, 0], [W, 0], [W, H], [0, H]], float)
    cm = apply_h(Mi, corners_f)
    x0 = max(0, cm[:, 0].min() - 2); x1 = min(desc['wmm'], cm[:, 0].max() + 2)
    y0 = max(0, cm[:, 1].min() - 2); y1 = min(desc['hmm'], cm[:, 1].max() + 2)
    # local scale of M near the page centre (px per mm)
    pc = np.array([[(x0 + x1) / 2, (y0 + y1) / 2], [(x0 + x1) / 2 + 1, (y0 + y1) / 2]])
    q = apply_h(M, pc)
    s = s_render or float(np.hypot(*(q[1] - q[0]))) * 1.0
    win = (int(x0 * s), int(y0 * s), max(1, int((x1 - x0) * s) + 2), max(1, int((y1 - y0) * s) + 2))
    img, placed = render_page(desc, s, win)
    # frame px -> window px
    Wn = np.array([[s, 0, -win[0]], [0, s, -win[1]], [0, 0, 1]], float)
    A = Wn @ Mi
    A = A / A[2, 2]
    coeffs = tuple(A.flatten()[:8])
    warped = img.transform((W, H), Image.PERSPECTIVE, coeffs, Image.BICUBIC)
    mask = Image.new('L', img.size, 255).transform((W, H), Image.PERSPECTIVE, coeffs, Image.BILINEAR)
    # the mask must end at the page's edge, not the window's
    pm = Image.new('L', (W, H), 0)
    pcorn = apply_h(M, np.array([[0, 0], [desc['wmm'], 0], [desc['wmm'], desc['hmm']], [0, desc['hmm']]], float))
    ImageDraw.Draw(pm).polygon([tuple(p) for p in pcorn], fill=255)
    mask = Image.fromarray(np.minimum(np.asarray(mask), np.asarray(pm)))
    if shadow:
        sm = pm.resize((max(1, W // 8), max(1, H // 8)), Image.BILINEAR).filter(ImageFilter.GaussianBlur(6))
        sm = sm.transform(sm.size, Image.AFFINE, (1, 0, -3, 0, 1, -4)).resize((W, H), Image.BILINEAR)
        dark = Image.new('RGB', (W, H), (0, 0, 0))
        frame = Image.composite(dark, frame, sm.point(lambda v: int(v * 0.45)))
    frame.paste(warped, (0, 0), mask)
    return frame, placed


def camera(frame, rng, fx, W, H, mod_px):
    g = np.random.default_rng(rng.randint(0, 1 << 30))
    # optics: defocus or motion blur, measured in modules
    if fx.get('defocus'):
        frame = frame.filter(ImageFilter.GaussianBlur(fx['defocus'] * mod_px))
    else:
        frame = frame.filter(ImageFilter.GaussianBlur(max(0.35, 0.25 * mod_px * rng.uniform(0.3, 1.0))))
    if fx.get('motion'):
        length = max(2, int(round(fx['motion'] * mod_px)))
        ang = rng.uniform(0, math.pi)
        k = np.zeros((5, 5), np.float32)
        for t in np.linspace(-2, 2, 9):
            k[int(round(2 + t * math.sin(ang))), int(round(2 + t * math.cos(ang)))] += 1
        k /= k.sum()
        reps = max(1, int(round(length / 4)))
        for _ in range(reps):
            frame = frame.filter(ImageFilter.Kernel((5, 5), k.flatten().tolist(), 1))
    # light field: uneven light, shadow, glare (low resolution, upscaled)
    lw, lh = 96, 72
    yy, xx = np.mgrid[0:lh, 0:lw].astype(np.float32)
    light = np.ones((lh, lw), np.float32)
    ux, uy = rng.uniform(-1, 1), rng.uniform(-1, 1)
    light *= 1 + fx['uneven'] * ((xx / lw - 0.5) * ux + (yy / lh - 0.5) * uy) * 2
    light *= 1 - 0.15 * fx['uneven'] * (((xx / lw - 0.5) ** 2 + (yy / lh - 0.5) ** 2) * 4)  # vignette
    if fx.get('shadow'):
        sh = Image.new('L', (lw, lh), 0)
        cx, cy = rng.uniform(0, lw), rng.uniform(0, lh)
        pts = [(cx + rng.uniform(-60, 60), cy + rng.uniform(-50, 50)) for _ in range(5)]
        ImageDraw.Draw(sh).polygon(pts, fill=255)
        sh = np.asarray(sh.filter(ImageFilter.GaussianBlur(rng.uniform(1.5, 5))), np.float32) / 255
        light *= 1 - fx['shadow'] * sh
    glare = np.zeros((lh, lw), np.float32)
    if fx.get('glare'):
        gx, gy = rng.uniform(0.25, 0.75) * lw, rng.uniform(0.25, 0.75) * lh
        sx, sy = rng.uniform(4, 14), rng.uniform(3, 10)
        glare = fx['glare'] * np.exp(-(((xx - gx) / sx) ** 2 + ((yy - gy) / sy) ** 2))
    L = Image.fromarray(np.clip(light * 128, 0, 255).astype(np.uint8)).resize((W, H), Image.BICUBIC)
    G = Image.fromarray(np.clip(glare, 0, 255).astype(np.uint8)).resize((W, H), Image.BICUBIC)
    arr = np.asarray(frame).copy()
    Ln, Gn = np.asarray(L), np.asarray(G)
    tint = np.array([1 + fx['wb'][0], 1, 1 + fx['wb'][1]], np.float32)
    step = 512
    for r0 in range(0, H, step):
        x = arr[r0:r0 + step].astype(np.float32)
        l = Ln[r0:r0 + step].astype(np.float32)[..., None] / 128
        gl = Gn[r0:r0 + step].astype(np.float32)[..., None]
        x = x * l * tint + gl
        # sensor noise: shot + read, some chroma
        sig = fx['noise'] * np.sqrt(np.maximum(x, 4) / 128)
        n = g.standard_normal(x.shape[:2] + (1,), dtype=np.float32) * sig
        n = n + g.standard_normal(x.shape, dtype=np.float32) * (fx['noise'] * 0.5)
        x = x + n
        arr[r0:r0 + step] = np.clip(x, 0, 255).astype(np.uint8)
    return Image.fromarray(arr)


# ---------------------------------------------------------------- one picture
MP = {'12mp': (4000, 3000), '24mp': (6000, 4000), '50mp': (8160, 6120), '108mp': (12000, 9000)}


def make_photo(job):
    name, cls, outdir, P = job
    rng = random.Random(P['seed'])
    W, H = MP[P['mp']]
    if P.get('portrait'):
        W, H = H, W
    frame = background(P['bg'], W, H, rng)
    pages = P['pages']
    placements = []
    for pi, desc in enumerate(pages):
        placed = code_geometry(desc)
        cx, cy, L, h = placed[0]
        Lpx = P['frac'] * max(W, H)
        s = Lpx / L
        angle = P['tilt'] + (90 if desc.get('turned') else 0)
        target = P['targets'][pi]
        target = (target[0] * W, target[1] * H)
        M = homography_place(s, angle, (cx + L / 2, cy + h / 2), target, P['persp'], W, H)
        frame, placed = place_page(frame, desc, M, W, H)
        placements.append((s, placed))
    s0 = placements[0][0]
    mod_px = pages[0]['mod_mm'] * s0
    frame = camera(frame, rng, P['fx'], W, H, mod_px)
    path = os.path.join(outdir, name)
    frame.save(path, 'JPEG', quality=P['q'], subsampling=P['sub'], progressive=P['prog'], optimize=False)
    return name, os.path.getsize(path)


def make_scan(job):
    name, cls, outdir, P = job
    rng = random.Random(P['seed'])
    desc = P['pages'][0]
    dpi = P['dpi']
    s = dpi / 25.4
    W, H = int(round(210 * s)), int(round(297 * s))
    ang = P['tilt']
    M = homography_place(s, ang, (105, 148.5), (W / 2 + rng.uniform(-20, 20), H / 2 + rng.uniform(-20, 20)), (0, 0), W, H)
    frame = Image.new('RGB', (W, H), (250, 250, 250))
    frame, placed = place_page(frame, desc, M, W, H, shadow=False, s_render=s)
    frame = frame.filter(ImageFilter.GaussianBlur(rng.uniform(0.4, 0.9)))
    arr = np.asarray(frame).astype(np.float32)
    g = np.random.default_rng(rng.randint(0, 1 << 30))
    arr += g.normal(0, P.get('noise', 1.5), arr.shape[:2] + (1,)).astype(np.float32)
    # scanner: a little brighter, levels stretched
    arr = (arr - 12) * 1.06
    frame = Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8))
    path = os.path.join(outdir, name)
    if P['fmt'] == 'grey':
        frame.convert('L').save(path, 'PNG', dpi=(dpi, dpi))
    elif P['fmt'] == '1bit':
        frame.convert('L').point(lambda v: 255 if v > P.get('thr', 140) else 0).convert('1').save(path, 'PNG', dpi=(dpi, dpi))
    else:
        frame.save(path, 'BMP', dpi=(dpi, dpi))
    return name, os.path.getsize(path)


def make(job):
    t = time.time()
    P = job[3]
    r = make_scan(job) if P['kind'] == 'scan' else make_photo(job)
    return r + (time.time() - t,)


# ---------------------------------------------------------------- the plan
def plan(outdir):
    rng = random.Random(SEED)
    jobs = []

    def photo(cls, mp=None, frac=None, pages=1, second=None, bg=None, nocode=False, stamp_near=False,
              fx=None, tilt=None, turned_second=False, prog=None, q=None, sub=None, ledger=None, table_heavy=False):
        mp = mp or rng.choice(['12mp', '12mp', '24mp', '24mp', '50mp'])
        frac = frac if frac is not None else rng.uniform(0.08, 0.20)
        bg = bg or rng.choice(['wood', 'stripes', 'checked', 'desk'])
        tilt = tilt if tilt is not None else rng.choice([-1, 1]) * rng.uniform(0, 5)
        specs, valid, other = [], [], []
        for pi in range(pages):
            sp = page_spec(rng, 'photo')
            if ledger is not None:
                sp['ledger'] = ledger
            if stamp_near:
                sp['stamp'] = True; sp['stamp_near'] = True
            if table_heavy:
                sp['thick'] = True
            codes = []
            if not nocode:
                c = bill_code(rng)
                assert valid26(c)
                codes.append(('itf', c)); valid.append(c)
            if second and pi == 0:
                if second == 'code128':
                    t = rng.choice(['TVS', 'REF', 'NO', 'SR']) + '-' + str(rng.randint(10000, 99999999))
                    codes.append(('c128', t))
                elif second == 'itf12':
                    t = str(rng.randint(10 ** 11, 10 ** 12 - 1))
                    codes.append(('itf', t))
                else:
                    t = wrong26(rng)
                    codes.append(('itf', t))
                other.append(t)
                sp['code_x'] = rng.choice([rng.uniform(0.0, 0.12), rng.uniform(0.88, 1.0)])
                sp['second_below'] = rng.random() < 0.3
            if pi == 1 and turned_second:
                sp['turned'] = True
            sp['codes'] = codes
            specs.append(sp)
        if pages == 2:
            frac = min(frac, 0.11)
            targets = [(0.28, rng.uniform(0.4, 0.6)), (0.74, rng.uniform(0.4, 0.6))]
        else:
            targets = [(rng.uniform(0.35, 0.65), rng.uniform(0.5, 0.7))]
        fxd = dict(uneven=rng.uniform(0.05, 0.35), noise=rng.uniform(1.5, 6), wb=(rng.uniform(-0.06, 0.06), rng.uniform(-0.08, 0.04)))
        if fx:
            fxd.update(fx)
        if rng.random() < 0.25 and 'shadow' not in fxd:
            fxd['shadow'] = rng.uniform(0.2, 0.45)
        persp = (rng.uniform(-0.08, 0.08), rng.uniform(-0.08, 0.08))
        q = q or rng.randint(70, 92)
        sub = sub if sub is not None else (2 if rng.random() < 0.8 else 0)
        prog = prog if prog is not None else rng.random() < 0.35
        P = dict(kind='photo', seed=rng.randint(0, 1 << 30), mp=mp, frac=frac, bg=bg, tilt=tilt, pages=specs,
                 targets=targets, fx=fxd, persp=persp, q=q, sub=sub, prog=prog, portrait=rng.random() < 0.3)
        name = '%s-%s-c%02d-t%.1f-%s-q%d-%s%s.jpg' % (cls, mp, round(frac * 100), abs(tilt), bg, q,
                                                      '420' if sub == 2 else '444', '-prog' if prog else '')
        jobs.append((name, cls, outdir, P, valid, other))

    def scan(cls, dpi, fmt, nocode=False):
        sp = page_spec(rng, 'scan')
        c = bill_code(rng)
        sp['codes'] = [] if nocode else [('itf', c)]
        P = dict(kind='scan', seed=rng.randint(0, 1 << 30), dpi=dpi, fmt=fmt, pages=[sp], tilt=rng.uniform(-1.2, 1.2),
                 noise=rng.uniform(0.8, 2.5), thr=rng.randint(120, 160))
        ext = 'bmp' if fmt == 'bmp' else 'png'
        name = '%s-%ddpi-%s-t%.1f.%s' % (cls, dpi, fmt, abs(P['tilt']), ext)
        jobs.append((name, cls, outdir, P, [] if nocode else [c], []))

    for _ in range(9): photo('h-photo')
    for _ in range(5): photo('h-table', table_heavy=True, ledger=False)
    for _ in range(4): photo('h-ledger', ledger=True)
    for _ in range(5): photo('h-stamp', stamp_near=True)
    for bg in ['wood', 'stripes', 'checked', 'desk', 'stripes']: photo('h-cloth', bg=bg)
    for _ in range(4): photo('h-code128', second='code128')
    for _ in range(4): photo('h-itf12', second='itf12')
    for _ in range(4): photo('h-wrongcheck', second='wrong')
    for _ in range(3): photo('h-two-bills', pages=2, mp=rng.choice(['24mp', '50mp']))
    for _ in range(3): photo('h-two-turned', pages=2, turned_second=True, mp=rng.choice(['24mp', '50mp']))
    for _ in range(2): photo('h-defocus', fx=dict(defocus=rng.uniform(0.35, 0.7)))
    for _ in range(2): photo('h-motion', fx=dict(motion=rng.uniform(0.8, 1.6)))
    for _ in range(2): photo('h-glare', fx=dict(glare=rng.uniform(90, 200)))
    for _ in range(2): photo('h-shadow', fx=dict(shadow=rng.uniform(0.4, 0.65), uneven=rng.uniform(0.3, 0.5)))
    photo('h-108mp', mp='108mp', q=85, prog=False, sub=2)
    photo('h-108mp', mp='108mp', q=80, prog=True, sub=2)
    for _ in range(3): photo('h-nocode', nocode=True)
    scan('h-scan300', 300, 'grey'); scan('h-scan300', 300, 'grey')
    scan('h-scan400', 400, 'grey'); scan('h-scan400', 400, 'grey')
    scan('h-scan1bit', 600, '1bit'); scan('h-scan1bit', 600, '1bit')
    scan('h-bmp', 300, 'bmp')
    # unique names
    seen = {}
    out = []
    for j in jobs:
        n = j[0]
        if n in seen:
            seen[n] += 1
            b, e = n.rsplit('.', 1)
            n = '%s-%d.%s' % (b, seen[j[0]], e)
        else:
            seen[n] = 0
        out.append((n,) + j[1:])
    return out


def main():
    outdir = sys.argv[1]
    jobsn = 4
    only = None
    if '--jobs' in sys.argv:
        jobsn = int(sys.argv[sys.argv.index('--jobs') + 1])
    if '--only' in sys.argv:
        only = sys.argv[sys.argv.index('--only') + 1]
    os.makedirs(outdir, exist_ok=True)
    jobs = plan(outdir)
    with open(os.path.join(outdir, 'MANIFEST.tsv'), 'w') as f:
        for n, cls, _, P, valid, other in jobs:
            f.write('%s\t%s\t%s\t%s\n' % (n, cls, ','.join(valid), ','.join(other)))
    todo = [j[:4] for j in jobs if not only or only in j[0]]
    # big ones first
    todo.sort(key=lambda j: -(MP.get(j[3].get('mp'), (3000, 3000))[0]))
    t0 = time.time()
    with Pool(jobsn) as pool:
        for n, size, dt in pool.imap_unordered(make, todo):
            print('%-60s %8.1f MB %6.1f s' % (n, size / 2 ** 20, dt), flush=True)
    print('total %.1f s' % (time.time() - t0))


if __name__ == '__main__':
    main()
