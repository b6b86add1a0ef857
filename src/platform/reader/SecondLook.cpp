#include "platform/reader/SecondLook.h"

#include <cstdio>  // before jpeglib.h, which uses FILE and size_t
#include <jpeglib.h>
#include <zbar.h>

#include <QBuffer>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/core/BillCode.h"
#include "platform/core/FileSpanDevice.h"
#include "platform/core/ReaderLimits.h"

namespace second_look {

namespace {

// The lines are scanned in batches of about this many pixels (each line
// twice its length): few calls into zbar, and little held.
constexpr qint64 kBatchPixels = 1 << 20;

// The lines of a picture no larger than the scan side, made in turn until
// a bill's code is read: doubled; tripled (a code of about a pixel and a
// fifth a module, a forwarded photo's or a screenshot's); doubled with the
// thin dark runs filled (a photo of a screen, its pixel grid over the code);
// doubled through a Lanczos kernel (a forwarded photo's code, its edges
// blurred by the messenger's scaling and JPEG); doubled in black and white
// (noise, shading, a grid's moire); tripled, each line the mean of 24
// rows, and doubled, of 48 (a photo shaken along the bars, dim, coded
// coarsely: as many rows as a bill's bars are tall where zbar reads its
// code at this size, some 60 to 100, not the picture's few).
constexpr LineShape kSmallPictureShapes[] = {
    {2, false, false, false}, {3, false, false, false}, {2, true, false, false},
    {2, false, true, false},  {2, false, false, true},
    {3, false, false, false, false, 24}, {2, false, false, false, false, 48},
};

// A black-and-white line's pixel is set against the darkest and lightest
// pixels this near it (a window of twice as many: many modules of any code
// a picture holds readably, and less than a code's width), and is white
// where those differ by less than kBinariseContrast levels: paper under a
// phone's noise, whose every pixel would otherwise be set against the
// middle of its own few levels of noise and become an edge for zbar to
// follow (a blank 12-megapixel page under mild noise takes nearly twice
// as long so), and a flat dark.
constexpr int kBinariseReach = 64;
constexpr int kBinariseContrast = 24;

// `grey` (`width` x `height`) through a tent of a pixel each way, across
// and down (weights 1, 2, 1: a blur of 0.7 px): a small photo's sensor
// noise, every pixel off on its own, is halved, where a code's bars of a
// pixel and more keep their edges.
QByteArray tentSmoothed(const uchar* grey, int width, int height) {
    QByteArray out(qsizetype(width) * height, Qt::Uninitialized);
    std::vector<quint16> above(static_cast<size_t>(width)), here(above), below(above);
    const auto across = [grey, width](int y, std::vector<quint16>& sums) {
        const uchar* row = grey + qsizetype(y) * width;
        for (int x = 0; x < width; ++x)
            sums[size_t(x)] = quint16(row[std::max(x - 1, 0)] + 2 * row[x] + row[std::min(x + 1, width - 1)]);
    };
    across(0, here);
    above = here;
    for (int y = 0; y < height; ++y) {
        if (y + 1 < height) across(y + 1, below);
        else below = here;
        uchar* row = reinterpret_cast<uchar*>(out.data()) + qsizetype(y) * width;
        for (int x = 0; x < width; ++x)
            row[x] = uchar((above[size_t(x)] + 2 * here[size_t(x)] + below[size_t(x)] + 8) / 16);
        std::swap(above, here);
        std::swap(here, below);
    }
    return out;
}

// Lanczos's kernel of three lobes at `u`.
double lanczos3(double u) {
    if (u == 0) return 1;
    if (std::abs(u) >= 3) return 0;
    const double pu = std::numbers::pi * u;
    return 3 * std::sin(pu) * std::sin(pu / 3) / (pu * pu);
}

// The darkest and lightest of every window of 2 * kBinariseReach pixels of
// a line, found in a few passes whatever the window (van Herk's and
// Gil and Werman's way: running extremes forward and back within blocks of
// the window's length, a window then spanning the end of one block and the
// start of the next).
class Binariser {
public:
    void run(const uchar* line, int length, uchar* out) {
        constexpr int window = 2 * kBinariseReach;
        const int padded = (length + window - 1 + window - 1) / window * window;
        edge_.resize(size_t(padded));
        for (int i = 0; i < padded; ++i) edge_[size_t(i)] = line[std::clamp(i - kBinariseReach, 0, length - 1)];
        forwardMin_.resize(size_t(padded));
        forwardMax_.resize(size_t(padded));
        backMin_.resize(size_t(padded));
        backMax_.resize(size_t(padded));
        for (int start = 0; start < padded; start += window) {
            uchar lo = 255, hi = 0;
            for (int i = start; i < start + window; ++i) {
                lo = std::min(lo, edge_[size_t(i)]);
                hi = std::max(hi, edge_[size_t(i)]);
                forwardMin_[size_t(i)] = lo;
                forwardMax_[size_t(i)] = hi;
            }
            lo = 255, hi = 0;
            for (int i = start + window - 1; i >= start; --i) {
                lo = std::min(lo, edge_[size_t(i)]);
                hi = std::max(hi, edge_[size_t(i)]);
                backMin_[size_t(i)] = lo;
                backMax_[size_t(i)] = hi;
            }
        }
        // Pixel x's window is the padded line's [x, x + window - 1].
        for (int x = 0; x < length; ++x) {
            const size_t a = size_t(x), b = size_t(x + window - 1);
            const int lo = std::min(backMin_[a], forwardMin_[b]);
            const int hi = std::max(backMax_[a], forwardMax_[b]);
            out[x] = hi - lo < kBinariseContrast || 2 * int(line[x]) > lo + hi ? 255 : 0;
        }
    }

private:
    std::vector<uchar> edge_, forwardMin_, forwardMax_, backMin_, backMax_;
};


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

// A row of CMYK as libjpeg decodes it (YCCK turned into CMYK by libjpeg),
// made grey in place: pixel x's grey lands at x, once its four bytes at 4x
// are read. The values are taken as Adobe's programs store them, inverted
// (0 is full ink), which is how Qt's JPEG reader draws them for the first
// look (red is the stored cyan times the stored black over 255, and so
// on); the grey is then the first look's (scanGrey's weights), so both
// looks see the same page.
void inksToGrey(JSAMPLE* row, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x) {
        const unsigned c = row[4 * x], m = row[4 * x + 1], y = row[4 * x + 2], k = row[4 * x + 3];
        const unsigned r = k * c / 255, g = k * m / 255, b = k * y / 255;
        row[x] = JSAMPLE((r * 11 + g * 16 + b * 5) / 32);
    }
}

// Where libjpeg may jump out (its error exit) there is no C++ object in
// this frame, nor in any frame between it and libjpeg: the rows go to
// `scan` between libjpeg's calls, and whatever that makes is gone when it
// returns. `row` is the caller's, at least four bytes for each pixel of the
// picture's width.
template <class Rows>
bool decodeRows(jpeg_decompress_struct* cinfo, JpegErrors* errors, Rows* scan, JSAMPLE* row,
                JDIMENSION width, JDIMENSION height) {
    if (setjmp(errors->jump) != 0) return false;
    jpeg_read_header(cinfo, TRUE);
    // Grey is all zbar reads: libjpeg then skips the colour's IDCT and
    // upsampling altogether. A picture in inks (CMYK, or YCCK, Adobe's
    // coding of it) has no grey of its own: its four inks are decoded and
    // made grey a row at a time.
    const J_COLOR_SPACE space = cinfo->jpeg_color_space;
    const bool inks = space == JCS_CMYK || space == JCS_YCCK;
    if (!inks && space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB) return false;
    if (cinfo->image_width != width || cinfo->image_height != height) return false;
    cinfo->out_color_space = inks ? JCS_CMYK : JCS_GRAYSCALE;
    cinfo->scale_num = cinfo->scale_denom = 1;
    jpeg_start_decompress(cinfo);
    if (cinfo->output_width != width || cinfo->output_components != (inks ? 4 : 1)) return false;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW line = row;
        if (jpeg_read_scanlines(cinfo, &line, 1) != 1) return false;
        if (inks) inksToGrey(row, width);
        if (!scan->take(row)) break;
    }
    // What is left unread is dropped with the decompressor.
    return true;
}

