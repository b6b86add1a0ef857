#!/usr/bin/python3
"""Reads every picture of a folder with a MANIFEST.tsv three ways: zbarimg and
ZXingReader on the full-size file (the anchors), and the app's reading
program as the bill form runs it (tavesh_reader_probe --corpus-run). Prints a
row a picture and a tally a kind, and keeps the raw outputs.

    /usr/bin/python3 run_anchors.py PICTURES --probe BUILD/bench/tavesh_reader_probe
        [--reader BUILD/bench/tavesh-picture-reader] [--jobs 3] [--out DIR]
        [--anchors DIR/anchors.tsv] [--before DIR/results.tsv]

--anchors takes the anchors' answers from an earlier run instead of running
them again; --before adds that run's app column beside this one's. Every
process sees all the machine's processors (nothing is pinned); processor
time is the child's own (all its threads), from wait4.
"""
import argparse, concurrent.futures, os, re, shutil, subprocess, sys, threading, time


def manifest(folder):
    out = []
    with open(os.path.join(folder, 'MANIFEST.tsv'), encoding='utf-8') as f:
        for line in f:
            fields = line.rstrip('\n').split('\t')
            if len(fields) in (3, 4):
                split = lambda s: [c for c in s.split(',') if c]
                out.append(dict(name=fields[0], kind=fields[1], codes=split(fields[2]),
                                others=split(fields[3] if len(fields) == 4 else '')))
    return out


def run_timed(cmd):
    """Runs cmd; its output, exit status and processor time (user + system, ms)."""
    p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    # A reader that hangs is killed, so that it does not hold a worker for ever.
    timer = threading.Timer(300, p.kill)
    timer.start()
    out = p.stdout.read()
    p.stdout.close()
    _, status, usage = os.wait4(p.pid, 0)
    timer.cancel()
    p.returncode = os.waitstatus_to_exitcode(status)
    return out.decode('utf-8', 'replace'), p.returncode, (usage.ru_utime + usage.ru_stime) * 1000


def judge(texts, e):
    """read: a bill code of the picture among the texts; other: only its other
    codes or pieces of its codes; none: nothing. Misread: a text that is none
    of the picture's codes nor a piece of one (wrong digits)."""
    mine = e['codes'] + e['others']
    misread = [t for t in texts if not any(t in c for c in mine)]
    if any(t in e['codes'] for t in texts):
        outcome = 'read'
    elif texts and not misread:
        outcome = 'other'
    elif texts:
        outcome = 'wrong'
    else:
        outcome = 'none'
    return outcome, misread


def failure(rc):
    return 'crashed' if rc < 0 else 'error'  # killed by a signal (an assertion's abort), or its own error


def zbarimg(path):
    out, rc, ms = run_timed(['zbarimg', '--quiet', '--raw', path])
    if rc not in (0, 4):  # 4: no symbol found
        return failure(rc), ms
    return [t for t in out.split('\n') if t.strip()], ms


def zxing(path):
    out, rc, ms = run_timed(['ZXingReader', path])
    if rc != 0 or out.startswith('Failed to read image'):
        return failure(rc), ms
    # each symbol: Text:       "..." (the text as is, in quotes)
    return [m.group(1) for m in re.finditer(r'^Text:\s*"(.*)"$', out, re.M)], ms


ANCHORS = {'zbarimg': zbarimg, 'ZXingReader': zxing}


def anchor_rows(folder, entries, jobs):
    def one(e):
        path = os.path.join(folder, e['name'])
        row = {'name': e['name']}
        for name, fn in ANCHORS.items():
            if not shutil.which(name):
                row[name], row[name + ' texts'], row[name + ' ms'] = 'absent', '', '0'
                continue
            texts, ms = fn(path)
            if isinstance(texts, str):
                row[name], row[name + ' texts'] = texts, ''
            else:
                outcome, misread = judge(texts, e)
                row[name] = outcome + (' +misread' if misread and outcome == 'read' else '')
                row[name + ' texts'] = ' '.join(texts)
            row[name + ' ms'] = '%.0f' % ms
        print('  %s: zbarimg %s, ZXingReader %s' % (e['name'], row['zbarimg'], row['ZXingReader']), file=sys.stderr,
              flush=True)
        return row

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return {r['name']: r for r in pool.map(one, entries)}


