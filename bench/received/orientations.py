#!/usr/bin/python3
"""Reads every picture of one or more folders (each with a MANIFEST.tsv: the
repository's corpus, the held-out set, the received sets) stored in each of
the eight EXIF orientations, and tells whether the app answers the same in
each as upright.

    /usr/bin/python3 orientations.py SET... --probe BUILD/bench/tavesh_reader_probe
        [--reader BUILD/bench/tavesh-picture-reader] [--jobs 3] [--work DIR] [--out DIR]
        [--only SUBSTR]

Each picture is first made upright as it shows (a JPEG turned by its own
orientation tag), then stored turned as a camera stores a picture that
orientation tag n shows upright, losslessly: a JPEG by jpegtran (-flip,
-rotate, -transpose, -transverse with -perfect, its coding kept: progressive
or arithmetic as it was), written once with the EXIF tag that shows it
upright (`o6+tag`) and once without (`o6`), so that it shows as stored; a
PNG or BMP turned by Pillow (no tag). A JPEG whose size is not a whole
number of its MCUs is first cut to one losslessly at its right and bottom
edges (jpegtran -crop at 0,0), so that every turn is exact; its upright
copy is that cut picture. Every copy is read by the app's reading program as
the bill form runs it (tavesh_reader_probe --corpus-run, zbarimg hidden from
it). Prints, for each set, the pictures read in each orientation and those
whose answer differs from upright's; keeps `orientations.tsv` (a row a
picture: its answer in each) in --out.
"""
import argparse, concurrent.futures, io, os, re, shutil, struct, subprocess, sys, tempfile, time

from PIL import Image

# Tag n: how the stored pixels are turned from upright (jpegtran's words, and
# Pillow's); showing them upright undoes it.
STORE = {1: None, 2: ['-flip', 'horizontal'], 3: ['-rotate', '180'], 4: ['-flip', 'vertical'],
         5: ['-transpose'], 6: ['-rotate', '270'], 7: ['-transverse'], 8: ['-rotate', '90']}
SHOW = {1: None, 2: ['-flip', 'horizontal'], 3: ['-rotate', '180'], 4: ['-flip', 'vertical'],
        5: ['-transpose'], 6: ['-rotate', '90'], 7: ['-transverse'], 8: ['-rotate', '270']}
PIL_STORE = {1: None, 2: Image.Transpose.FLIP_LEFT_RIGHT, 3: Image.Transpose.ROTATE_180,
             4: Image.Transpose.FLIP_TOP_BOTTOM, 5: Image.Transpose.TRANSPOSE, 6: Image.Transpose.ROTATE_90,
             7: Image.Transpose.TRANSVERSE, 8: Image.Transpose.ROTATE_270}


def manifest(folder):
    out = []
    with open(os.path.join(folder, 'MANIFEST.tsv'), encoding='utf-8') as f:
        for line in f:
            fields = line.rstrip('\n').split('\t')
            if len(fields) in (3, 4):
                out.append(fields + [''] * (4 - len(fields)))
    return out


def jpeg_segments(data):
    """(marker, offset, length) of each segment before the first scan."""
    i, out = 2, []
    while i + 4 <= len(data) and data[i] == 0xFF:
        marker = data[i + 1]
        if marker == 0xFF:
            i += 1
            continue
        length = struct.unpack('>H', data[i + 2:i + 4])[0]
        out.append((marker, i, length))
        if marker == 0xDA:
            break
        i += 2 + length
    return out


def jpeg_facts(data):
    """The stored size, the MCU's size, whether progressive or arithmetic, and the EXIF orientation."""
    orientation, size, mcu, progressive, arithmetic = 1, None, (8, 8), False, False
    for marker, at, length in jpeg_segments(data):
        body = data[at + 4:at + 2 + length]
        if marker in (0xC0, 0xC1, 0xC2, 0xC9, 0xCA):
            progressive = marker in (0xC2, 0xCA)
            arithmetic = marker in (0xC9, 0xCA)
            h, w, n = struct.unpack('>HHB', body[1:6])
            hs = max(body[6 + 3 * c + 1] >> 4 for c in range(n))
            vs = max(body[6 + 3 * c + 1] & 15 for c in range(n))
            size, mcu = (w, h), (8 * hs, 8 * vs)
        elif marker == 0xE1 and body[:6] == b'Exif\0\0':
            tiff = body[6:]
            e = '>' if tiff[:2] == b'MM' else '<'
            ifd = struct.unpack(e + 'I', tiff[4:8])[0]
            count = struct.unpack(e + 'H', tiff[ifd:ifd + 2])[0]
            for k in range(count):
                entry = tiff[ifd + 2 + 12 * k:ifd + 14 + 12 * k]
                if struct.unpack(e + 'H', entry[:2])[0] == 0x0112:
                    orientation = struct.unpack(e + 'H', entry[8:10])[0]
    return size, mcu, progressive, arithmetic, orientation