// `grey` made light for dark in place, for the looks light for dark.
uchar* madeLightForDark(QByteArray& grey) {
    uchar* pixel = reinterpret_cast<uchar*>(grey.data());
    for (qsizetype i = 0; i < grey.size(); ++i) pixel[i] = uchar(255 - pixel[i]);
    return pixel;
}

// Whether `picture` is one grey everywhere, in the first look's grey: a
// blank page, or a file that claims a size its data does not fill, holds
// no code at any size.
bool flat(const QImage& picture) {
    const QByteArray grey = scanGrey(picture);
    if (grey.isEmpty()) return true;
    const char first = grey.front();
    return std::all_of(grey.cbegin(), grey.cend(), [first](char c) { return c == first; });
}

}  // namespace

void blackAndWhite(const uchar* line, int length, uchar* out) {
    if (length <= 0) return;
    Binariser().run(line, length, out);
}

QList<ZBarSetting> invertedSettings(const QList<ZBarSetting>& settings) {
    QList<ZBarSetting> out = settings;
    out.append({zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0});
    out.append({zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 0});
    out.append({zbar::ZBAR_SQCODE, zbar::ZBAR_CFG_ENABLE, 0});
    out.append({zbar::ZBAR_I25, zbar::ZBAR_CFG_ENABLE, 1});
    for (const ZBarSetting& s : settings)
        if (s.symbology == zbar::ZBAR_I25) out.append(s);
    return out;
}

