#include "BillCorpus.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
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

Bars symbolBars(int symbology = BARCODE_C25INTER, const QByteArray& data = kBillCode) {
    const QImage drawn = drawBarcode(symbology, data).convertToFormat(QImage::Format_Grayscale8);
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
template <class Picture>
bool writePhotoJpeg(Picture& scene, const Shot& shot, const QString& path) {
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
template <class Picture>
bool writeBmp24(Picture& scene, const QString& path) {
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

// ---- The later classes: pages of their own print lying on a surface ----------

// The mod-11 check digit of `digits`: weighted from the rightmost leftwards
// with 2, 3, 4, 5, 6, 7, 2, 3, ..., the sum's remainder by 11 giving 0 for 0
// or 1, else 11 less the remainder.
int checkDigit(const QByteArray& digits) {
    int sum = 0, weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += (digits[i] - '0') * weight;
        weight = weight == 7 ? 2 : weight + 1;
    }
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

bool passesCheck(const QByteArray& digits) {
    return digits.size() >= 2 && digits.back() - '0' == checkDigit(digits.left(digits.size() - 1));
}

// Numbers drawn from a seed, the same for the same seed.
class Draw {
public:
    explicit Draw(quint32 seed) : state_(mix(seed * 0x2545f491u + 0x3c6ef372u)) {}
    double uniform() {
        state_ = mix(state_ + 0x9e3779b9u);
        return unit(state_);
    }
    double between(double a, double b) { return a + (b - a) * uniform(); }
    int below(int n) { return std::min(n - 1, int(uniform() * n)); }
    bool chance(double p) { return uniform() < p; }
    double sign() { return chance(0.5) ? -1 : 1; }
    quint32 next() {
        state_ = mix(state_ + 0x9e3779b9u);
        return state_;
    }

private:
    quint32 state_;
};

inline quint64 mix64(quint64 h) {
    h += 0x9e3779b97f4a7c15ull;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
    return h ^ (h >> 31);
}

// A bill's code: the bill id (the issuer's and the subscriber's eleven
// digits, the bill's type, its check digit), then the payment id (the
// amount in thousands of rials, the year's digit, the period, the payment
// id's own check digit and the one over both ids), zeros before it to 13.
QByteArray makeBillCode(Draw& d) {
    QByteArray bill;
    bill += char('1' + d.below(9));
    for (int i = 0; i < 10; ++i) bill += char('0' + d.below(10));
    bill += char('1' + d.below(9));
    bill += char('0' + checkDigit(bill));
    QByteArray pay = QByteArray::number(1 + d.below(d.chance(0.5) ? 900 : 60000));
    pay += char('0' + d.below(10));
    const int period = 1 + d.below(12);
    pay += char('0' + period / 10);
    pay += char('0' + period % 10);
    pay += char('0' + checkDigit(pay));
    pay += char('0' + checkDigit(bill + pay));
    return bill + pay.rightJustified(13, '0');
}

// 26 digits as a bill's code is, one of whose check digits fails: a wrong
// digit somewhere, or a wrong check digit.
QByteArray wrongBillCode(Draw& d);

// A pixel's box blur as a Gaussian: sigma of a uniform spread over one.
constexpr double kBoxSigma = 0.28867513;

// Where a barcode lies on its page and how much ink each point holds: its
// bars across, blurred by the pixel they fall in (the lens's blur comes
// after, over the whole picture), and the box around it kept clear of any
// other print (its quiet zones, the margin above, its digits below).
class SymbolInk {
public:
    SymbolInk(const Symbol& symbol, double mmPerPixel) {
        const Bars bars = symbolBars(symbol.symbology, symbol.data);
        const double mmPerUnit = symbol.width / bars.units;
        double narrowest = bars.units;
        for (size_t i = 0; i < bars.bars.size(); ++i) {
            narrowest = std::min(narrowest, bars.bars[i].second - bars.bars[i].first);
            if (i + 1 < bars.bars.size()) narrowest = std::min(narrowest, bars.bars[i + 1].first - bars.bars[i].second);
        }
        left_ = symbol.centre.x() - symbol.width / 2;
        top_ = symbol.centre.y() - symbol.height / 2;
        bottom_ = top_ + symbol.height;
        const double quiet = std::max(12 * narrowest * mmPerUnit, 5.0);
        clear_ = QRectF(left_ - quiet, top_ - 2.5, symbol.width + 2 * quiet, symbol.height + 5);
        sigma_ = kBoxSigma * mmPerPixel;
        step_ = mmPerPixel / 8;
        start_ = left_ - 5 * sigma_ - 1;
        const int n = int((symbol.width + 10 * sigma_ + 2) / step_) + 2;
        std::vector<float> cover(size_t(n), 0.f);
        for (const auto& [a, b] : bars.bars) {
            const double from = left_ + a * mmPerUnit - kBarGain / 2, to = left_ + b * mmPerUnit + kBarGain / 2;
            const int i0 = std::max(0, int((from - start_) / step_));
            const int i1 = std::min(n - 1, int((to - start_) / step_) + 1);
            for (int i = i0; i <= i1; ++i) {
                const double lo = start_ + (i - 0.5) * step_, hi = lo + step_;
                const double part = std::max(0.0, std::min(hi, to) - std::max(lo, from)) / step_;
                cover[size_t(i)] = float(std::min(1.0, cover[size_t(i)] + part));
            }
        }
        const int radius = std::max(1, int(4 * sigma_ / step_));
        std::vector<float> kernel(size_t(2 * radius + 1));
        double sum = 0;
        for (int k = -radius; k <= radius; ++k) {
            const double x = k * step_ / sigma_;
            kernel[size_t(k + radius)] = float(std::exp(-0.5 * x * x));
            sum += kernel[size_t(k + radius)];
        }
        profile_.assign(size_t(n), 0.f);
        for (int i = 0; i < n; ++i) {
            double v = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int j = i + k;
                if (j >= 0 && j < n) v += cover[size_t(j)] * kernel[size_t(k + radius)];
            }
            profile_[size_t(i)] = float(v / sum);
        }
    }
    const QRectF& clear() const { return clear_; }
    // The share of the point under ink.
    double cover(double u, double v) const {
        if (v < top_ - 4 * sigma_ || v > bottom_ + 4 * sigma_) return 0;
        const int i = int((u - start_) / step_);
        if (i < 0 || i >= int(profile_.size())) return 0;
        const double across = profile_[size_t(i)];
        if (across <= 0) return 0;
        return across * (phi((v - top_ + kBarGain / 2) / sigma_) - phi((v - bottom_ - kBarGain / 2) / sigma_));
    }

private:
    double left_ = 0, top_ = 0, bottom_ = 0;
    QRectF clear_;
    double sigma_ = 0.1, step_ = 0.01, start_ = 0;
    std::vector<float> profile_;
};

// A glyph of 5 x 7 dots in a cell 7 dots wide, `across` from the line's
// right end (Persian runs right to left) and `down` from its top; some cells
// are spaces, and most letters join their neighbours on the line they sit
// on, as Persian's do. Bold strokes are half a dot wider each way.
inline bool glyphInk(double across, double down, double dot, quint64 line, bool bold) {
    const auto at = [dot, line](double a, double d) {
        if (a < 0 || d < 0 || d >= 7 * dot) return false;
        const int cell = int(a / (7 * dot)), cx = int(a / dot) - 7 * cell, cy = int(d / dot);
        const quint64 g = mix64(line ^ (quint64(cell) * 0x9e3779b97f4a7c15ull));
        if ((g & 7) == 0) return false;  // a space
        if (cy == 5 && ((g >> 3) & 3) != 0) return true;
        const quint64 h = mix64(g);
        return cx < 5 && ((g >> (8 + cx * 5 + cy)) & (h >> (8 + cx * 5 + cy)) & 1);
    };
    if (at(across, down)) return true;
    return bold && (at(across - 0.5 * dot, down) || at(across, down - 0.5 * dot) ||
                    at(across - 0.5 * dot, down - 0.5 * dot));
}

// Lines of text, set from the right, each of its own length; now and then
// an empty line between paragraphs.
struct TextBlock {
    double top = 0, bottom = 0, left = 0, right = 0;
    double pitch = 4.5, dot = 0.33;
    bool bold = false;
    double ink = 0.78;     // darkness, 1 black
    double fill = 0.45;    // the shortest line, as a share of the width
    bool breaks = true;    // empty lines between paragraphs
    quint64 seed = 1;
    double at(double u, double v) const {
        if (v < top || v >= bottom || u < left || u >= right) return 0;
        const int line = int((v - top) / pitch);
        const double down = v - top - line * pitch;
        if (down >= 7 * dot) return 0;
        const quint64 key = mix64(seed * 1000003u + quint64(line));
        if (breaks && (key & 15) == 0) return 0;
        const double length = (right - left) * (fill + (1 - fill) * ((key >> 40) & 0xffff) / 65536.0);
        const double across = right - u;
        if (across > length) return 0;
        return glyphInk(across, down, dot, key, bold) ? ink : 0;
    }
};

// A ruled table: rows of one height between rules, columns between rules,
// a line of text in each cell, the head row shaded.
struct Table {
    double top = 0, rowHeight = 8;
    int rows = 5;
    std::vector<double> columns;  // the rules' places across, left to right
    double rule = 0.3, ink = 0.78, dot = 0.3;
    bool shadedHead = true;
    quint64 seed = 1;
    double at(double u, double v) const {
        const double bottom = top + rows * rowHeight;
        if (v < top - rule || v > bottom + rule || u < columns.front() - rule || u > columns.back() + rule) return 0;
        const int nearest = int(std::lround((v - top) / rowHeight));
        if (std::abs(v - top - nearest * rowHeight) < rule / 2) return ink;
        for (const double c : columns)
            if (std::abs(u - c) < rule / 2) return ink;
        if (v < top || v >= bottom || u < columns.front() || u >= columns.back()) return 0;
        const int row = int((v - top) / rowHeight);
        const size_t column = size_t(std::upper_bound(columns.begin(), columns.end(), u) - columns.begin()) - 1;
        const double shade = shadedHead && row == 0 ? 0.12 : 0;
        const double down = v - top - row * rowHeight - (rowHeight - 7 * dot) / 2;
        const quint64 key = mix64(seed * 7919u + quint64(row) * 131u + column);
        const double cell = columns[column + 1] - columns[column] - 2.4;
        const double length = cell * (0.25 + 0.75 * ((key >> 40) & 0xffff) / 65536.0);
        const double across = columns[column + 1] - 1.2 - u;
        if (across < 0 || across > length) return shade;
        return glyphInk(across, down, dot, key, row == 0) ? ink : shade;
    }
};

// A ledger's grid: thin lines every `pitch` both ways over an area.
struct Grid {
    QRectF area;
    double pitch = 5, width = 0.2, ink = 0.4;
    double at(double u, double v) const {
        if (!area.contains(u, v)) return 0;
        const double du = std::fmod(u - area.left(), pitch), dv = std::fmod(v - area.top(), pitch);
        return (du < width / 2 || du > pitch - width / 2 || dv < width / 2 || dv > pitch - width / 2) ? ink : 0;
    }
};

// A round stamp: two rings with a line of text between them, the disc
// inside hatched with parallel lines; the ink uneven, here and there gone.
struct Stamp {
    QPointF centre;
    double radius = 15, pitch = 0.8, angle = 0, ink = 0.55;
    quint32 seed = 1;
    double at(double u, double v) const {
        const double du = u - centre.x(), dv = v - centre.y();
        const double d = std::sqrt(du * du + dv * dv);
        if (d > radius + 0.5) return 0;
        bool inked = std::abs(d - radius) < 0.45 || std::abs(d - (radius - 3.4)) < 0.3;
        if (!inked && d > radius - 3.1 && d < radius - 0.7) {
            const double theta = std::atan2(dv, du) + M_PI;
            inked = glyphInk(theta * (radius - 1.9), radius - 0.85 - d, 0.3, seed, false);
        }
        if (!inked && d < radius - 3.9) {
            const double s = du * std::cos(angle) + dv * std::sin(angle);
            inked = std::fmod(s + 1000 * pitch, pitch) < 0.45 * pitch;
        }
        if (!inked || valueNoise(u / 1.3, v / 1.3, seed + 1) < -0.55) return 0;
        return ink * (0.8 + 0.2 * valueNoise(u / 2.5, v / 2.5, seed));
    }
};

// A filled or outlined rectangle: the issuer's band, its logo, boxes.
struct Box {
    QRectF box;
    double ink = 0.5;
    double outline = 0;  // the outline's width; 0 filled
    double at(double u, double v) const {
        if (!box.adjusted(-outline / 2, -outline / 2, outline / 2, outline / 2).contains(u, v)) return 0;
        if (outline == 0) return ink;
        return box.adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2).contains(u, v) ? 0 : ink;
    }
};

// A page's print, laid out from its seed around its codes: the issuer's
// band, paragraphs with headings (some in boxes), what its flags add, the
// digits under each bill code and small print at the foot. Nothing is
// printed in a code's clear box.
class SheetPrint {
public:
    SheetPrint(const Sheet& sheet, double mmPerPixel) : seed_(sheet.seed) {
        Draw d(sheet.seed);
        const double w = sheet.size.width(), h = sheet.size.height();
        const double margin = d.between(8, 14);
        paper_ = d.between(0.9, 1.0);
        const double black = d.between(0.72, 0.84);
        const bool bold = sheet.print & kBold;
        for (const Symbol& s : sheet.symbols) symbols_.emplace_back(s, mmPerPixel);
        // The band the codes take.
        double codeTop = h - margin - d.between(25, 45), codeBottom = codeTop;
        if (!symbols_.empty()) {
            codeTop = h;
            codeBottom = 0;
            for (const SymbolInk& s : symbols_) {
                codeTop = std::min(codeTop, s.clear().top());
                codeBottom = std::max(codeBottom, s.clear().bottom() + 3);
            }
        }
        // The issuer's band and logo.
        const double band = d.between(9, 15);
        boxes_.push_back({QRectF(margin, margin, w - 2 * margin, band), d.between(0.3, 0.55)});
        boxes_.push_back({QRectF(w - margin - band * 1.2, margin + 1, band - 2, band - 2), 0.85});
        double v = margin + band + d.between(3, 7);
        const auto paragraph = [&](double top, double bottom, double left, double right, bool heavy) {
            TextBlock t;
            t.top = top;
            t.bottom = bottom;
            t.left = left;
            t.right = right;
            t.dot = heavy ? d.between(0.36, 0.45) : d.between(0.26, 0.36);
            t.pitch = 7 * t.dot * d.between(1.45, 1.9);
            t.bold = heavy;
            t.ink = black;
            t.fill = d.between(0.2, 0.6);
            t.seed = d.next();
            texts_.push_back(t);
        };
        const auto heading = [&](double top, double left, double right) {
            TextBlock t;
            t.dot = bold ? d.between(0.6, 0.85) : d.between(0.38, 0.5);
            t.top = top;
            t.bottom = top + 7 * t.dot + 0.01;
            t.pitch = 8 * t.dot;
            t.left = left;
            t.right = right;
            t.bold = true;
            t.ink = black;
            t.fill = d.between(0.2, 0.5);
            t.seed = d.next();
            texts_.push_back(t);
            return t.bottom + d.between(2, 4);
        };
        // What stands right above the codes: a table (with text set on top
        // of it), or paragraphs to the end of the body.
        const double bodyBottom = codeTop - d.between(1, 7);
        double upperBottom = bodyBottom;
        if (sheet.print & kTable) {
            Table t;
            t.rowHeight = d.between(5, 12);
            t.rows = 3 + d.below(8);
            while (t.rows > 2 && t.rows * t.rowHeight > 0.6 * (bodyBottom - v)) --t.rows;
            t.top = bodyBottom - t.rows * t.rowHeight;
            const int columns = 3 + d.below(4);
            t.columns.push_back(margin);
            for (int c = 1; c < columns; ++c)
                t.columns.push_back(margin + (w - 2 * margin) * (c + d.between(-0.3, 0.3)) / columns);
            t.columns.push_back(w - margin);
            t.rule = d.between(0.18, 0.4);
            t.ink = black;
            t.dot = std::min(0.34, t.rowHeight * 0.55 / 7);
            t.shadedHead = d.chance(0.6);
            t.seed = d.next();
            tables_.push_back(t);
            upperBottom = t.top - d.between(4, 9);
            if (sheet.print & kTextOverTable) {
                const double over = t.top - d.between(0.3, 1.2);
                const double top = std::max(v, over - d.between(15, 35));
                paragraph(top, over, margin, w - margin, bold);
                upperBottom = top - d.between(3, 6);
            }
        }
        // Paragraphs under headings, some in boxes, down to what is below.
        while (v + 20 < upperBottom) {
            v = heading(v, margin + 2, w - margin - 2);
            const double bottom = std::min(upperBottom, v + d.between(14, 45));
            if (bottom - v < 6) break;
            const bool boxed = !bold && d.chance(0.4);
            const double inset = boxed ? 2.5 : 0;
            paragraph(v + inset, bottom - inset, margin + inset + 1, w - margin - inset - 1, bold && d.chance(0.5));
            if (boxed) boxes_.push_back({QRectF(margin, v, w - 2 * margin, bottom - v), black, d.between(0.2, 0.35)});
            v = bottom + d.between(3, 7);
        }
        // Text in the codes' rows, left and right of their clear boxes.
        if ((sheet.print & kTextBesideCode) && !symbols_.empty()) {
            const QRectF c = symbols_.front().clear();
            if (c.left() - margin > 15) paragraph(c.top() + 1, c.bottom(), margin, c.left(), false);
            if (w - margin - c.right() > 15) paragraph(c.top() + 1, c.bottom(), c.right(), w - margin, bold);
        }
        // The digits under each bill code, and the small print at the foot.
        for (const Symbol& s : sheet.symbols) {
            if (s.symbology != BARCODE_C25INTER || s.data.size() != 26) continue;
            TextBlock t;
            t.dot = 0.3;
            t.top = s.centre.y() + s.height / 2 + 2.6;
            t.bottom = t.top + 7 * t.dot;
            t.left = s.centre.x() - s.width * 0.45;
            t.right = s.centre.x() + s.width * 0.45;
            t.fill = 0.95;
            t.breaks = false;
            t.ink = black;
            t.seed = d.next();
            texts_.push_back(t);
        }
        if (h - margin - codeBottom > 8) paragraph(codeBottom + 3, h - margin, margin, w - margin, false);
        if (sheet.print & kLedger)
            grids_.push_back({QRectF(margin, margin + band + 1, w - 2 * margin, h - 2 * margin - band - 1), 5,
                              d.between(0.15, 0.28), d.between(0.3, 0.55)});
        // A stamp beside the bill's code, clear of its box.
        if ((sheet.print & kStamp) && !symbols_.empty()) {
            const QRectF c = symbols_.front().clear();
            Stamp s;
            s.radius = d.between(11, 18);
            const double room = w - margin - c.right(), left = c.left() - margin;
            const double y = c.center().y() + d.between(-0.5, 0.5) * s.radius;
            if (room >= 2 * s.radius || left >= 2 * s.radius)
                s.centre = room >= left ? QPointF(c.right() + s.radius + d.between(0.5, 3), y)
                                        : QPointF(c.left() - s.radius - d.between(0.5, 3), y);
            else
                s.centre = QPointF(c.center().x() + d.between(-0.3, 0.3) * c.width(), c.top() - s.radius - 1);
            s.pitch = d.between(0.5, 1.1);
            // Most often across the code's rows, as its bars stand.
            s.angle = d.chance(0.6) ? 0 : d.between(0.3, 1.3);
            s.ink = d.between(0.45, 0.65);
            s.seed = d.next();
            stamps_.push_back(s);
        }
    }

    // What the page's point shows, as a share of white paper's light.
    double reflectance(double u, double v) const {
        const double paper =
            paper_ * (1 + 0.025 * valueNoise(u / 0.3, v / 0.3, seed_) + 0.012 * valueNoise(u / 6, v / 6, seed_ + 5));
        for (const SymbolInk& s : symbols_)
            if (s.clear().contains(u, v)) return paper * (1 - 0.9 * s.cover(u, v));
        double dark = 0;
        for (const Box& b : boxes_) dark = std::max(dark, b.at(u, v));
        for (const TextBlock& t : texts_) dark = std::max(dark, t.at(u, v));
        for (const Table& t : tables_) dark = std::max(dark, t.at(u, v));
        for (const Grid& g : grids_) dark = std::max(dark, g.at(u, v));
        double light = 1 - dark;
        for (const Stamp& s : stamps_) light *= 1 - s.at(u, v);
        return paper * light;
    }

private:
    quint32 seed_;
    double paper_ = 1;
    std::vector<SymbolInk> symbols_;
    std::vector<Box> boxes_;
    std::vector<TextBlock> texts_;
    std::vector<Table> tables_;
    std::vector<Grid> grids_;
    std::vector<Stamp> stamps_;
};

// The later classes' scene, a stored row at a time: where each of the
// sensor's pixels falls on the surface (orientation, tilt, perspective,
// scale), which page lies there and what it prints, or the surface; the
// light, a glare; then the lens's blur over the whole picture, the motion's
// along the rows, and the sensor's noise.
class PrintedScene {
public:
    explicit PrintedScene(const Shot& shot) : shot_(shot), scenery_(*shot.scenery) {
        const int w = shot.frame.width(), h = shot.frame.height();
        const bool sideways = shot.orientation == 6 || shot.orientation == 8;
        stored_ = sideways ? QSize(h, w) : QSize(w, h);
        const double longer = std::max(w, h);
        half_ = longer / 2;
        const Sheet& first = scenery_.sheets.front();
        const double codeWidth = first.symbols.isEmpty() ? kCodeW : first.symbols.front().width;
        const double scale = shot.source == Source::Scan ? shot.dpi / 25.4 : shot.code * longer / codeWidth;
        mmPerPixel_ = 1 / scale;
        const double angle = shot.tilt * M_PI / 180;
        cos_ = std::cos(angle);
        sin_ = std::sin(angle);
        perspective_ = shot.perspective / longer;
        centre_ = QPointF(w / 2.0, h / 2.0);
        for (const Sheet& s : scenery_.sheets) {
            Placed p{SheetPrint(s, mmPerPixel_), s.at, s.size, std::cos(s.angle * M_PI / 180),
                     std::sin(s.angle * M_PI / 180)};
            sheets_.push_back(std::move(p));
        }
        Draw d(shot.seed ^ 0x5bd1e995u);
        // The hand moves the aim within the room the frame leaves around
        // every code (and the page's middle, for a scan).
        double ox = 0, oy = 0;
        if (shot.source != Source::Scan) {
            double minX = 0, maxX = 0, minY = 0, maxY = 0;
            for (const Sheet& s : scenery_.sheets) {
                const double c = std::cos(s.angle * M_PI / 180), si = std::sin(s.angle * M_PI / 180);
                for (const Symbol& sym : s.symbols) {
                    for (const double cx : {-0.5, 0.5}) {
                        for (const double cy : {-0.5, 0.5}) {
                            const double pu = sym.centre.x() + cx * (sym.width + 12), pv = sym.centre.y() + cy * (sym.height + 6);
                            const double wx = s.at.x() + c * pu - si * pv - scenery_.aim.x();
                            const double wy = s.at.y() + si * pu + c * pv - scenery_.aim.y();
                            const double fx = (cos_ * wx - sin_ * wy) * scale, fy = (sin_ * wx + cos_ * wy) * scale;
                            minX = std::min(minX, fx);
                            maxX = std::max(maxX, fx);
                            minY = std::min(minY, fy);
                            maxY = std::max(maxY, fy);
                        }
                    }
                }
            }
            const auto place = [&d, this](double lo, double hi) {
                if (lo > hi) return (lo + hi) / 2;
                return (lo + hi) / 2 + d.between(-1, 1) * scenery_.wander * (hi - lo) / 2;
            };
            ox = place(-w / 2.0 + 0.04 * w - minX, w / 2.0 - 0.04 * w - maxX);
            oy = place(-h / 2.0 + 0.06 * h - minY, h / 2.0 - 0.06 * h - maxY);
        }
        origin_ = scenery_.aim - QPointF(cos_ * ox + sin_ * oy, -sin_ * ox + cos_ * oy) * mmPerPixel_;
        // The light: falling off towards the edges, a slope across, a soft
        // shadow over one side on most photos, a glare on some.
        if (shot.source == Source::Photo) {
            vignette_ = d.between(0.1, 0.3);
            slopeX_ = d.between(-0.08, 0.08);
            slopeY_ = d.between(-0.08, 0.08);
            if (d.chance(0.6)) {
                const double a = d.between(-M_PI, M_PI);
                shadowX_ = std::cos(a);
                shadowY_ = std::sin(a);
                shadowAt_ = d.between(0.3, 0.85);
                shadowDepth_ = d.between(0.15, 0.35);
                shadowSoft_ = d.between(0.05, 0.2);
            }
            glareX_ = d.between(-0.6, 0.6);
            glareY_ = d.between(-0.45, 0.45);
            glareR_ = d.between(0.12, 0.3);
        } else if (shot.source == Source::Scan) {
            slopeX_ = 0.01;
        }
        // The surface under the pages.
        surfaceAngle_ = d.between(-M_PI, M_PI);
        surfacePitch_ = d.between(4, 12);
        surfaceDark_ = d.between(0.12, 0.3);
        surfaceLight_ = d.between(0.6, 0.85);
        surfaceSeed_ = d.next();
        // The lens's blur as a Gaussian over the rows kept around the one
        // asked for.
        const double sigma = std::sqrt(shot.soft * shot.soft + shot.defocus * shot.defocus);
        radius_ = std::max(1, int(std::ceil(3 * sigma)));
        kernel_.resize(size_t(2 * radius_ + 1));
        double sum = 0;
        for (int k = -radius_; k <= radius_; ++k) {
            kernel_[size_t(k + radius_)] = float(std::exp(-0.5 * k * k / (sigma * sigma)));
            sum += kernel_[size_t(k + radius_)];
        }
        for (float& k : kernel_) k = float(k / sum);
        slots_.resize(size_t(2 * radius_ + 1));
        for (Slot& s : slots_) s.levels.resize(size_t(stored_.width()));
        raw_.resize(size_t(stored_.width()));
        level_.resize(size_t(stored_.width()));
        blurred_.resize(size_t(stored_.width()));
        sums_.resize(size_t(stored_.width()) + 1);
        row_ = QByteArray(qsizetype(stored_.width()) * 3, '\0');
    }

    QSize size() const { return stored_; }

    // Stored row `y` as RGB bytes (valid until the next call).
    const QByteArray& row(int y) {
        const int w = stored_.width(), h = stored_.height();
        std::fill(level_.begin(), level_.end(), 0.f);
        for (int k = -radius_; k <= radius_; ++k) {
            const std::vector<float>& src = lensRow(std::clamp(y + k, 0, h - 1));
            const float weight = kernel_[size_t(k + radius_)];
            for (int x = 0; x < w; ++x) level_[size_t(x)] += weight * src[size_t(x)];
        }
        const Shot& s = shot_;
        const float* levels = level_.data();
        if (s.blur > 1) {
            sums_[0] = 0;
            for (int x = 0; x < w; ++x) sums_[size_t(x) + 1] = sums_[size_t(x)] + level_[size_t(x)];
            for (int x = 0; x < w; ++x) {
                const int from = std::max(0, x - s.blur / 2), to = std::min(w, x - s.blur / 2 + s.blur);
                blurred_[size_t(x)] = float((sums_[size_t(to)] - sums_[size_t(from)]) / (to - from));
            }
            levels = blurred_.data();
        }
        uchar* out = reinterpret_cast<uchar*>(row_.data());
        quint32 state = mix(quint32(y) * 0x9e3779b1u ^ mix(s.seed + 0x1234567u));
        const auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return state;
        };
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
                out[3 * x] = uchar(std::clamp(int(std::lround(grey * (1 + 0.04 * s.warmth) + 3 * s.warmth + chromaR)), 0, 255));
                out[3 * x + 1] = uchar(std::clamp(int(std::lround(grey)), 0, 255));
                out[3 * x + 2] = uchar(std::clamp(int(std::lround(grey * (1 - 0.07 * s.warmth) + chromaB)), 0, 255));
            } else {
                const uchar g = uchar(std::clamp(int(std::lround(grey)), 0, 255));
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = g;
            }
        }
        return row_;
    }

