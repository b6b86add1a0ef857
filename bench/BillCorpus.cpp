#include "BillCorpus.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <atomic>
#include <cmath>
#include <numeric>
#include <thread>
#include <vector>

#include "support/BillPictures.h"

namespace bill_corpus {
namespace {

using namespace bill_pictures;

// The printed bill, in millimetres: an A4 page, the code 51 mm across and
// 12 mm high in its lower part, with the code's digits printed under it.
constexpr double kPageW = 210, kPageH = 297;
constexpr double kCodeW = 51, kCodeH = 12;
constexpr double kCodeU = 105, kCodeV = 236;
// Toner spreads a little: every bar prints this much wider.
constexpr double kBarGain = 0.02;

// The code's bars across, from libzint's drawing of it: [start, end) in
// the drawing's units, the first bar starting at 0.
struct Bars {
    std::vector<std::pair<double, double>> bars;
    double units = 1;
};

Bars symbolBars() {
    const QImage drawn = drawBarcode(BARCODE_C25INTER, kBillCode).convertToFormat(QImage::Format_Grayscale8);
    Bars out;
    const uchar* row = drawn.constScanLine(drawn.height() / 2);
    int first = -1, start = -1;
    for (int x = 0; x <= drawn.width(); ++x) {
        const bool dark = x < drawn.width() && row[x] < 128;
        if (dark && start < 0) start = x;
        if (!dark && start >= 0) {
            if (first < 0) first = start;
            out.bars.emplace_back(start - first, x - first);
            start = -1;
        }
    }
    out.units = out.bars.empty() ? 1 : out.bars.back().second;
    return out;
}

// A number from anything, evenly spread: the same for the same input.
inline quint32 mix(quint32 h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

inline double unit(quint32 h) { return (h >> 8) * (1.0 / 16777216.0); }

// Smooth noise in [-1, 1]: random heights on a grid, blended between.
inline double valueNoise(double u, double v, quint32 seed) {
    const double fu = std::floor(u), fv = std::floor(v);
    const double du = u - fu, dv = v - fv;
    const quint32 iu = quint32(qint32(fu)), iv = quint32(qint32(fv));
    const auto at = [seed](quint32 a, quint32 b) {
        return unit(mix(a * 0x9e3779b1u ^ mix(b * 0x85ebca77u ^ seed))) * 2 - 1;
    };
    const double top = at(iu, iv) * (1 - du) + at(iu + 1, iv) * du;
    const double bottom = at(iu, iv + 1) * (1 - du) + at(iu + 1, iv + 1) * du;
    return top * (1 - dv) + bottom * dv;
}

inline double phi(double x) { return 0.5 * std::erfc(-x * M_SQRT1_2); }

// The scene a picture shows, a stored row at a time: where each of the
// sensor's pixels falls on the page (orientation, tilt, perspective,
// scale), how much light falls there, what is printed there, then the lens's
// and the motion's blur and the sensor's noise.
class Scene {
public:
    explicit Scene(const Shot& shot) : shot_(shot) {
        const int w = shot.frame.width(), h = shot.frame.height();
        const bool sideways = shot.orientation == 6 || shot.orientation == 8;
        stored_ = sideways ? QSize(h, w) : QSize(w, h);
        const double longer = std::max(w, h);
        half_ = longer / 2;
        // Pixels a millimetre at the frame's middle.
        const double scale = shot.source == Source::Scan ? shot.dpi / 25.4 : shot.code * longer / kCodeW;
        mmPerPixel_ = 1 / scale;
        const double angle = shot.tilt * M_PI / 180;
        cos_ = std::cos(angle);
        sin_ = std::sin(angle);
        perspective_ = shot.perspective / longer;
        centre_ = QPointF(w / 2.0, h / 2.0);
        // Where the code's middle falls in the frame: anywhere it fits whole,
        // as a hand holds the phone; a scan holds the page's middle (or, a
        // scanner's area chosen around the code, the code's).
        quint32 state = mix(shot.seed * 0x2545f491u + 17);
        const auto draw = [&state] {
            state = mix(state + 0x9e3779b9u);
            return unit(state) * 2 - 1;
        };
        double ox = 0, oy = 0;
        QPointF aim(kCodeU, kCodeV);
        if (shot.source == Source::Scan) {
            if (shot.frame == a4(shot.dpi)) aim = QPointF(kPageW / 2, kPageH / 2);
        } else {
            // A page that fits the frame is framed whole, near the middle;
            // closer, the code is framed, anywhere it fits.
            const double codeHalf = shot.code * longer / 2, codeTall = kCodeH * scale / 2;
            const double pageW = kPageW * scale, pageH = kPageH * scale;
            const double jx = draw(), jy = draw();
            ox = pageW <= w ? (kCodeU - kPageW / 2) * scale + jx * 0.25 * (w - pageW)
                            : jx * 0.6 * std::max(0.0, w / 2.0 - codeHalf - 0.03 * w);
            oy = pageH <= h ? (kCodeV - kPageH / 2) * scale + jy * 0.25 * (h - pageH)
                            : jy * 0.6 * std::max(0.0, h / 2.0 - codeTall - 0.08 * h);
        }
        // page = R(-tilt) (frame - centre) / scale + origin puts the aim at
        // the frame's centre plus (ox, oy).
        origin_ = aim - QPointF(cos_ * ox + sin_ * oy, -sin_ * ox + cos_ * oy) * mmPerPixel_;
        // The light: falling off towards the edges, a slope across, and on
        // most photos a soft shadow (the phone's, a hand's) over one side.
        if (shot.source == Source::Photo) {
            vignette_ = 0.16 + 0.12 * (draw() + 1) / 2;
            slopeX_ = 0.07 * draw();
            slopeY_ = 0.07 * draw();
            if (draw() > -0.3) {
                const double a = draw() * M_PI;
                shadowX_ = std::cos(a);
                shadowY_ = std::sin(a);
                shadowAt_ = 0.45 + 0.4 * (draw() + 1) / 2;
                shadowDepth_ = 0.18 + 0.15 * (draw() + 1) / 2;
            }
        } else if (shot.source == Source::Scan) {
            slopeX_ = 0.01;
        }
        // The code's ink across, blurred by the lens and the pixel's own
        // area, in steps of an eighth of a pixel.
        const Bars bars = symbolBars();
        const double mmPerUnit = kCodeW / bars.units;
        sigma_ = std::sqrt(shot.soft * shot.soft + 1.0 / 12) * mmPerPixel_;
        step_ = mmPerPixel_ / 8;
        profileStart_ = kCodeU - kCodeW / 2 - 5 * sigma_ - 1;
        const double end = kCodeU + kCodeW / 2 + 5 * sigma_ + 1;
        const int n = int((end - profileStart_) / step_) + 2;
        std::vector<float> cover(size_t(n), 0.f);
        for (const auto& [a, b] : bars.bars) {
            const double from = kCodeU - kCodeW / 2 + a * mmPerUnit - kBarGain / 2;
            const double to = kCodeU - kCodeW / 2 + b * mmPerUnit + kBarGain / 2;
            const int i0 = std::max(0, int((from - profileStart_) / step_));
            const int i1 = std::min(n - 1, int((to - profileStart_) / step_) + 1);
            for (int i = i0; i <= i1; ++i) {
                const double lo = profileStart_ + (i - 0.5) * step_, hi = lo + step_;
                const double part = std::max(0.0, std::min(hi, to) - std::max(lo, from)) / step_;
                cover[size_t(i)] = float(std::min(1.0, cover[size_t(i)] + part));
            }
        }
        const int radius = std::max(1, int(4 * sigma_ / step_));
        std::vector<float> kernel(size_t(2 * radius + 1));
        double sum = 0;
        for (int k = -radius; k <= radius; ++k) {
            const double d = k * step_ / sigma_;
            kernel[size_t(k + radius)] = float(std::exp(-0.5 * d * d));
            sum += kernel[size_t(k + radius)];
        }
        for (float& k : kernel) k = float(k / sum);
        profile_.assign(size_t(n), 0.f);
        for (int i = 0; i < n; ++i) {
            double v = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int j = i + k;
                if (j >= 0 && j < n) v += cover[size_t(j)] * kernel[size_t(k + radius)];
            }
            profile_[size_t(i)] = float(v);
        }
        level_.resize(size_t(stored_.width()));
        blurred_.resize(size_t(stored_.width()));
        sums_.resize(size_t(stored_.width()) + 1);
        row_ = QByteArray(qsizetype(stored_.width()) * 3, '\0');
    }

    static QSize a4(int dpi) {
        return QSize(int(std::lround(kPageW * dpi / 25.4)), int(std::lround(kPageH * dpi / 25.4)));
    }

    QSize size() const { return stored_; }

    // Stored row `y` as RGB bytes (valid until the next call).
    const QByteArray& row(int y) {
        const int w = stored_.width();
        const Shot& s = shot_;
        for (int x = 0; x < w; ++x) {
            double ux = x, uy = y;
            switch (s.orientation) {
            case 3: ux = s.frame.width() - 1 - x; uy = s.frame.height() - 1 - y; break;
            case 6: ux = s.frame.width() - 1 - y; uy = x; break;
            case 8: ux = y; uy = s.frame.height() - 1 - x; break;
            default: break;
            }
            level_[size_t(x)] = float(lightAt(ux, uy) * reflectance(ux + 0.5, uy + 0.5));
        }
        // The camera moved along the sensor's rows while the shutter was open.
        const float* levels = level_.data();
        if (s.blur > 1) {
            // A running sum: each pixel the mean of the `blur` pixels around it.
            sums_[0] = 0;
            for (int x = 0; x < w; ++x) sums_[size_t(x) + 1] = sums_[size_t(x)] + level_[size_t(x)];
            for (int x = 0; x < w; ++x) {
                const int from = std::max(0, x - s.blur / 2), to = std::min(w, x - s.blur / 2 + s.blur);
                blurred_[size_t(x)] = float((sums_[size_t(to)] - sums_[size_t(from)]) / (to - from));
            }
            levels = blurred_.data();
        }
        uchar* out = reinterpret_cast<uchar*>(row_.data());
        quint32 state = mix(quint32(y) * 0x9e3779b1u ^ mix(s.seed));
        const auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return state;
        };
        // Roughly normal, sigma 1: four uniform draws added.
        const auto gauss = [&next] {
            const quint32 a = next(), b = next();
            return ((a >> 16) + (a & 0xffff) + (b >> 16) + (b & 0xffff)) / 65536.0 * 1.7320508 - 3.4641016;
        };
        double previous = gauss();
        double chromaR = 0, chromaB = 0;
        const bool colour = s.source != Source::Scan;
        for (int x = 0; x < w; ++x) {
            const double v = levels[x];
            double grey = v;
            if (s.noise > 0) {
                // The sensor's noise grows with the light (photon noise),
                // shared by neighbouring pixels as demosaicing shares it.
                const double here = gauss();
                const double n = (here + previous) * 0.7071;
                previous = here;
                grey += n * s.noise * std::sqrt(std::max(v, 8.0) / 128);
                if ((x & 1) == 0) {
                    chromaR = gauss() * s.noise * 0.5;
                    chromaB = gauss() * s.noise * 0.5;
                }
            }
            if (colour) {
                // Warm light on white paper.
                out[3 * x] = uchar(std::clamp(int(std::lround(grey * 1.03 + 3 + chromaR)), 0, 255));
                out[3 * x + 1] = uchar(std::clamp(int(std::lround(grey)), 0, 255));
                out[3 * x + 2] = uchar(std::clamp(int(std::lround(grey * 0.93 + chromaB)), 0, 255));
            } else {
                const uchar g = uchar(std::clamp(int(std::lround(grey)), 0, 255));
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = g;
            }
        }
        return row_;
    }

private:
    // The light falling on the upright frame's point.
    double lightAt(double x, double y) const {
        const double xn = (x - centre_.x()) / half_, yn = (y - centre_.y()) / half_;
        double l = shot_.light * (1 - vignette_ * (xn * xn + yn * yn)) * (1 + slopeX_ * xn + slopeY_ * yn);
        if (shadowDepth_ > 0) {
            const double d = (xn * shadowX_ + yn * shadowY_ - shadowAt_) / 0.12;
            l *= 1 - shadowDepth_ * phi(d);
        }
        return l;
    }