QStringList scanInverted(const QImage& picture, const QList<ZBarSetting>& settings) {
    QByteArray grey = scanGrey(picture);
    if (grey.isEmpty()) return {};
    uchar* pixel = madeLightForDark(grey);
    // Every second row and column: a code's bars are many pixels long, and
    // the lines after it see every pixel.
    QList<ZBarSetting> sparse = invertedSettings(settings);
    sparse.append({zbar::ZBAR_NONE, zbar::ZBAR_CFG_X_DENSITY, 2});
    sparse.append({zbar::ZBAR_NONE, zbar::ZBAR_CFG_Y_DENSITY, 2});
    return zbarScanGrey(pixel, picture.width(), picture.height(), sparse);
}

LineScan::LineScan(int width, int height, qint64 heldPixels, const QList<ZBarSetting>& settings, LineShape shape)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), shape_(shape), settings_(settings) {
    shape_.stretch = std::clamp(shape_.stretch, 1, 4);
    const ReaderLimits::SecondLookLines lines =
        ReaderLimits::secondLookLines(QSize(width_, height_), heldPixels);
    rowsPerLine_ = shape_.rows > 0 ? std::min(shape_.rows, height_) : lines.rows;
    columnsPerLine_ = shape_.rows > 0 ? std::max(std::min(shape_.rows, width_), lines.columns) : lines.columns;
    downLines_ = (width_ + columnsPerLine_ - 1) / columnsPerLine_;
    batchLines_ = int(std::clamp<qint64>(kBatchPixels / (shape_.stretch * qint64(width_)), 1, 256));
    // zbar scans along each line only: across the lines is across rows
    // averaged apart (no scan down the columns).
    settings_.append({zbar::ZBAR_NONE, zbar::ZBAR_CFG_X_DENSITY, 0});
    // The square codes off: a line is rows averaged together, where no
    // square code survives, and zbar's SQ Code finder walks the dark pixels
    // of every batch it is given (an all but black 150-megapixel page took
    // 7 to 15 s of processor time in it, where the rest of the reading took 1 s).
    settings_.append({zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 0});
    settings_.append({zbar::ZBAR_SQCODE, zbar::ZBAR_CFG_ENABLE, 0});
    invertedSettings_ = invertedSettings(settings_);
    sum_.resize(width_);
    across_.resize(qsizetype(batchLines_) * width_);
    down_.resize(qsizetype(downLines_) * height_);
}

bool LineScan::take(const uchar* row) {
    if (done_ || y_ >= height_) return false;
    quint32* sum = sum_.data();
    for (int x = 0; x < width_; ++x) sum[x] += row[x];
    // This row's share of every line down: the mean of its columns.
    uchar* down = reinterpret_cast<uchar*>(down_.data()) + y_;
    for (int line = 0, x = 0; line < downLines_; ++line, x += columnsPerLine_) {
        const int n = std::min(columnsPerLine_, width_ - x);
        quint32 s = 0;
        for (int i = 0; i < n; ++i) s += row[x + i];
        down[qsizetype(line) * height_] = uchar((s + quint32(n) / 2) / quint32(n));
    }
    if (scaled_) scaleRow(row, y_);
    ++y_;
    if (++summed_ == rowsPerLine_ || y_ == height_) {
        uchar* line = reinterpret_cast<uchar*>(across_.data()) + qsizetype(acrossLines_) * width_;
        const quint32 n = quint32(summed_);
        for (int x = 0; x < width_; ++x) line[x] = uchar((sum[x] + n / 2) / n);
        std::fill(sum_.begin(), sum_.end(), 0);
        summed_ = 0;
        if (++acrossLines_ == batchLines_) scanAcross();
    }
    return !done_;
}