private:
    struct Placed {
        SheetPrint print;
        QPointF at;
        QSizeF size;
        double cos = 1, sin = 0;
    };
    struct Slot {
        int index = -1;
        std::vector<float> levels;
    };

    // Stored row `y` through the lens, across: kept while the rows around
    // it are asked for.
    const std::vector<float>& lensRow(int y) {
        Slot& slot = slots_[size_t(y) % slots_.size()];
        if (slot.index == y) return slot.levels;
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
            raw_[size_t(x)] = float(lightAt(ux, uy) * reflectance(ux + 0.5, uy + 0.5) + glareAt(ux, uy));
        }
        for (int x = 0; x < w; ++x) {
            float v = 0;
            for (int k = -radius_; k <= radius_; ++k)
                v += kernel_[size_t(k + radius_)] * raw_[size_t(std::clamp(x + k, 0, w - 1))];
            slot.levels[size_t(x)] = v;
        }
        slot.index = y;
        return slot.levels;
    }

    double lightAt(double x, double y) const {
        const double xn = (x - centre_.x()) / half_, yn = (y - centre_.y()) / half_;
        double l = shot_.light * (1 - vignette_ * (xn * xn + yn * yn)) * (1 + slopeX_ * xn + slopeY_ * yn);
        if (shadowDepth_ > 0) l *= 1 - shadowDepth_ * phi((xn * shadowX_ + yn * shadowY_ - shadowAt_) / shadowSoft_);
        return l;
    }

    // Light reflected straight into the lens, whatever lies there.
    double glareAt(double x, double y) const {
        if (shot_.glare <= 0) return 0;
        const double xn = (x - centre_.x()) / half_ - glareX_, yn = (y - centre_.y()) / half_ - glareY_;
        return shot_.glare * std::exp(-(xn * xn + 2 * yn * yn) / (glareR_ * glareR_));
    }

    double reflectance(double x, double y) const {
        double xn = x - centre_.x(), yn = y - centre_.y();
        const double wdiv = 1 + perspective_ * (xn + 0.5 * yn);
        xn /= wdiv;
        yn /= wdiv;
        const double wu = (cos_ * xn + sin_ * yn) * mmPerPixel_ + origin_.x();
        const double wv = (-sin_ * xn + cos_ * yn) * mmPerPixel_ + origin_.y();
        for (auto p = sheets_.rbegin(); p != sheets_.rend(); ++p) {
            const double dx = wu - p->at.x(), dy = wv - p->at.y();
            const double u = p->cos * dx + p->sin * dy, v = -p->sin * dx + p->cos * dy;
            if (u >= 0 && v >= 0 && u < p->size.width() && v < p->size.height()) return p->print.reflectance(u, v);
        }
        if (shot_.source == Source::Scan) return 0.97;  // the scanner's lid
        return surface(wu, wv);
    }

    // What lies under the pages.
    double surface(double u, double v) const {
        const quint32 seed = surfaceSeed_;
        switch (scenery_.surface) {
        case Surface::Wood:
            return 0.3 + 0.05 * valueNoise(u / 9, v / 1.5, seed) + 0.02 * valueNoise(u / 0.8, v / 0.8, seed + 1);
        case Surface::Desk:
            return 0.7 + 0.02 * valueNoise(u / 2, v / 2, seed);
        case Surface::Stripes:
        case Surface::Check: {
            // Woven stripes: the thread's texture over them.
            const double weave = 0.04 * valueNoise(u / 0.4, v / 0.4, seed);
            const auto stripe = [this](double s) {
                const double f = std::fmod(s / surfacePitch_ + 1000, 1.0);
                return f < 0.5 ? 1.0 : 0.0;
            };
            const double a = u * std::cos(surfaceAngle_) + v * std::sin(surfaceAngle_);
            if (scenery_.surface == Surface::Stripes)
                return (stripe(a) > 0 ? surfaceDark_ : surfaceLight_) + weave;
            const double b = -u * std::sin(surfaceAngle_) + v * std::cos(surfaceAngle_);
            const double both = stripe(a) + stripe(b);
            return surfaceLight_ - both * (surfaceLight_ - surfaceDark_) / 2 + weave;
        }
        case Surface::Flowers: {
            // A printed cloth: a flower in every cell of a lattice, rows
            // offset by half a cell, on a mid ground.
            const double cell = 3 * surfacePitch_;
            const double row = std::floor(v / cell);
            const double shifted = u + (std::fmod(row, 2.0) != 0 ? cell / 2 : 0);
            const double x = shifted - (std::floor(shifted / cell) + 0.5) * cell, y = v - (row + 0.5) * cell;
            const double r = std::sqrt(x * x + y * y), t = std::atan2(y, x);
            const double petal = 0.38 * cell * (0.55 + 0.45 * std::abs(std::cos(2.5 * t)));
            const double weave = 0.03 * valueNoise(u / 0.4, v / 0.4, seed);
            if (r < 0.08 * cell) return 0.8 + weave;
            if (r < petal) return surfaceDark_ + weave;
            return 0.5 + 0.1 * valueNoise(u / cell, v / cell, seed + 2) + weave;
        }
        }
        return 0.5;
    }

    Shot shot_;
    Scenery scenery_;
    QSize stored_;
    double half_ = 1, mmPerPixel_ = 1, cos_ = 1, sin_ = 0, perspective_ = 0;
    QPointF centre_, origin_;
    std::vector<Placed> sheets_;
    double vignette_ = 0, slopeX_ = 0, slopeY_ = 0;
    double shadowX_ = 0, shadowY_ = 0, shadowAt_ = 0, shadowDepth_ = 0, shadowSoft_ = 0.12;
    double glareX_ = 0, glareY_ = 0, glareR_ = 0.2;
    double surfaceAngle_ = 0, surfacePitch_ = 8, surfaceDark_ = 0.2, surfaceLight_ = 0.7;
    quint32 surfaceSeed_ = 1;
    int radius_ = 1;
    std::vector<float> kernel_;
    std::vector<Slot> slots_;
    std::vector<float> raw_, level_, blurred_;
    std::vector<double> sums_;
    QByteArray row_;
};