    // What the frame's point shows, as a share of white paper's light.
    double reflectance(double x, double y) const {
        double xn = x - centre_.x(), yn = y - centre_.y();
        const double wdiv = 1 + perspective_ * (xn + 0.5 * yn);
        xn /= wdiv;
        yn /= wdiv;
        const double u = (cos_ * xn + sin_ * yn) * mmPerPixel_ + origin_.x();
        const double v = (-sin_ * xn + cos_ * yn) * mmPerPixel_ + origin_.y();
        if (shot_.source == Source::Screenshot) {
            // The viewer's bar at the top, its grey around the page.
            if (y < shot_.frame.height() * 0.045) return 0.22;
            if (u < 0 || u > kPageW || v < 0 || v > kPageH) return 0.55;
            return printed(u, v);
        }
        if (u < 0 || u > kPageW || v < 0 || v > kPageH) {
            // A table's dark wood.
            return 0.3 + 0.05 * valueNoise(u / 9, v / 1.5, 77) + 0.02 * valueNoise(u / 0.8, v / 0.8, 78);
        }
        // Paper: its fibres and its gentle waves.
        const double paper = 1 + 0.025 * valueNoise(u / 0.3, v / 0.3, shot_.seed) + 0.012 * valueNoise(u / 6, v / 6, 5);
        return paper * printed(u, v);
    }