void LineScan::scaledAlso(int side, const QList<ZBarSetting>& settings) {
    const int longer = std::max(width_, height_);
    if (side <= 0 || longer <= side) return;
    auto scaled = std::make_unique<Scaled>();
    scaled->step = double(longer) / side;
    scaled->width = std::max(1, int(width_ / scaled->step + 0.5));
    scaled->height = std::max(1, int(height_ / scaled->step + 0.5));
    scaled->settings = settings;
    // Across: each output pixel's input pixels within a step of its centre,
    // weighed by their nearness, the weights summing to 256.
    const double step = scaled->step;
    scaled->first.resize(scaled->width);
    scaled->count.resize(scaled->width);
    for (int x = 0; x < scaled->width; ++x) {
        const double centre = (x + 0.5) * step - 0.5;
        const int lo = std::max(0, int(std::ceil(centre - step))), hi = std::min(width_ - 1, int(centre + step));
        QList<double> w;
        double total = 0;
        for (int i = lo; i <= hi; ++i) {
            w.append(std::max(0.0, 1 - std::abs(i - centre) / step));
            total += w.back();
        }
        scaled->first[x] = lo;
        scaled->count[x] = int(w.size());
        int given = 0;
        for (qsizetype i = 0; i < w.size(); ++i) {
            const int weight = total > 0 ? int(256 * w[i] / total + 0.5) : (i == 0 ? 256 : 0);
            scaled->weights.append(quint16(weight));
            given += weight;
        }
        // Rounding: the rest to the nearest pixel, so the weights sum to 256.
        if (!w.isEmpty()) {
            quint16& nearest = scaled->weights[scaled->weights.size() - w.size() +
                                               std::clamp<qsizetype>(qsizetype(centre + 0.5) - lo, 0, w.size() - 1)];
            nearest = quint16(std::max(0, int(nearest) + 256 - given));
        }
    }
    scaled->across.resize(scaled->width);
    scaled->sums.resize(qsizetype(4) * scaled->width);
    scaled->picture = QByteArray(qsizetype(scaled->width) * scaled->height, char(255));
    scaled_ = std::move(scaled);
}

void LineScan::scaleRow(const uchar* row, int y) {
    Scaled& s = *scaled_;
    const quint16* weight = s.weights.constData();
    const int* first = s.first.constData();
    const int* count = s.count.constData();
    quint32* across = s.across.data();
    for (int x = 0; x < s.width; ++x) {
        const uchar* in = row + first[x];
        quint32 sum = 0;
        for (int i = 0, n = count[x]; i < n; ++i) sum += quint32(weight[i]) * in[i];
        weight += count[x];
        across[x] = sum;
    }
    // Down: the output rows whose centre lies within a step of this row.
    const int lo = std::max(0, int(std::floor((y + 0.5) / s.step - 1.5)));
    const int hi = std::min(s.height - 1, int(std::ceil((y + 0.5) / s.step + 0.5)));
    flushScaled(lo);
    for (int out = lo; out <= hi; ++out) {
        const double centre = (out + 0.5) * s.step - 0.5;
        const double w = 1 - std::abs(y - centre) / s.step;
        if (w <= 0) continue;
        const int slot = out % 4;
        if (s.rowOf[slot] != out) {
            std::fill_n(s.sums.data() + qsizetype(slot) * s.width, s.width, 0.0f);
            s.rowWeights[slot] = 0;
            s.rowOf[slot] = out;
        }
        float* sums = s.sums.data() + qsizetype(slot) * s.width;
        const float fw = float(w);
        for (int x = 0; x < s.width; ++x) sums[x] += fw * float(across[x]);
        s.rowWeights[slot] += fw;
    }
}

void LineScan::flushScaled(int below) {
    Scaled& s = *scaled_;
    for (; s.flushed < below && s.flushed < s.height; ++s.flushed) {
        const int slot = s.flushed % 4;
        if (s.rowOf[slot] != s.flushed || s.rowWeights[slot] <= 0) continue;
        const float* sums = s.sums.constData() + qsizetype(slot) * s.width;
        uchar* out = reinterpret_cast<uchar*>(s.picture.data()) + qsizetype(s.flushed) * s.width;
        const float scale = 1.0f / (256.0f * s.rowWeights[slot]);
        for (int x = 0; x < s.width; ++x) out[x] = uchar(std::clamp(sums[x] * scale + 0.5f, 0.0f, 255.0f));
        s.rowOf[slot] = -1;
    }
}

void LineScan::invertedAlso() {
    invertedAlso_ = true;
    kept_.reserve(qsizetype((height_ + rowsPerLine_ - 1) / rowsPerLine_) * width_);
}