// A scanner's black and white mode: each pixel white where its grey is
// at least half way up, black under; a 1-bit PNG a row at a time.
template <class Picture>
bool writeMonoPng(Picture& scene, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const int w = scene.size().width(), h = scene.size().height();
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(w), ihdr.data());
    qToBigEndian<quint32>(quint32(h), ihdr.data() + 4);
    ihdr[8] = 1;  // bits per pixel
    ihdr[9] = 0;  // grey
    file.write(pngChunk("IHDR", ihdr));
    z_stream z{};
    deflateInit(&z, 6);
    QByteArray packed;
    char buffer[1 << 16];
    QByteArray line(1 + (w + 7) / 8, '\0');
    for (int y = 0; y <= h; ++y) {
        const bool last = y == h;
        if (!last) {
            const QByteArray& rgb = scene.row(y);
            line.fill('\0');
            for (int x = 0; x < w; ++x)
                if (uchar(rgb[3 * x + 1]) >= 128) line[1 + x / 8] = char(uchar(line[1 + x / 8]) | (0x80 >> (x % 8)));
        }
        z.next_in = reinterpret_cast<Bytef*>(line.data());
        z.avail_in = last ? 0 : uInt(line.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            packed.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    file.write(pngChunk("IDAT", packed));
    file.write(pngChunk("IEND", QByteArray()));
    return file.error() == QFile::NoError;
}

// The same as a 1-bit BMP (black and white palette), bottom row first.
template <class Picture>
bool writeMonoBmp(Picture& scene, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const int w = scene.size().width(), h = scene.size().height();
    const qint64 stride = (qint64(w) + 31) / 32 * 4;
    const qint64 pixels = stride * h;
    QByteArray head(62, '\0');
    head[0] = 'B';
    head[1] = 'M';
    qToLittleEndian<quint32>(quint32(62 + pixels), head.data() + 2);
    qToLittleEndian<quint32>(62, head.data() + 10);
    qToLittleEndian<quint32>(40, head.data() + 14);
    qToLittleEndian<qint32>(w, head.data() + 18);
    qToLittleEndian<qint32>(h, head.data() + 22);
    qToLittleEndian<quint16>(1, head.data() + 26);
    qToLittleEndian<quint16>(1, head.data() + 28);
    qToLittleEndian<quint32>(quint32(pixels), head.data() + 34);
    qToLittleEndian<qint32>(23622, head.data() + 38);  // 600 dpi, in pixels a metre
    qToLittleEndian<qint32>(23622, head.data() + 42);
    qToLittleEndian<quint32>(2, head.data() + 46);
    // The palette: black, then white.
    head[58] = head[59] = head[60] = char(0xff);
    file.write(head);
    QByteArray line(qsizetype(stride), '\0');
    for (int y = h - 1; y >= 0; --y) {
        const QByteArray& rgb = scene.row(y);
        line.fill('\0');
        for (int x = 0; x < w; ++x)
            if (uchar(rgb[3 * x + 1]) >= 128) line[x / 8] = char(uchar(line[x / 8]) | (0x80 >> (x % 8)));
        file.write(line);
    }
    return file.error() == QFile::NoError;
}

QByteArray wrongBillCode(Draw& d) {
    for (;;) {
        QByteArray code = makeBillCode(d);
        // A check digit of its own, or any digit, made wrong.
        const int at = d.chance(0.5) ? (d.chance(0.5) ? 12 : 25) : d.below(26);
        code[at] = char('0' + (code[at] - '0' + 1 + d.below(9)) % 10);
        if (!validBillCode(code)) return code;
    }
}

// What sets the later classes' photos apart.
enum class Beside { Nothing, Code128, Itf12, WrongDigits, SecondBill, NoCode };

struct LaterArgs {
    QString kind;
    int mp = 12;
    double code = 0.1;
    unsigned print = 0;
    Surface surface = Surface::Wood;
    Beside beside = Beside::Nothing;
    bool turned = false;    // the scene a quarter turn round in the frame
    bool portrait = false;  // the phone held upright: stored across, orientation 6
    bool progressive = false;
    bool chroma444 = false;
};

// The bill's code placed on a page: 42 to 60 mm across, in the page's
// lower part, anywhere across it leaves room.
Symbol billSymbol(Draw& d, QSizeF page, double room = 0) {
    Symbol s;
    s.symbology = BARCODE_C25INTER;
    s.data = makeBillCode(d);
    s.width = d.between(42, 60);
    s.height = s.width * d.between(0.2, 0.3);
    const double margin = 12 + 8 + s.width / 2;
    s.centre = QPointF(d.between(margin, page.width() - margin - room), d.between(page.height() * 0.7, page.height() - 30));
    return s;
}

// A page of a bill (or of no bill) with what the class puts beside its code.
Sheet billSheet(Draw& d, QSizeF page, unsigned print, Beside beside) {
    Sheet sheet;
    sheet.size = page;
    sheet.print = print | (d.chance(0.5) ? unsigned(kTextBesideCode) : 0u);
    sheet.seed = d.next();
    if (beside == Beside::NoCode) return sheet;
    if (beside == Beside::WrongDigits) {
        // Seven codes of one size in two columns, one of them the bill's,
        // the others 26 digits whose check digits fail.
        Symbol real = billSymbol(d, page);
        real.width = std::min(real.width, (page.width() - 24 - 3 * 12) / 2);
        real.height = real.width * 0.22;
        const int at = d.below(7);
        const double pitch = real.height + 11, top = page.height() - 22 - 4 * pitch;
        for (int i = 0; i < 7; ++i) {
            Symbol s = real;
            if (i != at) s.data = wrongBillCode(d);
            s.centre = QPointF(page.width() / 2 + (i % 2 == 0 ? -1 : 1) * (real.width / 2 + 9),
                               top + (i / 2) * pitch + real.height / 2);
            sheet.symbols.append(s);
        }
        std::rotate(sheet.symbols.begin(), sheet.symbols.begin() + at, sheet.symbols.begin() + at + 1);
        return sheet;
    }
    Symbol other;
    if (beside == Beside::Code128) {
        // A parcel's or a letter's tracking code: 24 or 20 digits, or letters
        // and digits; larger than the bill's.
        other.symbology = BARCODE_CODE128;
        const int kind = int(sheet.seed % 3);
        if (kind == 2) {
            other.data = "IR";
            for (int i = 0; i < 9; ++i) other.data += char('0' + d.below(10));
            other.data += "TV";
        } else {
            for (int i = 0; i < (kind == 0 ? 24 : 20); ++i) other.data += char('0' + d.below(10));
        }
        other.width = d.between(55, 72);
        other.height = d.between(13, 20);
    } else if (beside == Beside::Itf12) {
        other.symbology = BARCODE_C25INTER;
        for (int i = 0; i < 12; ++i) other.data += char('0' + d.below(10));
        other.width = d.between(32, 45);
        other.height = d.between(11, 16);
    }
    if (other.data.isEmpty()) {
        sheet.symbols.append(billSymbol(d, page));
        return sheet;
    }
    // Beside the bill's code on its rows where the page has room, or above it.
    if (d.chance(0.5) && page.width() - 2 * 20 - 60 - 16 - other.width >= 0) {
        Symbol bill = billSymbol(d, page, other.width + 20);
        other.centre = QPointF(bill.centre.x() + bill.width / 2 + 16 + other.width / 2,
                               bill.centre.y() + d.between(-3, 3));
        sheet.symbols = {bill, other};
    } else {
        Symbol bill = billSymbol(d, page);
        other.centre = QPointF(d.between(12 + 8 + other.width / 2, page.width() - 20 - other.width / 2),
                               bill.centre.y() - bill.height / 2 - 9 - other.height / 2);
        sheet.symbols = {bill, other};
    }
    return sheet;
}

const int kLaterQualities[] = {92, 85, 80, 90, 75, 70, 88, 82};

Shot laterPhoto(const LaterArgs& a, quint32 seed) {
    Draw d(seed);
    Shot s;
    s.kind = a.kind;
    s.source = Source::Photo;
    s.file = FileKind::Jpeg;
    const QSize landscape = frameOf(a.mp);
    s.frame = a.portrait ? landscape.transposed() : landscape;
    s.orientation = a.portrait ? 6 : 1;
    s.code = a.code;
    s.tilt = d.between(0, 5) * d.sign();
    s.perspective = d.chance(0.5) ? d.between(0.05, 0.2) : 0;
    const int blurs[] = {0, 0, 0, 2, 3, 4};
    s.blur = blurs[d.below(6)];
    s.light = d.between(150, 230);
    s.noise = daylightNoise(a.mp) * d.between(0.8, 1.8) * (s.light < 180 ? 1.6 : 1);
    s.soft = lensSoftness(a.mp);
    s.defocus = d.chance(0.3) ? d.between(0.3, 1.0) : 0;
    s.glare = d.chance(0.25) ? d.between(20, 60) : 0;
    s.warmth = d.between(-0.6, 1);
    s.quality = kLaterQualities[seed % 8];
    s.chroma444 = a.chroma444;
    s.progressive = a.progressive;
    s.seed = seed;
    auto scenery = std::make_shared<Scenery>();
    scenery->surface = a.surface;
    if (a.surface == Surface::Wood && d.chance(0.4)) scenery->surface = Surface::Desk;
    const QSizeF a4(kPageW, kPageH), a5(148, 210);
    if (a.beside == Beside::SecondBill) {
        // Two bills side by side, each turned a little on the table.
        for (int i = 0; i < 2; ++i) {
            Sheet sheet = billSheet(d, a5, a.print, Beside::Nothing);
            sheet.at = QPointF(i * (a5.width() + d.between(8, 30)), d.between(-15, 15));
            sheet.angle = d.between(-2, 2);
            scenery->sheets.append(sheet);
        }
        s.tilt = d.between(-2.5, 2.5);
        const Sheet& last = scenery->sheets.back();
        scenery->aim = QPointF((last.at.x() + a5.width()) / 2, a5.height() * 0.6);
        scenery->wander = 0.4;
    } else {
        Sheet sheet = billSheet(d, d.chance(0.25) ? a5 : a4, a.print, a.beside);
        scenery->aim = sheet.symbols.isEmpty() ? QPointF(sheet.size.width() / 2, sheet.size.height() * 0.7)
                                              : sheet.symbols.front().centre;
        if (a.beside == Beside::WrongDigits || a.beside == Beside::NoCode)
            scenery->aim = QPointF(sheet.size.width() / 2, sheet.size.height() * 0.65);
        scenery->sheets.append(sheet);
        scenery->wander = 0.4;
    }
    if (a.turned) s.tilt += 90;
    s.scenery = scenery;
    QString name = QStringLiteral("%1-%2mp-c%3").arg(a.kind).arg(a.mp).arg(int(std::lround(a.code * 100)), 2, 10,
                                                                          QLatin1Char('0'));
    if (a.portrait) name += QStringLiteral("-o6");
    name += QStringLiteral("-t%1").arg(std::abs(s.tilt), 0, 'f', 1);
    if (s.blur) name += QStringLiteral("-blur%1").arg(s.blur);
    name += QStringLiteral("-q%1-%2").arg(s.quality).arg(a.chroma444 ? QStringLiteral("444") : QStringLiteral("420"));
    if (a.progressive) name += QStringLiteral("-prog");
    s.name = name + QStringLiteral(".jpg");
    return s;
}

// A scanned A4 bill of the later classes' print, or (`area`) the part of
// it round the code the scanner was set to.
Shot laterScan(int dpi, FileKind file, quint32 seed, QSize area = QSize()) {
    Draw d(seed);
    Shot s;
    s.kind = file == FileKind::MonoPng || file == FileKind::MonoBmp ? QStringLiteral("scan-1bit")
                                                                    : QStringLiteral("scan-%1").arg(dpi);
    s.source = Source::Scan;
    s.file = file;
    s.dpi = dpi;
    s.frame = area.isValid() ? area : Scene::a4(dpi);
    s.noise = 1.8;
    s.soft = dpi >= 600 ? 0.9 : 0.7;
    s.light = 238;
    s.tilt = d.between(0.2, 0.9) * d.sign();
    s.quality = 85;
    s.seed = seed;
    auto scenery = std::make_shared<Scenery>();
    Sheet sheet = billSheet(d, QSizeF(kPageW, kPageH), kTable | kStamp | (d.chance(0.5) ? unsigned(kBold) : 0u), Beside::Nothing);
    scenery->aim = area.isValid() ? sheet.symbols.front().centre : QPointF(kPageW / 2, kPageH / 2);
    scenery->sheets.append(sheet);
    s.scenery = scenery;
    const char* ext = file == FileKind::Jpeg ? "jpg" : (file == FileKind::MonoBmp || file == FileKind::Bmp24) ? "bmp" : "png";
    const char* what = file == FileKind::MonoPng || file == FileKind::MonoBmp ? "1bit"
                       : file == FileKind::Bmp24                              ? "rgb24"
                       : file == FileKind::Jpeg                               ? "rgb"
                                                                              : "grey";
    s.name = QStringLiteral("scan-%1dpi-%2%3.%4")
                 .arg(dpi)
                 .arg(area.isValid() ? QStringLiteral("area-") : QString())
                 .arg(QLatin1String(what))
                 .arg(QLatin1String(ext));
    if (file == FileKind::Jpeg) s.name.insert(s.name.size() - 4, QStringLiteral("-q85"));
    return s;
}

// The later classes, a few pictures each at 12, 24 and 50 megapixels,
// baseline and progressive.
QList<Shot> laterCorpus() {
    QList<Shot> out;
    quint32 seed = 5000;
    const auto add = [&](LaterArgs a) { out.append(laterPhoto(a, ++seed)); };
    const auto series = [&](const QString& kind, unsigned print, Surface surface, Beside beside,
                            std::initializer_list<std::tuple<int, double, bool>> shots) {
        int i = 0;
        for (const auto& [mp, code, progressive] : shots) {
            add({.kind = kind, .mp = mp, .code = code, .print = print, .surface = surface, .beside = beside,
                 .portrait = i % 4 == 2, .progressive = progressive, .chroma444 = !progressive && i % 3 == 1});
            ++i;
        }
    };
    // The bill's own print and nothing else, the code small.
    series(QStringLiteral("plain"), 0, Surface::Wood, Beside::Nothing,
           {{24, 0.08, false}, {24, 0.10, true}, {24, 0.12, false}, {50, 0.08, true}, {50, 0.10, false},
            {50, 0.12, true}});
    series(QStringLiteral("table"), kTable, Surface::Wood, Beside::Nothing,
           {{12, 0.12, false}, {24, 0.10, true}, {24, 0.12, false}, {50, 0.08, false}, {50, 0.10, true}});
    series(QStringLiteral("text-table"), kTable | kTextOverTable, Surface::Wood, Beside::Nothing,
           {{12, 0.14, true}, {24, 0.10, false}, {50, 0.10, false}, {50, 0.12, true}});
    series(QStringLiteral("ledger"), kLedger, Surface::Wood, Beside::Nothing,
           {{12, 0.12, false}, {24, 0.10, true}, {50, 0.08, false}, {50, 0.12, true}});
    series(QStringLiteral("bold"), kBold, Surface::Wood, Beside::Nothing,
           {{12, 0.14, false}, {24, 0.10, false}, {50, 0.10, true}, {50, 0.12, false}});
    series(QStringLiteral("stamp"), kStamp, Surface::Wood, Beside::Nothing,
           {{12, 0.14, true}, {24, 0.12, false}, {50, 0.10, false}, {50, 0.12, true}});
    // The page on a cloth.
    series(QStringLiteral("cloth"), 0, Surface::Stripes, Beside::Nothing, {{12, 0.12, false}, {24, 0.10, true}});
    series(QStringLiteral("cloth"), kTable, Surface::Check, Beside::Nothing, {{50, 0.10, false}});
    series(QStringLiteral("cloth"), 0, Surface::Flowers, Beside::Nothing, {{50, 0.08, true}});
    series(QStringLiteral("cloth"), kTable, Surface::Stripes, Beside::Nothing, {{50, 0.12, false}});
    // Another code beside the bill's.
    series(QStringLiteral("code128"), 0, Surface::Wood, Beside::Code128,
           {{12, 0.16, false}, {24, 0.12, true}, {50, 0.10, false}});
    series(QStringLiteral("itf12"), 0, Surface::Wood, Beside::Itf12,
           {{12, 0.16, true}, {24, 0.12, false}, {50, 0.10, true}});
    series(QStringLiteral("wrong-digits"), 0, Surface::Wood, Beside::WrongDigits,
           {{12, 0.20, false}, {24, 0.14, true}, {50, 0.10, false}});
    // Two bills in one photo, across and turned a quarter round.
    series(QStringLiteral("two-bills"), 0, Surface::Wood, Beside::SecondBill, {{24, 0.10, false}, {50, 0.10, true}});
    add({.kind = QStringLiteral("two-bills-turned"), .mp = 24, .code = 0.10, .beside = Beside::SecondBill,
         .turned = true, .progressive = true});
    add({.kind = QStringLiteral("two-bills-turned"), .mp = 50, .code = 0.12, .beside = Beside::SecondBill,
         .turned = true});
    // Pages of print with no code.
    series(QStringLiteral("no-code"), kTable | kTextOverTable | kStamp, Surface::Wood, Beside::NoCode,
           {{24, 0.10, true}, {50, 0.10, false}});
    // Scans: 400 dpi grey, colour and as a JPEG; 600 dpi black and white.
    out.append(laterScan(400, FileKind::GreyPng, 6001));
    out.append(laterScan(400, FileKind::Bmp24, 6002));
    out.append(laterScan(400, FileKind::Jpeg, 6003));
    out.append(laterScan(600, FileKind::MonoPng, 6004));
    out.append(laterScan(600, FileKind::MonoBmp, 6005));
    // A second round of each, on other sizes and seeds.
    seed = 7000;
    series(QStringLiteral("plain"), 0, Surface::Wood, Beside::Nothing,
           {{24, 0.09, true}, {50, 0.11, false}, {24, 0.11, false}});
    series(QStringLiteral("table"), kTable, Surface::Wood, Beside::Nothing,
           {{12, 0.14, true}, {24, 0.08, false}, {50, 0.12, false}});
    series(QStringLiteral("text-table"), kTable | kTextOverTable, Surface::Wood, Beside::Nothing,
           {{12, 0.12, false}, {24, 0.12, true}, {50, 0.08, true}});
    series(QStringLiteral("ledger"), kLedger, Surface::Wood, Beside::Nothing,
           {{12, 0.14, true}, {24, 0.12, false}, {50, 0.10, false}});
    series(QStringLiteral("bold"), kBold, Surface::Wood, Beside::Nothing,
           {{12, 0.12, true}, {24, 0.12, false}, {50, 0.08, false}});
    series(QStringLiteral("stamp"), kStamp, Surface::Wood, Beside::Nothing,
           {{12, 0.12, false}, {24, 0.10, true}, {50, 0.08, false}});
    series(QStringLiteral("cloth"), kTable, Surface::Stripes, Beside::Nothing, {{12, 0.14, true}});
    series(QStringLiteral("cloth"), 0, Surface::Check, Beside::Nothing, {{24, 0.12, false}});
    series(QStringLiteral("cloth"), 0, Surface::Flowers, Beside::Nothing, {{24, 0.10, false}});
    series(QStringLiteral("code128"), 0, Surface::Wood, Beside::Code128,
           {{12, 0.20, true}, {24, 0.16, false}, {50, 0.12, true}});
    series(QStringLiteral("itf12"), 0, Surface::Wood, Beside::Itf12,
           {{12, 0.20, false}, {24, 0.16, true}, {50, 0.12, false}});
    series(QStringLiteral("wrong-digits"), 0, Surface::Wood, Beside::WrongDigits, {{24, 0.20, false}, {50, 0.14, true}});
    series(QStringLiteral("two-bills"), 0, Surface::Wood, Beside::SecondBill, {{12, 0.14, false}, {50, 0.12, false}});
    add({.kind = QStringLiteral("two-bills-turned"), .mp = 12, .code = 0.14, .beside = Beside::SecondBill,
         .turned = true});
    add({.kind = QStringLiteral("two-bills-turned"), .mp = 24, .code = 0.12, .beside = Beside::SecondBill,
         .turned = true});
    series(QStringLiteral("no-code"), kTable | kLedger | kBold, Surface::Wood, Beside::NoCode, {{12, 0.12, false}});
    return out;
}

}  // namespace