    // The print at the page's point: 1 for bare paper, less under ink.
    double printed(double u, double v) const {
        // The code, its edges soft.
        const double top = kCodeV - kCodeH / 2, bottom = kCodeV + kCodeH / 2;
        if (v > top - 4 * sigma_ && v < bottom + 4 * sigma_) {
            const int i = int((u - profileStart_) / step_);
            if (i < 0 || i >= int(profile_.size())) return 1;
            const double across = profile_[size_t(i)];
            if (across <= 0) return 1;
            const double down = phi((v - top + kBarGain / 2) / sigma_) - phi((v - bottom - kBarGain / 2) / sigma_);
            return 1 - 0.9 * across * down;
        }
        if (u < 14 || u > kPageW - 14) return 1;
        // The issuer's band at the top.
        if (v > 12 && v < 24) return (u < 40 && v > 14 && v < 22) ? 0.75 : 0.5;
        // A ruled table of the bill's items.
        if (v > 118 && v < 176) {
            const double row = std::fmod(v - 118, 11.5);
            if (row < 0.3) return 0.25;
            for (const double at : {14.2, 72.0, 140.0, 195.8})
                if (std::abs(u - at) < 0.15) return 0.25;
        }
        // The code's digits under it.
        if (v > 243.5 && v < 246) return glyph(u, v - 243.5, 9000, std::abs(u - kCodeU) < 24) ? 0.2 : 1;
        // Lines of text.
        if ((v > 30 && v < 210) || (v > 252 && v < 285)) {
            const double pitch = 4.8;
            const int line = int(v / pitch);
            const double inLine = v - line * pitch;
            const quint32 h = mix(quint32(line) * 0x27d4eb2du);
            if ((h & 7) == 0) return 1;  // a paragraph's break
            const double end = 14 + (kPageW - 28) * (0.45 + 0.55 * unit(h));
            return glyph(u, inLine, quint32(line), u < end) ? 0.22 : 1;
        }
        return 1;
    }