void LineScan::scanAcross() {
    if (invertedAlso_) {
        kept_.append(across_.constData(), qsizetype(acrossLines_) * width_);
        keptLines_ += acrossLines_;
    }
    scanLines(reinterpret_cast<const uchar*>(across_.constData()), width_, acrossLines_);
    acrossLines_ = 0;
}

void LineScan::scanLines(const uchar* lines, int length, int count) {
    scanLinesAs(shape_, lines, length, count);
    if (binarisedAlso_ && !done_ && !shape_.binarised) {
        LineShape binarised = shape_;
        binarised.binarised = true;
        scanLinesAs(binarised, lines, length, count);
    }
}

void LineScan::scanLinesAs(const LineShape& shape, const uchar* lines, int length, int count) {
    if (count <= 0) return;
    // Each line stretched (twice as long, unless asked), the pixels between
    // every two stepping evenly from one to the next (or, sharp, drawn
    // through the Lanczos kernel): zbar measures a bar
    // to the pixel, and a code of two pixels a module or less, its noise
    // averaged away, is measured the same wrong way on every line; halves
    // of pixels let it tell narrow from wide (thirds, a code of about a
    // pixel and a fifth).
    const int k = shape.stretch;
    const qint64 stretched = qint64(k) * length;
    const int batch = int(std::clamp<qint64>(kBatchPixels / stretched, 1, count));
    // zbar scans a picture's rows each the other way from the one before
    // (the first left to right), and reads a line of a code that is weak
    // for it (a phone's noise, its noise reduction and sharpening) one way
    // along it and not the other. Each batch is scanned once as it is, and
    // once more from a flat line put before it, which turns every line's
    // way: a line reads the same either way along it, and a picture alike
    // mirrored or turned. The second time for the bill's code alone
    // (invertedSettings: Interleaved 2 of 5), a third of the first's cost.
    QByteArray longer(qsizetype(batch + 1) * stretched, Qt::Uninitialized);
    std::memset(longer.data(), 255, size_t(stretched));
    uchar* const batchLines = reinterpret_cast<uchar*>(longer.data()) + stretched;
    // The sharp shape's weights, in 1024ths, of the six pixels around each
    // point between two: x - 2 to x + 3 for the point j / k past x.
    int taps[4][6] = {};
    if (shape.sharp) {
        for (int j = 1; j < k; ++j) {
            const double t = double(j) / k;
            double w[6], total = 0;
            for (int i = 0; i < 6; ++i) total += (w[i] = lanczos3(t - (i - 2)));
            int given = 0;
            for (int i = 0; i < 6; ++i) given += (taps[j][i] = int(std::lround(1024 * w[i] / total)));
            taps[j][2] += 1024 - given;  // what rounding left, to pixel x
        }
    }
    // A line with its thin dark runs filled: each pixel the lighter of its
    // own and its right neighbour (a dark run of one pixel gone, a wider
    // one a pixel narrower), then the darker of that and its left
    // neighbour's (the wider run back to its width).
    QByteArray lighter(shape.fillThinDark ? length : 0, Qt::Uninitialized);
    QByteArray filled(shape.fillThinDark ? length : 0, Qt::Uninitialized);
    Binariser binariser;
    QByteArray blackWhite(shape.binarised ? length : 0, Qt::Uninitialized);
    QByteArray flipped(shape.inverted ? length : 0, Qt::Uninitialized);
    const QList<ZBarSetting>& settings = shape.inverted ? invertedSettings_ : settings_;
    for (int first = 0; first < count && !done_; first += batch) {
        const int n = std::min(batch, count - first);
        for (int i = 0; i < n; ++i) {
            const uchar* in = lines + qsizetype(first + i) * length;
            if (shape.inverted) {
                uchar* light = reinterpret_cast<uchar*>(flipped.data());
                for (int x = 0; x < length; ++x) light[x] = uchar(255 - in[x]);
                in = light;
            }
            if (shape.fillThinDark) {
                uchar* light = reinterpret_cast<uchar*>(lighter.data());
                uchar* fill = reinterpret_cast<uchar*>(filled.data());
                for (int x = 0; x + 1 < length; ++x) light[x] = std::max(in[x], in[x + 1]);
                light[length - 1] = in[length - 1];
                fill[0] = light[0];
                for (int x = 1; x < length; ++x) fill[x] = std::min(light[x - 1], light[x]);
                in = fill;
            }
            if (shape.binarised) {
                uchar* bw = reinterpret_cast<uchar*>(blackWhite.data());
                binariser.run(in, length, bw);
                in = bw;
            }
            uchar* out = batchLines + qsizetype(i) * stretched;
            if (shape.sharp) {
                for (int x = 0; x < length; ++x) {
                    out[qsizetype(k) * x] = in[x];
                    for (int j = 1; j < k; ++j) {
                        int sum = 0;
                        for (int t = 0; t < 6; ++t) sum += taps[j][t] * in[std::clamp(x - 2 + t, 0, length - 1)];
                        out[qsizetype(k) * x + j] = uchar(std::clamp((sum + 512) >> 10, 0, 255));
                    }
                }
                continue;
            }
            for (int x = 0; x + 1 < length; ++x) {
                const int a = in[x], b = in[x + 1];
                for (int j = 0; j < k; ++j) out[k * x + j] = uchar((a * (k - j) + b * j + k / 2) / k);
            }
            std::memset(out + qsizetype(k) * (length - 1), in[length - 1], size_t(k));
        }
        add(zbarScanGrey(batchLines, int(stretched), n, settings));
        if (!done_)
            add(zbarScanGrey(reinterpret_cast<const uchar*>(longer.constData()), int(stretched), n + 1,
                             invertedSettings_));
    }
}