bool validBillCode(const QByteArray& code) {
    if (code.size() != 26 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const QByteArray bill = code.left(13);
    QByteArray pay = code.mid(13);
    while (pay.startsWith('0')) pay.remove(0, 1);
    // The payment id: the amount in thousands, then five digits whose
    // fourth checks the payment id and whose fifth checks both ids.
    return pay.size() >= 6 && passesCheck(bill) && passesCheck(pay.left(pay.size() - 1)) && passesCheck(bill + pay);
}

QList<QByteArray> Shot::billCodes() const {
    if (!scenery) return {kBillCode};
    QList<QByteArray> out;
    for (const Sheet& sheet : scenery->sheets)
        for (const Symbol& s : sheet.symbols)
            if (s.symbology == BARCODE_C25INTER && validBillCode(s.data)) out.append(s.data);
    return out;
}

QList<QByteArray> Shot::otherCodes() const {
    QList<QByteArray> out;
    if (!scenery) return out;
    for (const Sheet& sheet : scenery->sheets)
        for (const Symbol& s : sheet.symbols)
            if (s.symbology != BARCODE_C25INTER || !validBillCode(s.data)) out.append(s.data);
    return out;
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
    // The later classes: what else pages print and pictures hold.
    out.append(laterCorpus());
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
    // The later classes' generator: a page with a table and a stamp on a
    // striped cloth, and a scanner's black and white mode.
    s = laterPhoto({.kind = QStringLiteral("stamp"), .mp = 3, .code = 0.45, .print = kTable | kStamp,
                    .surface = Surface::Stripes},
                   9);
    s.frame = QSize(1024, 768);
    s.name.replace(QStringLiteral("3mp"), QStringLiteral("1mp"));
    out.append(s);
    out.append(laterScan(300, FileKind::MonoPng, 10, QSize(900, 500)));
    return out;
}

namespace {

template <class Picture>
bool writeAs(Picture& scene, const Shot& shot, const QString& path) {
    switch (shot.file) {
    case FileKind::Jpeg: return writePhotoJpeg(scene, shot, path);
    case FileKind::GreyPng: return writePng(scene, path, true);
    case FileKind::RgbPng: return writePng(scene, path, false);
    case FileKind::Bmp24: return writeBmp24(scene, path);
    case FileKind::MonoPng: return writeMonoPng(scene, path);
    case FileKind::MonoBmp: return writeMonoBmp(scene, path);
    }
    return false;
}

QByteArray joined(const QList<QByteArray>& codes) {
    QByteArray out;
    for (const QByteArray& c : codes) out += (out.isEmpty() ? "" : ",") + c;
    return out;
}

}  // namespace

bool write(const Shot& shot, const QString& dir) {
    const QString path = QDir(dir).filePath(shot.name);
    if (shot.scenery) {
        PrintedScene scene(shot);
        return writeAs(scene, shot, path);
    }
    Scene scene(shot);
    return writeAs(scene, shot, path);
}

bool writeAll(const QList<Shot>& shots, const QString& dir, int cores) {
    if (!validBillCode(kBillCode)) {
        std::fprintf(stderr, "the check digits are computed wrongly: %s fails\n", kBillCode.constData());
        return false;
    }
    QSet<QString> names;
    for (const Shot& s : shots) {
        if (names.contains(s.name)) {
            std::fprintf(stderr, "two pictures named %s\n", qPrintable(s.name));
            return false;
        }
        names.insert(s.name);
    }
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
        manifest.write(s.name.toUtf8() + '\t' + s.kind.toUtf8() + '\t' + joined(s.billCodes()) + '\t' +
                       joined(s.otherCodes()) + '\n');
    return ok && manifest.error() == QFile::NoError;
}

}  // namespace bill_corpus