def exif_orientation(n):
    """An APP1 segment whose EXIF holds only the orientation tag."""
    tiff = b'MM\x00\x2a\x00\x00\x00\x08' + b'\x00\x01' + b'\x01\x12\x00\x03\x00\x00\x00\x01'
    tiff += struct.pack('>H', n) + b'\x00\x00' + b'\x00\x00\x00\x00'
    body = b'Exif\0\0' + tiff
    return b'\xff\xe1' + struct.pack('>H', len(body) + 2) + body


def jpegtran(data, args, coding):
    p = subprocess.run(['jpegtran', '-copy', 'none'] + coding + args, input=data, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE)
    if p.returncode != 0:
        raise RuntimeError('jpegtran %s: %s' % (' '.join(args), p.stderr.decode()))
    return p.stdout


def jpeg_copies(data):
    """{label: bytes}: the upright picture stored in each orientation, with and without its tag."""
    size, mcu, progressive, arithmetic, tag = jpeg_facts(data)
    coding = (['-progressive'] if progressive else []) + (['-arithmetic'] if arithmetic else [])
    w, h = size[0] // mcu[0] * mcu[0], size[1] // mcu[1] * mcu[1]
    if (w, h) != size:
        data = jpegtran(data, ['-crop', '%dx%d+0+0' % (w, h)], coding)
    upright = jpegtran(data, (SHOW[tag] or []) + ['-perfect'], coding)
    out = {}
    for n in range(1, 9):
        stored = jpegtran(upright, (STORE[n] or []) + ['-perfect'], coding) if STORE[n] else upright
        out['o%d' % n] = stored
        if n > 1:
            out['o%d+tag' % n] = stored[:2] + exif_orientation(n) + stored[2:]
    return out


def picture_copies(path):
    """{label: bytes}: a PNG or BMP turned to each orientation (no tag)."""
    image = Image.open(path)
    image.load()
    kind = image.format
    out = {}
    for n in range(1, 9):
        turned = image.transpose(PIL_STORE[n]) if PIL_STORE[n] else image
        buffer = io.BytesIO()
        turned.save(buffer, kind)
        out['o%d' % n] = buffer.getvalue()
    with open(path, 'rb') as f:
        out['o1'] = f.read()  # the file itself upright
    return out


LABELS = ['o1'] + ['o%d%s' % (n, t) for n in range(2, 9) for t in ('', '+tag')]


def write_copies(job):
    """Writes the wanted copies of one picture into the work folder; their manifest rows."""
    folder, work, e, wanted = job
    path = os.path.join(folder, e[0])
    with open(path, 'rb') as f:
        head = f.read(3)
    copies = jpeg_copies(open(path, 'rb').read()) if head[:2] == b'\xff\xd8' else picture_copies(path)
    stem, ext = os.path.splitext(e[0])
    rows = []
    for label, data in copies.items():
        if label not in wanted:
            continue
        copy = '%s@%s%s' % (stem, label, ext)
        with open(os.path.join(work, copy), 'wb') as f:
            f.write(data)
        rows.append([copy, label] + e[2:])
    print('  %s: %d copies' % (e[0], len(copies)), file=sys.stderr, flush=True)
    return rows