void LineScan::add(const QStringList& texts) {
    for (const QString& text : texts) {
        // Nothing after the bill's code: the reading is done.
        if (done_) break;
        if (!found_.contains(text)) found_.append(text);
        if (BillCode::isValidBarcode(text)) done_ = true;
    }
}

QStringList LineScan::finish() {
    if (!done_) scanAcross();
    // The lines down, once every row was taken: none where a bill's code
    // ended the reading early, or a decode failing part way left them unfilled.
    if (!done_ && y_ == height_) scanLines(reinterpret_cast<const uchar*>(down_.constData()), height_, downLines_);
    if (!done_ && y_ == height_ && scaled_) {
        flushScaled(scaled_->height);
        add(zbarScanGrey(reinterpret_cast<const uchar*>(scaled_->picture.constData()), scaled_->width,
                         scaled_->height, scaled_->settings));
        // Where a look light for dark is to follow, the copy made so at
        // once (a dark-mode screen's grid averaged away), rather than held
        // beside the first look's picture made so.
        if (!done_ && invertedAlso_) {
            add(zbarScanGrey(madeLightForDark(scaled_->picture), scaled_->width, scaled_->height,
                             invertedSettings(scaled_->settings)));
        }
    }
    scaled_.reset();
    return found_;
}

QStringList LineScan::finishInverted() {
    if (done_ || !invertedAlso_) return found_;
    // The lines made light for dark, in their own shape, then in black and
    // white (a dark-mode screen's moire, a night photo's shading).
    LineShape inverted = shape_;
    inverted.inverted = true;
    const auto lines = [this](const LineShape& shape) {
        if (!done_) scanLinesAs(shape, reinterpret_cast<const uchar*>(kept_.constData()), width_, keptLines_);
        if (!done_ && y_ == height_)
            scanLinesAs(shape, reinterpret_cast<const uchar*>(down_.constData()), height_, downLines_);
    };
    lines(inverted);
    if (!done_ && binarisedAlso_ && !shape_.binarised) {
        inverted.binarised = true;
        lines(inverted);
    }
    kept_ = QByteArray();
    keptLines_ = 0;
    return found_;
}