def app_rows(folder, probe, reader, jobs, raw_path):
    """The probe's per-picture table: the app's outcome, processor ms and limit."""
    cmd = [probe, '--corpus-run', folder, '--cores', str(jobs)]
    if reader:
        cmd += ['--reader', reader]
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    out = p.stdout.decode('utf-8', 'replace')
    with open(raw_path, 'w', encoding='utf-8') as f:
        f.write(out)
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
            app = r['app']
            word = app.split()[0] if app else '?'
            code = re.search(r'«(.*?)»', app)
            rows[r['picture']] = {'app': word + (' +misread' if '(misread)' in app else ''),
                                  'app texts': code.group(1) if code else '', 'app ms': r['cpu ms'],
                                  'limit ms': r['limit ms']}
    if not rows:
        sys.exit('%s gave no table (exit %d):\n%s' % (probe, p.returncode, p.stderr.decode('utf-8', 'replace')[-2000:]))
    return rows


def read_tsv(path):
    with open(path, encoding='utf-8') as f:
        lines = f.read().rstrip('\n').split('\n')
    head = lines[0].split('\t')
    return {r['name']: r for r in (dict(zip(head, l.split('\t'))) for l in lines[1:])}


def write_tsv(path, rows, cols):
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\t'.join(cols) + '\n')
        for r in rows:
            f.write('\t'.join(str(r.get(c, '')) for c in cols) + '\n')


