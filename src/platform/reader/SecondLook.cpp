#include "platform/reader/SecondLook.h"

#include <cstdio>  // before jpeglib.h, which uses FILE and size_t
#include <jpeglib.h>

#include <QBuffer>
#include <QIODevice>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <memory>

#include "platform/core/FileSpanDevice.h"

namespace second_look {

namespace {

// The scanned picture is judged in tiles of this many pixels a side.
constexpr int kTile = 16;
// A tile is bar-like when the mean contrast across its bars is at least
// this many grey levels, and this many times the contrast along them.
// Print has strokes both ways, paper fibres and a sensor's noise too; a
// code's bars, even blurred to under a pixel a module by the scaling,
// keep their contrast across and none along.
constexpr double kMinContrast = 2.5;
constexpr double kAnisotropy = 1.8;
// A place of fewer tiles is no code: a stroke of print.
constexpr int kMinTiles = 3;
// The most places decoded.
constexpr int kMaxBands = 16;
// The pixels a piece is averaged over along its bars before it is scanned.
constexpr int kAlong = 4;

// A place's extent, in tiles, grown as tiles join it.
struct Blob {
    int left = 0, top = 0, right = 0, bottom = 0;
    int tiles = 0;
    double score = 0;
};

// Groups the tiles marked in `marked` (a grid of `gw` x `gh`) that lie
// within `alongGap` tiles of each other along the code and `acrossGap`
// across it: a code's wide bars leave gaps in its texture.
QList<Blob> blobs(const QList<double>& marked, int gw, int gh, bool upright) {
    QList<int> owner(marked.size(), -1);
    QList<Blob> out;
    const int gapX = upright ? 2 : 1, gapY = upright ? 1 : 2;
    QList<int> stack;
    for (int start = 0; start < marked.size(); ++start) {
        if (marked[start] <= 0 || owner[start] >= 0) continue;
        Blob blob;
        blob.left = blob.right = start % gw;
        blob.top = blob.bottom = start / gw;
        const int id = int(out.size());
        owner[start] = id;
        stack = {start};
        while (!stack.isEmpty()) {
            const int at = stack.takeLast();
            const int x = at % gw, y = at / gw;
            ++blob.tiles;
            blob.score += marked[at];
            blob.left = std::min(blob.left, x);
            blob.right = std::max(blob.right, x);
            blob.top = std::min(blob.top, y);
            blob.bottom = std::max(blob.bottom, y);
            for (int ny = std::max(0, y - gapY); ny <= std::min(gh - 1, y + gapY); ++ny)
                for (int nx = std::max(0, x - gapX); nx <= std::min(gw - 1, x + gapX); ++nx) {
                    const int n = ny * gw + nx;
                    if (marked[n] > 0 && owner[n] < 0) {
                        owner[n] = id;
                        stack.append(n);
                    }
                }
        }
        out.append(blob);
    }
    return out;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOut(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}

// libjpeg's input from a device (the walked spans of the file), a buffer at
// a time; past its end an end-of-image marker, as libjpeg's own file source
// does for a truncated file.
struct DeviceSource {
    jpeg_source_mgr manager;
    QIODevice* device;
    JOCTET buffer[64 * 1024];
};

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr cinfo) {
    auto* source = reinterpret_cast<DeviceSource*>(cinfo->src);
    qint64 got = source->device->read(reinterpret_cast<char*>(source->buffer), sizeof source->buffer);
    if (got <= 0) {
        source->buffer[0] = 0xff;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = size_t(got);
    return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count) {
    auto* source = reinterpret_cast<DeviceSource*>(cinfo->src);
    if (count <= 0) return;
    while (size_t(count) > source->manager.bytes_in_buffer) {
        count -= long(source->manager.bytes_in_buffer);
        fillInput(cinfo);
    }
    source->manager.next_input_byte += count;
    source->manager.bytes_in_buffer -= size_t(count);
}

// The rows `from` to `to` (inclusive) of the union of rectangles' rows.
struct RowRun {
    int from = 0, to = 0;
};

QList<RowRun> rowRuns(const QList<QRect>& rects) {
    QList<RowRun> runs;
    for (const QRect& r : rects) runs.append({r.top(), r.bottom()});
    std::sort(runs.begin(), runs.end(), [](const RowRun& a, const RowRun& b) { return a.from < b.from; });
    QList<RowRun> merged;
    for (const RowRun& r : runs) {
        if (!merged.isEmpty() && r.from <= merged.last().to + 1)
            merged.last().to = std::max(merged.last().to, r.to);
        else
            merged.append(r);
    }
    return merged;
}

// Decodes `stored` rectangles (of the stored picture) into `pieces`, one
// pass; false when libjpeg fails. Every object it touches lives in the
// caller, so nothing is left to destroy when libjpeg jumps out.
bool decodeStored(jpeg_decompress_struct* cinfo, JpegErrors* errors, const QList<QRect>* stored,
                  QList<QImage>* pieces, QList<JSAMPLE>* row) {
    if (setjmp(errors->jump) != 0) return false;
    jpeg_read_header(cinfo, TRUE);
    // Grey is all zbar reads: libjpeg then skips the colour's IDCT and
    // upsampling altogether.
    const J_COLOR_SPACE space = cinfo->jpeg_color_space;
    if (space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB) return false;
    cinfo->out_color_space = JCS_GRAYSCALE;
    cinfo->scale_num = cinfo->scale_denom = 1;
    jpeg_start_decompress(cinfo);
    int left = INT_MAX, right = 0;
    for (const QRect& r : *stored) {
        left = std::min(left, r.left());
        right = std::max(right, r.right() + 1);
    }
    JDIMENSION x = JDIMENSION(left), width = JDIMENSION(right - left);
    jpeg_crop_scanline(cinfo, &x, &width);
    row->resize(qsizetype(cinfo->output_width));
    for (const RowRun& run : rowRuns(*stored)) {
        if (int(cinfo->output_scanline) < run.from)
            jpeg_skip_scanlines(cinfo, JDIMENSION(run.from) - cinfo->output_scanline);
        while (int(cinfo->output_scanline) <= run.to && cinfo->output_scanline < cinfo->output_height) {
            JSAMPROW line = row->data();
            const int y = int(cinfo->output_scanline);
            if (jpeg_read_scanlines(cinfo, &line, 1) != 1) return false;
            for (qsizetype i = 0; i < stored->size(); ++i) {
                const QRect& r = stored->at(i);
                if (y < r.top() || y > r.bottom()) continue;
                std::memcpy((*pieces)[i].scanLine(y - r.top()), line + (r.left() - int(x)), size_t(r.width()));
            }
        }
    }
    return true;
}

// `rect` of `picture` in 8-bit grey, a row at a time: no copy of the
// rectangle at the picture's own depth (the decode budget counts the
// pieces in grey).
QImage greyPiece(const QImage& picture, const QRect& rect) {
    if (picture.format() == QImage::Format_Grayscale8) return picture.copy(rect);
    QImage out(rect.size(), QImage::Format_Grayscale8);
    if (out.isNull()) return out;
    for (int y = 0; y < rect.height(); ++y) {
        const QImage row =
            picture.copy(QRect(rect.x(), rect.y() + y, rect.width(), 1)).convertToFormat(QImage::Format_Grayscale8);
        std::memcpy(out.scanLine(y), row.constScanLine(0), size_t(rect.width()));
    }
    return out;
}

// `piece` (8-bit grey) with every pixel the mean of kAlong pixels along
// the bars (down the piece where they stand upright, across it where they
// lie): a phone's noise inside bars of two or three pixels a module breaks
// zbar at full size, or worse makes it read a pair of digits that is not
// there; the bars themselves do not change along their length. Over four
// pixels a code tilted by 5 degrees moves a third of a pixel.
QImage alongBars(const QImage& piece, bool upright) {
    const QImage in = upright ? piece : piece.transformed(QTransform().rotate(90));
    const int w = in.width(), h = in.height();
    QImage out(in.size(), QImage::Format_Grayscale8);
    if (out.isNull() || h == 0) return piece;
    QList<int> sum(w, 0);
    // Rows y - kAlong / 2 to y + kAlong / 2 - 1, within the piece.
    for (int y = 0; y < h + kAlong / 2; ++y) {
        if (y < h) {
            const uchar* add = in.constScanLine(y);
            for (int x = 0; x < w; ++x) sum[x] += add[x];
        }
        if (y - kAlong >= 0) {
            const uchar* drop = in.constScanLine(y - kAlong);
            for (int x = 0; x < w; ++x) sum[x] -= drop[x];
        }
        const int row = y - kAlong / 2;
        if (row < 0) continue;
        const int count = std::min(y, h - 1) - std::max(0, y - kAlong + 1) + 1;
        uchar* line = out.scanLine(row);
        for (int x = 0; x < w; ++x) line[x] = uchar((sum[x] + count / 2) / count);
    }
    return upright ? out : out.transformed(QTransform().rotate(270));
}

}  // namespace

QList<Band> findBands(const QImage& scanned) {
    QList<Band> out;
    if (scanned.isNull()) return out;
    const QImage grey = scanned.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width(), h = grey.height();
    const int gw = (w + kTile - 1) / kTile, gh = (h + kTile - 1) / kTile;
    // Each tile's contrast across columns and across rows.
    QList<quint32> across(qsizetype(gw) * gh, 0), along(qsizetype(gw) * gh, 0);
    for (int y = 0; y + 1 < h; ++y) {
        const uchar* line = grey.constScanLine(y);
        const uchar* next = grey.constScanLine(y + 1);
        quint32* ax = across.data() + qsizetype(y / kTile) * gw;
        quint32* ay = along.data() + qsizetype(y / kTile) * gw;
        for (int x = 0; x + 1 < w; ++x) {
            ax[x / kTile] += quint32(std::abs(int(line[x + 1]) - int(line[x])));
            ay[x / kTile] += quint32(std::abs(int(next[x]) - int(line[x])));
        }
    }
    for (const bool upright : {true, false}) {
        QList<double> marked(across.size(), 0);
        for (int ty = 0; ty < gh; ++ty)
            for (int tx = 0; tx < gw; ++tx) {
                const qsizetype i = qsizetype(ty) * gw + tx;
                const double n = double(std::min(kTile, w - tx * kTile) * std::min(kTile, h - ty * kTile));
                const double cross = (upright ? across[i] : along[i]) / n;
                const double with = (upright ? along[i] : across[i]) / n;
                if (cross >= kMinContrast && cross >= kAnisotropy * with) marked[i] = cross - with;
            }
        for (const Blob& b : blobs(marked, gw, gh, upright)) {
            if (b.tiles < kMinTiles) continue;
            // Grown by the quiet zones and the code's ends along it (their
            // texture is the weakest), by a tile across.
            const int length = upright ? b.right - b.left + 1 : b.bottom - b.top + 1;
            const int grow = std::max(2, length / 6);
            QRect rect(QPoint(b.left - (upright ? grow : 1), b.top - (upright ? 1 : grow)),
                       QPoint(b.right + (upright ? grow : 1), b.bottom + (upright ? 1 : grow)));
            rect = QRect(rect.topLeft() * kTile, (rect.bottomRight() + QPoint(1, 1)) * kTile - QPoint(1, 1))
                       .intersected(grey.rect());
            out.append({rect, b.score, upright});
        }
    }
    std::sort(out.begin(), out.end(), [](const Band& a, const Band& b) { return a.density > b.density; });
    if (out.size() > kMaxBands) out.resize(kMaxBands);
    return out;
}

qint64 decodedPixels(const QList<QRect>& rects) {
    if (rects.isEmpty()) return 0;
    int left = INT_MAX, right = 0;
    for (const QRect& r : rects) {
        left = std::min(left, r.left());
        right = std::max(right, r.right() + 1);
    }
    qint64 rows = 0;
    for (const RowRun& run : rowRuns(rects)) rows += run.to - run.from + 1;
    return rows * (right - left);
}

QRect storedRect(const QRect& upright, int orientation, QSize stored) {
    const int W = stored.width(), H = stored.height();
    // Upright (u, v) to stored (x, y), as PictureFile::oriented turns the
    // stored pixels upright.
    const auto map = [&](int u, int v) {
        switch (orientation) {
        case 2: return QPoint(W - 1 - u, v);
        case 3: return QPoint(W - 1 - u, H - 1 - v);
        case 4: return QPoint(u, H - 1 - v);
        case 5: return QPoint(v, u);
        case 6: return QPoint(v, H - 1 - u);
        case 7: return QPoint(W - 1 - v, H - 1 - u);
        case 8: return QPoint(W - 1 - v, u);
        default: return QPoint(u, v);
        }
    };
    const QPoint a = map(upright.left(), upright.top()), b = map(upright.right(), upright.bottom());
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QList<QRect> fullRects(const QList<Band>& bands, QSize scanned, QSize full, qint64 budgetPixels,
                       QList<bool>* uprights) {
    QList<QRect> out;
    if (scanned.isEmpty() || full.isEmpty() || budgetPixels <= 0) return out;
    const double sx = double(full.width()) / scanned.width(), sy = double(full.height()) / scanned.height();
    const QRect whole(QPoint(0, 0), full);
    for (const Band& band : bands) {
        QRect r(QPoint(int(band.rect.left() * sx), int(band.rect.top() * sy)),
                QPoint(int((band.rect.right() + 1) * sx) - 1, int((band.rect.bottom() + 1) * sy) - 1));
        r = r.intersected(whole);
        if (r.isEmpty()) continue;
        if (out.isEmpty() && qint64(r.width()) * r.height() > budgetPixels) {
            // One place larger than the budget: cut across the bars first
            // (a few hundred rows of a code read as well as all of them),
            // then along them, around its middle.
            const bool upright = band.upright;
            int length = upright ? r.width() : r.height(), depth = upright ? r.height() : r.width();
            depth = int(std::max<qint64>(std::min<qint64>(depth, budgetPixels / length), 64));
            depth = std::min(depth, upright ? r.height() : r.width());
            length = int(std::min<qint64>(length, budgetPixels / depth));
            const QPoint centre = r.center();
            const QSize size = upright ? QSize(length, depth) : QSize(depth, length);
            r = QRect(centre - QPoint(size.width() / 2, size.height() / 2), size).intersected(whole);
        }
        QList<QRect> tried = out;
        tried.append(r);
        if (decodedPixels(tried) > budgetPixels) continue;
        out = tried;
        if (uprights) uprights->append(band.upright);
    }
    return out;
}

QList<QImage> decodeJpegRects(QIODevice& file, const PictureWalk& walk, const QList<QRect>& rects) {
    QList<QImage> pieces;
    if (!walk.valid || walk.format != "jpeg" || rects.isEmpty()) return pieces;
    const QSize stored(walk.jpeg.width, walk.jpeg.height);
    QList<QRect> storedRects;
    for (const QRect& r : rects) {
        const QRect s = storedRect(r, walk.orientation, stored).intersected(QRect(QPoint(0, 0), stored));
        if (s.isEmpty()) return {};
        storedRects.append(s);
        pieces.append(QImage(s.size(), QImage::Format_Grayscale8));
        if (pieces.last().isNull()) return {};
    }
    FileSpanDevice spans(file, walk.kept);
    if (!spans.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    auto source = std::make_unique<DeviceSource>();
    source->device = &spans;
    source->manager.init_source = initSource;
    source->manager.fill_input_buffer = fillInput;
    source->manager.skip_input_data = skipInput;
    source->manager.resync_to_restart = jpeg_resync_to_restart;
    source->manager.term_source = termSource;
    source->manager.bytes_in_buffer = 0;
    source->manager.next_input_byte = nullptr;
    jpeg_decompress_struct cinfo{};
    JpegErrors errors{};
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpOut;
    errors.manager.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&cinfo);
    cinfo.src = &source->manager;
    QList<JSAMPLE> row;
    const bool ok = decodeStored(&cinfo, &errors, &storedRects, &pieces, &row);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) return {};
    for (QImage& piece : pieces) piece = PictureFile::oriented(piece, walk.orientation);
    return pieces;
}

QStringList look(const QImage& scanned, QIODevice& file, const PictureWalk& walk, const QImage& full,
                 const PictureBounds& bounds, const QList<ZBarSetting>& settings) {
    if (scanned.isNull() || !walk.valid) return {};
    const bool jpeg = walk.format == "jpeg";
    QSize upright = full.size();
    if (jpeg) {
        upright = QSize(walk.jpeg.width, walk.jpeg.height);
        if (walk.orientation >= 5) upright.transpose();
    }
    // The first look saw every pixel already.
    if (upright.width() <= scanned.width() && upright.height() <= scanned.height()) return {};
    QList<bool> uprights;
    const QList<QRect> rects =
        fullRects(findBands(scanned), scanned.size(), upright, bounds.secondLookPixels, &uprights);
    if (rects.isEmpty()) return {};
    QList<QImage> pieces;
    if (jpeg) {
        pieces = decodeJpegRects(file, walk, rects);
    } else {
        for (const QRect& r : rects) pieces.append(greyPiece(full, r));
    }
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QStringList texts = zbarScan(alongBars(pieces[i], uprights.value(i, true)), settings);
        if (!texts.isEmpty()) return texts;
    }
    return {};
}

void warmUp() {
    QImage sample(64, 48, QImage::Format_Grayscale8);
    sample.fill(128);
    QByteArray bytes;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        if (!sample.save(&out, "jpeg")) return;
    }
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    PictureWalk walk;
    walk.valid = true;
    walk.format = "jpeg";
    walk.kept = {{0, bytes.size()}};
    walk.jpeg.width = 64;
    walk.jpeg.height = 48;
    (void)decodeJpegRects(in, walk, {QRect(8, 8, 16, 16), QRect(16, 32, 16, 8)});
}

}  // namespace second_look