    // A glyph of 5 x 7 dots of 0.35 mm in a cell of 7, some cells spaces.
    static bool glyph(double u, double inLine, quint32 line, bool inText) {
        constexpr double dot = 0.35;
        if (!inText || inLine >= 7 * dot) return false;
        const int cell = int(u / (7 * dot)), cx = int(u / dot) % 7, cy = int(inLine / dot);
        const quint32 g = mix(quint32(cell) * 2246822519u ^ line * 3266489917u);
        return cx < 5 && (g >> 29) != 0 && ((g >> (cx * 5 + cy)) & 1);
    }

    Shot shot_;
    QSize stored_;
    double half_ = 1, mmPerPixel_ = 1, cos_ = 1, sin_ = 0, perspective_ = 0;
    QPointF centre_, origin_;
    double vignette_ = 0, slopeX_ = 0, slopeY_ = 0;
    double shadowX_ = 0, shadowY_ = 0, shadowAt_ = 0, shadowDepth_ = 0;
    double sigma_ = 0.1, step_ = 0.01, profileStart_ = 0;
    std::vector<float> profile_;
    std::vector<float> level_, blurred_;
    std::vector<double> sums_;
    QByteArray row_;
};

// As a phone saves a photo: EXIF with the orientation (no JFIF header),
// quality, chroma subsampling and progressive as asked; a row at a time.
bool writePhotoJpeg(Scene& scene, const Shot& shot, const QString& path) {
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = JDIMENSION(scene.size().width());
    cinfo.image_height = JDIMENSION(scene.size().height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    cinfo.write_JFIF_header = FALSE;
    jpeg_set_quality(&cinfo, shot.quality, TRUE);
    if (shot.chroma444) cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 1;
    if (shot.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const QByteArray exif = exifOrientation(shot.orientation);
    jpeg_write_marker(&cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.constData()),
                      unsigned(exif.size()));
    for (int y = 0; y < scene.size().height(); ++y) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<char*>(scene.row(y).constData()));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

// A 24-bit BMP, bottom row first, a row at a time.
bool writeBmp24(Scene& scene, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const int w = scene.size().width(), h = scene.size().height();
    const qint64 stride = (qint64(w) * 3 + 3) / 4 * 4;
    const qint64 pixels = stride * h;
    QByteArray head(54, '\0');
    head[0] = 'B';
    head[1] = 'M';
    qToLittleEndian<quint32>(quint32(54 + pixels), head.data() + 2);
    qToLittleEndian<quint32>(54, head.data() + 10);
    qToLittleEndian<quint32>(40, head.data() + 14);
    qToLittleEndian<qint32>(w, head.data() + 18);
    qToLittleEndian<qint32>(h, head.data() + 22);
    qToLittleEndian<quint16>(1, head.data() + 26);
    qToLittleEndian<quint16>(24, head.data() + 28);
    qToLittleEndian<quint32>(quint32(pixels), head.data() + 34);
    qToLittleEndian<qint32>(11811, head.data() + 38);  // 300 dpi, in pixels a metre
    qToLittleEndian<qint32>(11811, head.data() + 42);
    file.write(head);
    QByteArray line(qsizetype(stride), '\0');
    for (int y = h - 1; y >= 0; --y) {
        const QByteArray& rgb = scene.row(y);
        for (int x = 0; x < w; ++x) {
            line[3 * x] = rgb[3 * x + 2];
            line[3 * x + 1] = rgb[3 * x + 1];
            line[3 * x + 2] = rgb[3 * x];
        }
        file.write(line);
    }
    return file.error() == QFile::NoError;
}

// The 3, 12, 24 and 50 megapixel frames of a phone's camera.
QSize frameOf(int megapixels) {
    switch (megapixels) {
    case 3: return QSize(2048, 1536);
    case 12: return QSize(4000, 3000);
    case 24: return QSize(6000, 4000);
    default: return QSize(8160, 6120);
    }
}

// The sensor's noise in good light, as the phone's own noise reduction
// leaves it: smaller pixels, more of it. In dim light, two and a half
// times as much.
double daylightNoise(int megapixels) {
    switch (megapixels) {
    case 3: return 1.2;
    case 12: return 1.5;
    case 24: return 1.8;
    default: return 2;
    }
}

// The lens's blur in pixels: the more pixels, the less a lens resolves each.
double lensSoftness(int megapixels) {
    switch (megapixels) {
    case 3: return 0.7;
    case 12: return 0.9;
    case 24: return 1.1;
    default: return 1.4;
    }
}

struct PhotoArgs {
    QString kind = QStringLiteral("photo");
    int mp = 12;
    double code = 0.3;
    int orientation = 1;
    double tilt = 0;
    double perspective = 0;
    int blur = 0;
    bool dim = false;
    int quality = 90;
    bool chroma444 = false;
    bool progressive = false;
};

Shot photo(const PhotoArgs& a, quint32 seed) {
    Shot s;
    s.kind = a.kind;
    s.source = Source::Photo;
    s.file = FileKind::Jpeg;
    const QSize landscape = frameOf(a.mp);
    // Held upright for a turned one (a portrait frame), else across.
    s.frame = (a.orientation == 6 || a.orientation == 8) ? landscape.transposed() : landscape;
    s.code = a.code;
    s.orientation = a.orientation;
    s.tilt = a.tilt;
    s.perspective = a.perspective;
    s.blur = a.blur;
    s.noise = daylightNoise(a.mp) * (a.dim ? 2.5 : 1);
    s.light = a.dim ? 150 : 215;
    s.soft = lensSoftness(a.mp);
    s.quality = a.quality;
    s.chroma444 = a.chroma444;
    s.progressive = a.progressive;
    s.seed = seed;
    QString name = QStringLiteral("%1-%2mp-c%3").arg(a.kind).arg(a.mp).arg(int(std::lround(a.code * 100)), 2, 10,
                                                                          QLatin1Char('0'));
    if (a.orientation != 1) name += QStringLiteral("-o%1").arg(a.orientation);
    if (a.tilt != 0) name += QStringLiteral("-tilt%1").arg(a.tilt);
    if (a.perspective != 0) name += QStringLiteral("-persp");
    if (a.blur != 0) name += QStringLiteral("-blur%1").arg(a.blur);
    name += QStringLiteral("-q%1-%2").arg(a.quality).arg(a.chroma444 ? QStringLiteral("444") : QStringLiteral("420"));
    if (a.progressive) name += QStringLiteral("-prog");
    s.name = name + QStringLiteral(".jpg");
    return s;
}

Shot scan(int dpi, FileKind file, QSize area = QSize()) {
    Shot s;
    s.kind = QStringLiteral("scan");
    s.source = Source::Scan;
    s.file = file;
    s.dpi = dpi;
    s.frame = area.isValid() ? area : Scene::a4(dpi);
    s.noise = 1.8;
    s.soft = 0.6;
    s.light = 238;
    s.tilt = 0.3;
    s.seed = quint32(dpi) * 7 + (file == FileKind::Bmp24 ? 1 : 0);
    s.name = QStringLiteral("scan-%1dpi-%2").arg(dpi).arg(file == FileKind::Bmp24 ? QStringLiteral("rgb24.bmp")
                                                                                   : QStringLiteral("grey.png"));
    if (area.isValid()) s.name.insert(s.name.indexOf(QLatin1Char('-'), 5), QStringLiteral("-area"));
    return s;
}

Shot screenshot(const QString& what, QSize frame, double code) {
    Shot s;
    s.kind = QStringLiteral("screenshot");
    s.source = Source::Screenshot;
    s.file = FileKind::RgbPng;
    s.frame = frame;
    s.code = code;
    s.soft = 0.4;
    s.light = 252;
    s.seed = quint32(frame.width() * 31 + frame.height());
    s.name = QStringLiteral("screenshot-%1-%2x%3-c%4.png").arg(what).arg(frame.width()).arg(frame.height())
                 .arg(int(std::lround(code * 100)));
    return s;
}

}  // namespace

QByteArray expectedCode() {
    return kBillCode;
}

QList<Shot> corpus() {
    QList<Shot> out;
    quint32 seed = 1000;
    // The JPEG settings phones and editors use, taken in turn.
    const int qualities[] = {92, 85, 80, 90, 75, 70, 88, 82};
    int turn = 0;
    const auto add = [&](PhotoArgs a) {
        a.quality = qualities[turn % 8];
        // Editors and web tools save progressive files in 4:2:0.
        a.progressive = turn % 4 == 3;
        a.chroma444 = !a.progressive && turn % 3 == 2;
        ++turn;
        out.append(photo(a, ++seed));
    };
    // Ordinary photos: the whole bill in the frame (a small code) to the
    // code filling most of it.
    for (const double c : {0.08, 0.12, 0.20, 0.30, 0.45, 0.60}) add({.mp = 3, .code = c});
    for (const double c : {0.08, 0.10, 0.12, 0.16}) add({.kind = QStringLiteral("small"), .mp = 12, .code = c});
    for (const double c : {0.20, 0.30, 0.45, 0.60}) add({.mp = 12, .code = c});
    for (const double c : {0.08, 0.12, 0.16}) add({.kind = QStringLiteral("small"), .mp = 24, .code = c});
    for (const double c : {0.20, 0.30, 0.45}) add({.mp = 24, .code = c});
    for (const double c : {0.08, 0.10, 0.12, 0.14, 0.16})
        add({.kind = QStringLiteral("small"), .mp = 50, .code = c});
    for (const double c : {0.20, 0.30, 0.45, 0.60}) add({.mp = 50, .code = c});
    // Held upright, stored turned.
    add({.kind = QStringLiteral("turned"), .mp = 12, .code = 0.30, .orientation = 6});
    add({.kind = QStringLiteral("turned"), .mp = 12, .code = 0.25, .orientation = 8});
    add({.kind = QStringLiteral("turned"), .mp = 24, .code = 0.30, .orientation = 3});
    add({.kind = QStringLiteral("turned"), .mp = 50, .code = 0.40, .orientation = 6});
    add({.kind = QStringLiteral("turned"), .mp = 3, .code = 0.35, .orientation = 8});
    // Tilted, and seen at an angle.
    add({.kind = QStringLiteral("tilt"), .mp = 12, .code = 0.25, .tilt = 2});
    add({.kind = QStringLiteral("tilt"), .mp = 12, .code = 0.30, .tilt = 5});
    add({.kind = QStringLiteral("tilt"), .mp = 24, .code = 0.25, .tilt = 5});
    add({.kind = QStringLiteral("tilt"), .mp = 50, .code = 0.20, .tilt = 2});
    add({.kind = QStringLiteral("tilt"), .mp = 50, .code = 0.40, .tilt = 5});
    add({.kind = QStringLiteral("persp"), .mp = 12, .code = 0.30, .tilt = 1, .perspective = 0.25});
    add({.kind = QStringLiteral("persp"), .mp = 24, .code = 0.25, .tilt = -2, .perspective = 0.3});
    // A moving hand.
    add({.kind = QStringLiteral("blur"), .mp = 50, .code = 0.20, .blur = 4});
    add({.kind = QStringLiteral("blur"), .mp = 50, .code = 0.20, .blur = 6});
    add({.kind = QStringLiteral("blur"), .mp = 12, .code = 0.40, .blur = 4});
    add({.kind = QStringLiteral("blur"), .mp = 24, .code = 0.45, .blur = 6});
    // Large photos in dim light: the sensor's noise strong at full size.
    for (const double c : {0.20, 0.30, 0.35, 0.40, 0.45, 0.50, 0.60})
        add({.kind = QStringLiteral("noisy"), .mp = 50, .code = c, .dim = true});
    add({.kind = QStringLiteral("noisy"), .mp = 12, .code = 0.30, .dim = true});
    // More of the moving hand and the tilt, on other frames.
    add({.kind = QStringLiteral("blur"), .mp = 12, .code = 0.20, .blur = 4});
    add({.kind = QStringLiteral("blur"), .mp = 24, .code = 0.20, .blur = 6});
    add({.kind = QStringLiteral("tilt"), .mp = 50, .code = 0.16, .tilt = 2});
    // Scans of the page.
    for (const int dpi : {200, 300, 600}) {
        out.append(scan(dpi, FileKind::GreyPng));
        out.append(scan(dpi, FileKind::Bmp24));
    }
    // Screenshots of the bill shown on a phone and on a desktop.
    out.append(screenshot(QStringLiteral("phone"), QSize(1080, 2400), 0.20));
    out.append(screenshot(QStringLiteral("phone"), QSize(1170, 2532), 0.40));
    out.append(screenshot(QStringLiteral("desktop"), QSize(1920, 1080), 0.22));
    out.append(screenshot(QStringLiteral("desktop"), QSize(2560, 1440), 0.16));
    return out;
}

QList<Shot> smallCorpus() {
    QList<Shot> out;
    PhotoArgs a{.mp = 3, .code = 0.45, .quality = 85};
    Shot s = photo(a, 7);
    s.frame = QSize(1024, 768);
    s.name.replace(QStringLiteral("3mp"), QStringLiteral("1mp"));
    out.append(s);
    a.orientation = 6;
    a.kind = QStringLiteral("turned");
    a.progressive = true;
    a.chroma444 = true;
    s = photo(a, 8);
    s.frame = QSize(768, 1024);
    s.name.replace(QStringLiteral("3mp"), QStringLiteral("1mp"));
    out.append(s);
    out.append(scan(300, FileKind::GreyPng, QSize(900, 500)));
    out.append(scan(300, FileKind::Bmp24, QSize(900, 500)));
    out.append(screenshot(QStringLiteral("desktop"), QSize(800, 600), 0.5));
    return out;
}

bool write(const Shot& shot, const QString& dir) {
    Scene scene(shot);
    const QString path = QDir(dir).filePath(shot.name);
    switch (shot.file) {
    case FileKind::Jpeg: return writePhotoJpeg(scene, shot, path);
    case FileKind::GreyPng: return writePng(scene, path, true);
    case FileKind::RgbPng: return writePng(scene, path, false);
    case FileKind::Bmp24: return writeBmp24(scene, path);
    }
    return false;
}

bool writeAll(const QList<Shot>& shots, const QString& dir, int cores) {
    if (!QDir().mkpath(dir)) return false;
    // The largest first, so that no thread is left with a large one at the end.
    QList<qsizetype> order(shots.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&shots](qsizetype a, qsizetype b) {
        return qint64(shots[a].frame.width()) * shots[a].frame.height() >
               qint64(shots[b].frame.width()) * shots[b].frame.height();
    });
    std::atomic<int> nextShot = 0;
    std::atomic<bool> ok = true;
    std::vector<std::thread> workers;
    for (int c = 0; c < std::max(1, cores); ++c) {
        workers.emplace_back([&] {
            for (int i = nextShot++; i < shots.size(); i = nextShot++) {
                const Shot& shot = shots[order[i]];
                if (!write(shot, dir)) ok = false;
                std::fprintf(stderr, "%s\n", qPrintable(shot.name));
            }
        });
    }
    for (std::thread& t : workers) t.join();
    QFile manifest(QDir(dir).filePath(QString::fromLatin1(kManifest)));
    if (!manifest.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (const Shot& s : shots)
        manifest.write(s.name.toUtf8() + '\t' + s.kind.toUtf8() + '\t' + expectedCode() + '\n');
    return ok && manifest.error() == QFile::NoError;
}

}  // namespace bill_corpus