def expected(e):
    if e['codes']:
        return e['codes'][0]
    if e['others']:
        o = e['others'][0]
        return '— (%s)' % ('26 digits, a check digit off: ' + o if len(o) == 26 and o.isdigit() else 'only ' + o)
    return '— (no code)'


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('pictures')
    ap.add_argument('--probe', required=True)
    ap.add_argument('--reader', default='')
    ap.add_argument('--jobs', type=int, default=3)
    ap.add_argument('--out', default='')
    ap.add_argument('--anchors', default='')
    ap.add_argument('--before', default='')
    a = ap.parse_args()
    folder = os.path.abspath(a.pictures)
    out = a.out or os.path.join(folder, 'anchors-run')
    os.makedirs(out, exist_ok=True)
    entries = manifest(folder)
    t0 = time.time()
    load0 = open('/proc/loadavg').read().split()[:3]
    if a.anchors:
        anchors = read_tsv(a.anchors)
    else:
        print('anchors ...', file=sys.stderr)
        anchors = anchor_rows(folder, entries, a.jobs)
        write_tsv(os.path.join(out, 'anchors.tsv'), [anchors[e['name']] for e in entries],
                  ['name'] + [n + s for n in ANCHORS for s in ('', ' texts', ' ms')])
    print('the app ...', file=sys.stderr)
    app = app_rows(folder, os.path.abspath(a.probe), os.path.abspath(a.reader) if a.reader else '', a.jobs,
                   os.path.join(out, 'probe.md'))
    before = read_tsv(a.before) if a.before else {}
    rows = []
    for e in entries:
        r = dict(name=e['name'], kind=e['kind'], expected=expected(e))
        r.update(anchors.get(e['name'], {}))
        r.update(app.get(e['name'], {'app': 'missing'}))
        if before:
            r['app before'] = before.get(e['name'], {}).get('app', 'missing')
        rows.append(r)
    write_tsv(os.path.join(out, 'results.tsv'), rows,
              ['name', 'kind', 'expected', 'zbarimg', 'zbarimg texts', 'zbarimg ms', 'ZXingReader',
               'ZXingReader texts', 'ZXingReader ms', 'app', 'app texts', 'app ms', 'limit ms']
              + (['app before'] if before else []))

    load1 = open('/proc/loadavg').read().split()[:3]
    print('pictures: %s (%d); probe: %s; reader: %s' % (folder, len(entries), a.probe, a.reader or "the probe's own"))
    print('%d processes at a time, all processors visible (%d); load average %s before, %s after; %.0f s\n'
          % (a.jobs, os.cpu_count(), ' '.join(load0), ' '.join(load1), time.time() - t0))
    cell = lambda outcome, texts: outcome + (' «%s»' % texts[:40] if texts and outcome.split()[0] in
                                              ('wrong', 'other', 'piece') or '+misread' in outcome else '')
    print('| picture | kind | expected code | zbarimg | ZXingReader | app%s | app cpu ms | limit ms |'
          % (' (before → now)' if before else ''))
    print('|---|---|---|---|---|---|---:|---:|')
    for r in rows:
        appc = cell(r['app'], r.get('app texts', ''))
        if before:
            appc = r['app before'] + ' → ' + appc
        print('| %s | %s | %s | %s | %s | %s | %s | %s |' % (
            r['name'], r['kind'], r['expected'], cell(r['zbarimg'], r['zbarimg texts']),
            cell(r['ZXingReader'], r['ZXingReader texts']), appc, r.get('app ms', ''), r.get('limit ms', '')))

    print('\nread: the picture\'s bill code found. Pictures without one: right when nothing is given to the form '
          '(none, or its other code). wrong: digits that are none of the picture\'s codes (a misread); for the '
          'app also 26 digits the form would take that are not the picture\'s bill code.\n')
    print('| kind%s | pictures (with a bill code) | zbarimg reads | ZXingReader reads | app reads | '
          'app right without a bill code | wrong: zbarimg / ZXingReader / app | app cpu, most of its limit |'
          % (' (app: before → now)' if before else ''))
    print('|---|---:|---:|---:|---|---|---|---|')
    kinds = list(dict.fromkeys(r['kind'] for r in rows)) + ['**all**']
    for k in kinds:
        rs = [r for r in rows if k == '**all**' or r['kind'] == k]
        ents = {e['name']: e for e in entries}
        holds = [r for r in rs if ents[r['name']]['codes']]
        reads = lambda col: sum(r.get(col, '').split(' ')[0] == 'read' for r in holds)
        wrong = lambda col: sum(r.get(col, '').split(' ')[0] == 'wrong' or '+misread' in r.get(col, '') for r in rs)
        nocode = [r for r in rs if not ents[r['name']]['codes']]
        apps, wrong_app = '%d' % reads('app'), '%d' % wrong('app')
        right_app = '%d' % sum(r['app'] in ('none', 'other', 'piece') for r in nocode)
        if before:
            apps = '%d → %s' % (reads('app before'), apps)
            wrong_app = '%d → %s' % (wrong('app before'), wrong_app)
            right_app = '%d → %s' % (sum(r['app before'] in ('none', 'other', 'piece') for r in nocode), right_app)
        worst = max(((float(r['app ms']) / float(r['limit ms']), r) for r in rs
                     if r.get('limit ms', '0') not in ('', '0') and r.get('app ms', '') not in ('', '0')),
                    key=lambda w: w[0], default=(0, {'app ms': '—', 'limit ms': '—'}))
        print('| %s | %d (%d) | %d | %d | %s | %s of %d | %d / %d / %s | %s of %s ms (%.0f %%) |' % (
            k, len(rs), len(holds), reads('zbarimg'), reads('ZXingReader'), apps, right_app, len(nocode),
            wrong('zbarimg'), wrong('ZXingReader'), wrong_app, worst[1]['app ms'], worst[1]['limit ms'],
            100 * worst[0]))
    print('\nraw outputs: %s (anchors.tsv, probe.md, results.tsv)' % out)
    return 0


if __name__ == '__main__':
    sys.exit(main())