namespace {

// A JPEG's rows through `scan` (anything with LineScan's take()).
template <class Rows>
bool decodeJpeg(QIODevice& file, const PictureWalk& walk, Rows& scan) {
    if (!walk.valid || walk.format != "jpeg" || walk.jpeg.width <= 0 || walk.jpeg.height <= 0) return false;
    FileSpanDevice spans(file, walk.kept);
    if (!spans.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    auto source = std::make_unique<DeviceSource>();
    source->device = &spans;
    source->manager.init_source = initSource;
    source->manager.fill_input_buffer = fillInput;
    source->manager.skip_input_data = skipInput;
    source->manager.resync_to_restart = jpeg_resync_to_restart;
    source->manager.term_source = termSource;
    source->manager.bytes_in_buffer = 0;
    source->manager.next_input_byte = nullptr;
    // Room for a row of four inks.
    QByteArray row(qsizetype(walk.jpeg.width) * 4, '\0');
    jpeg_decompress_struct cinfo{};
    JpegErrors errors{};
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpOut;
    errors.manager.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&cinfo);
    cinfo.src = &source->manager;
    const bool ok = decodeRows(&cinfo, &errors, &scan, reinterpret_cast<JSAMPLE*>(row.data()),
                               JDIMENSION(walk.jpeg.width), JDIMENSION(walk.jpeg.height));
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

}  // namespace

bool scanJpeg(QIODevice& file, const PictureWalk& walk, LineScan& scan) {
    return decodeJpeg(file, walk, scan);
}

namespace {

// `texts` added to `found`, each once; whether a bill's code is among them.
bool took(QStringList& found, const QStringList& texts) {
    for (const QString& text : texts)
        if (!found.contains(text)) found.append(text);
    return std::any_of(found.cbegin(), found.cend(), [](const QString& t) { return BillCode::isValidBarcode(t); });
}

// A picture no larger than the scan side, made light for dark: whole
// (scanInverted), then its lines in each shape in turn, then `smoothed`
// (its copy through a tent), until a bill's code is among `found`.
void lookInverted(const QImage& scanned, QByteArray smoothed, const PictureBounds& bounds,
                  const QList<ZBarSetting>& settings, QStringList& found) {
    if (took(found, scanInverted(scanned, settings))) return;
    for (LineShape shape : kSmallPictureShapes) {
        shape.inverted = true;
        LineScan scan(scanned.width(), scanned.height(), bounds.secondLookPixels, settings, shape);
        if (!scanHeld(scanned, scan) || took(found, scan.finish())) return;
    }
    took(found,
         zbarScanGrey(madeLightForDark(smoothed), scanned.width(), scanned.height(), invertedSettings(settings)));
}

// What `scan` found (its copy made light for dark among it); where that is
// no bill's code, then `scanned` (the first look's picture) and the lines
// made light for dark.
QStringList finishWhole(LineScan& scan, const QImage& scanned, const QList<ZBarSetting>& settings) {
    QStringList found = scan.finish();
    if (took(found, {}) || took(found, scanInverted(scanned, settings))) return found;
    took(found, scan.finishInverted());
    return found;
}

}  // namespace

QList<LineShape> smallPictureShapes() {
    return QList<LineShape>(std::begin(kSmallPictureShapes), std::end(kSmallPictureShapes));
}

QStringList look(const QImage& scanned, QIODevice& file, const PictureWalk& walk, const QImage& full,
                 const PictureBounds& bounds, const QList<ZBarSetting>& settings) {
    if (scanned.isNull() || !walk.valid) return {};
    // A JPEG too flat for its size to hold anything, or a picture one grey
    // everywhere.
    if (!ReaderLimits::secondLook(walk) || flat(scanned)) return {};
    // The first look saw every pixel already, one pixel a pixel: its
    // picture's lines (a forwarded photo's or a screenshot's code of little
    // more than a pixel a module is read only with the halves; a photo's
    // noise is averaged away along the bars).
    const QSize upright = walk.format == "jpeg" ? walk.uprightSize() : full.size();
    if (full.isNull() && upright.width() <= scanned.width() && upright.height() <= scanned.height()) {
        QStringList found;
        for (const LineShape& shape : smallPictureShapes()) {
            LineScan scan(scanned.width(), scanned.height(), bounds.secondLookPixels, settings, shape);
            if (!scanHeld(scanned, scan)) break;
            for (const QString& text : scan.finish())
                if (!found.contains(text)) found.append(text);
            if (std::any_of(found.cbegin(), found.cend(), [](const QString& t) { return BillCode::isValidBarcode(t); }))
                return found;
        }
        // Where no line found a bill's code, the picture smoothed (a small
        // photo under strong sensor noise), scanned whole as the first look
        // scans it.
        const QByteArray grey = scanGrey(scanned);
        if (grey.size() != qsizetype(scanned.width()) * scanned.height()) return found;
        const QByteArray smoothed =
            tentSmoothed(reinterpret_cast<const uchar*>(grey.constData()), scanned.width(), scanned.height());
        for (const QString& text : zbarScanGrey(reinterpret_cast<const uchar*>(smoothed.constData()),
                                                scanned.width(), scanned.height(), settings)) {
            if (!found.contains(text)) found.append(text);
            if (BillCode::isValidBarcode(text)) break;
        }
        if (std::none_of(found.cbegin(), found.cend(), [](const QString& t) { return BillCode::isValidBarcode(t); }))
            lookInverted(scanned, smoothed, bounds, settings, found);
        return found;
    }
    return scanWhole(file, walk, full, bounds, settings, scanned);
}

QStringList scanWhole(QIODevice& file, const PictureWalk& walk, const QImage& full, const PictureBounds& bounds,
                      const QList<ZBarSetting>& settings, const QImage& scanned) {
    if (!walk.valid) return {};
    const bool jpeg = walk.format == "jpeg";
    const QSize size = jpeg ? QSize(walk.jpeg.width, walk.jpeg.height) : full.size();
    if (size.isEmpty()) return {};
    LineScan scan(size.width(), size.height(), bounds.secondLookPixels, settings);
    if (ReaderLimits::secondLookCopy(size)) {
        scan.scaledAlso(bounds.maxSide, settings);
        scan.binarisedAlso();
    }
    scan.invertedAlso();
    if (jpeg) {
        // A decode that fails part way (a damaged file) still had its lines
        // up to there scanned.
        (void)scanJpeg(file, walk, scan);
        return finishWhole(scan, scanned, settings);
    }
    if (!scanHeld(full, scan)) return {};
    return finishWhole(scan, scanned, settings);
}

bool scanHeld(const QImage& full, LineScan& scan) {
    const QSize size = full.size();
    // A row at a time in grey, as the first look makes its picture grey
    // (greyRow: over white, by the usual luma weights on the stored
    // values), a palette's through a table of its colours' greys.
    const QImage::Format format = full.format();
    const bool grey = format == QImage::Format_Grayscale8;
    const bool rgb32 = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                       format == QImage::Format_ARGB32_Premultiplied;
    const bool indexed = format == QImage::Format_Indexed8;
    uchar levels[256] = {};
    if (indexed) {
        const QList<QRgb> palette = full.colorTable();
        QRgb colours[256];
        for (int i = 0; i < 256; ++i) colours[i] = palette.value(i, qRgb(0, 0, 0));
        greyRow(colours, levels, 256, QImage::Format_ARGB32);
    }
    QByteArray row(grey ? 0 : size.width(), '\0');
    // Any other layout (16 bits a channel, one bit a pixel) is made grey as
    // the first look makes its picture grey, a block of rows at a time
    // (about 64 KiB of pixels): a copy a row would cost a picture a pixel
    // wide an allocation for each of its rows.
    const int blockRows = int(std::clamp<qint64>(65536 / std::max(size.width(), 1), 1, 1024));
    QByteArray block;
    int blockFirst = 0;
    for (int y = 0; y < size.height(); ++y) {
        const uchar* line = full.constScanLine(y);
        if (rgb32) {
            uchar* out = reinterpret_cast<uchar*>(row.data());
            greyRow(reinterpret_cast<const QRgb*>(line), out, size.width(), format);
            line = out;
        } else if (indexed) {
            uchar* out = reinterpret_cast<uchar*>(row.data());
            for (int x = 0; x < size.width(); ++x) out[x] = levels[line[x]];
            line = out;
        } else if (!grey) {
            if (block.isEmpty() || y >= blockFirst + blockRows) {
                blockFirst = y;
                const int rows = std::min(blockRows, size.height() - y);
                block = scanGrey(full.copy(0, y, size.width(), rows));
                if (block.size() != qsizetype(rows) * size.width()) return false;
            }
            line = reinterpret_cast<const uchar*>(block.constData()) + qsizetype(y - blockFirst) * size.width();
        }
        if (!scan.take(line)) break;
    }
    return true;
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
    LineScan scan(64, 48, 64 * 48, {});
    (void)scanJpeg(in, walk, scan);
    (void)scan.finish();
}

namespace {

// Each row taken kept in `picture`, in order, until it is full.
struct KeptRows {
    QImage* picture;
    int rows = 0;
    bool take(const uchar* row) {
        std::memcpy(picture->scanLine(rows), row, size_t(picture->width()));
        return ++rows < picture->height();
    }
};

}  // namespace

QImage decodedGrey(QIODevice& file, const PictureWalk& walk, bool* complete) {
    if (complete) *complete = false;
    if (!walk.valid || walk.format != "jpeg" || walk.jpeg.width <= 0 || walk.jpeg.height <= 0) return {};
    QImage picture(walk.jpeg.width, walk.jpeg.height, QImage::Format_Grayscale8);
    if (picture.isNull()) return {};
    KeptRows kept{&picture};
    const bool ok = decodeJpeg(file, walk, kept);
    if (complete) *complete = ok && kept.rows == picture.height();
    if (kept.rows == 0) return {};
    return kept.rows == picture.height() ? picture : picture.copy(0, 0, picture.width(), kept.rows);
}

}  // namespace second_look