def probe_rows(folder, probe, reader, jobs):
    cmd = [probe, '--corpus-run', folder, '--cores', str(jobs)]
    if reader:
        cmd += ['--reader', reader]
    # zbarimg hidden: the probe runs it where it finds it.
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen', PATH='/nonexistent')
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    out = p.stdout.decode('utf-8', 'replace')
    rows, header = {}, None
    for line in out.split('\n'):
        if not line.startswith('|'):
            if header and rows:
                break
            continue
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if cells[:2] == ['picture', 'class']:
            header = cells
        elif header and not set(cells[0]) <= set('-:'):
            r = dict(zip(header, cells))
            code = re.search(r'«(.*?)»', r['app'])
            rows[r['picture']] = (r['app'].split()[0] if r['app'] else '?', code.group(1) if code else '',
                                  r['cpu ms'], r['limit ms'])
    if not rows:
        sys.exit('%s gave no table (exit %d):\n%s' % (probe, p.returncode, p.stderr.decode('utf-8', 'replace')[-2000:]))
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('sets', nargs='+')
    ap.add_argument('--probe', required=True)
    ap.add_argument('--reader', default='')
    ap.add_argument('--jobs', type=int, default=3)
    ap.add_argument('--work', default='')
    ap.add_argument('--out', default='')
    ap.add_argument('--only', default='')
    ap.add_argument('--every', type=int, default=1, help='every Nth picture of each set')
    ap.add_argument('--labels', default='', help='only these copies, e.g. o1,o2,o6+tag')
    a = ap.parse_args()
    out = a.out or tempfile.mkdtemp(prefix='orientations-')
    os.makedirs(out, exist_ok=True)
    t0 = time.time()
    load0 = open('/proc/loadavg').read().split()[:3]
    table, results = [], []
    for folder in a.sets:
        folder = os.path.abspath(folder)
        name = os.path.basename(folder.rstrip('/'))
        work = tempfile.mkdtemp(prefix='turned-', dir=a.work or None)
        entries = [e for e in manifest(folder) if a.only in e[0]][::a.every]
        wanted = set(a.labels.split(',')) | {'o1'} if a.labels else set(LABELS)
        turned = []
        # Making the lossless copies of a large photo takes tens of seconds:
        # as many pictures at a time as readings.
        with concurrent.futures.ProcessPoolExecutor(max_workers=max(a.jobs, 1)) as pool:
            for rows in pool.map(write_copies, [(folder, work, e, wanted) for e in entries]):
                turned.extend(rows)
        with open(os.path.join(work, 'MANIFEST.tsv'), 'w', encoding='utf-8') as f:
            for t in turned:
                f.write('\t'.join(t) + '\n')
        print('%s: reading %d copies ...' % (name, len(turned)), file=sys.stderr, flush=True)
        rows = probe_rows(work, os.path.abspath(a.probe), os.path.abspath(a.reader) if a.reader else '', a.jobs)
        shutil.rmtree(work)
        read = {label: 0 for label in LABELS}
        have = {label: 0 for label in LABELS}
        differs = {label: [] for label in LABELS}
        holding = [e for e in entries if e[2]]
        for e in entries:
            stem, ext = os.path.splitext(e[0])
            answers = {}
            for label in LABELS:
                r = rows.get('%s@%s%s' % (stem, label, ext))
                if r is None:
                    continue
                answers[label] = r[0] + (' «%s»' % r[1] if r[1] and r[0] != 'read' else '')
                if e[2]:
                    have[label] += 1
                    read[label] += r[0] == 'read'
            for label, answer in answers.items():
                if answer != answers.get('o1'):
                    differs[label].append(e[0])
            results.append([name, e[0]] + [answers.get(l, '') for l in LABELS])
        table.append((name, len(entries), len(holding), {l: '%d/%d' % (read[l], have[l]) for l in LABELS}, differs,
                      any(rows.get('%s@%s%s' % (os.path.splitext(e[0])[0], l, os.path.splitext(e[0])[1]))
                          for e in entries for l in LABELS if '+tag' in l), wanted))
    with open(os.path.join(out, 'orientations.tsv'), 'w', encoding='utf-8') as f:
        f.write('\t'.join(['set', 'picture'] + LABELS) + '\n')
        for r in results:
            f.write('\t'.join(r) + '\n')
    load1 = open('/proc/loadavg').read().split()[:3]
    print('probe: %s; reader: %s; %d at a time; load average %s before, %s after; %.0f s\n'
          % (a.probe, a.reader or "the probe's own", a.jobs, ' '.join(load0), ' '.join(load1), time.time() - t0))
    print('Bill codes read / pictures holding one that have the copy, in each stored orientation (n: stored '
          'so, shown as stored; n+tag: with the EXIF tag that shows it upright: JPEGs only):\n')
    print('| set | pictures (with a bill code) | ' + ' | '.join(LABELS) + ' | answered otherwise than upright |')
    print('|---|---:|' + '---:|' * len(LABELS) + '---|')
    for name, count, holding, read, differs, tagged, wanted in table:
        cells = [read[l] if (tagged or '+tag' not in l) and l in wanted else '—' for l in LABELS]
        odd = sorted({p for l in LABELS for p in differs[l]})
        print('| %s | %d (%d) | %s | %s |' % (name, count, holding, ' | '.join(cells),
                                             ', '.join('%s (%s)' % (p, ' '.join(l for l in LABELS if p in differs[l]))
                                                       for p in odd) or 'none'))
    print('\nrows: %s' % os.path.join(out, 'orientations.tsv'))
    return 0


if __name__ == '__main__':
    sys.exit(main())
