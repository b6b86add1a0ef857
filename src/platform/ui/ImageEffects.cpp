/*
 * Blurs a picture by averaging each pixel over a sliding window along rows, then along columns,
 * three times over, which together approximate a Gaussian. gaussianBlur converts to premultiplied
 * ARGB and alternates between two buffers, so each pass reads one and writes the other.
 */
#include "platform/ui/ImageEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// One horizontal box blur pass of half-width r over premultiplied ARGB rows.
void boxPass(const QImage& src, QImage& dst, int r, bool horizontal) {
    const int w = src.width(), h = src.height();
    const int outer = horizontal ? h : w;
    const int inner = horizontal ? w : h;
    std::vector<int> acc(4);
    for (int o = 0; o < outer; ++o) {
        auto px = [&](int i) -> QRgb {
            // Positions past either end repeat the edge pixel, so the window always holds n
            // samples; with r = 2 at i = 0, pixel 0 counts three times.
            i = std::clamp(i, 0, inner - 1);
            return horizontal ? reinterpret_cast<const QRgb*>(src.constScanLine(o))[i]
                              : reinterpret_cast<const QRgb*>(src.constScanLine(i))[o];
        };
        long sa = 0, sr = 0, sg = 0, sb = 0;
        for (int i = -r; i <= r; ++i) {
            const QRgb p = px(i);
            sa += qAlpha(p), sr += qRed(p), sg += qGreen(p), sb += qBlue(p);
        }
        const int n = 2 * r + 1;
        for (int i = 0; i < inner; ++i) {
            const QRgb out = qRgba(int(sr / n), int(sg / n), int(sb / n), int(sa / n));
            if (horizontal)
                reinterpret_cast<QRgb*>(dst.scanLine(o))[i] = out;
            else
                reinterpret_cast<QRgb*>(dst.scanLine(i))[o] = out;
            // Slides the window one step by adding the pixel that enters and dropping the one that
            // leaves, so the cost per pixel does not depend on r.
            const QRgb add = px(i + r + 1), sub = px(i - r);
            sa += qAlpha(add) - qAlpha(sub);
            sr += qRed(add) - qRed(sub);
            sg += qGreen(add) - qGreen(sub);
            sb += qBlue(add) - qBlue(sub);
        }
    }
}
}  // namespace

QImage ImageEffects::gaussianBlur(const QImage& image, double radius) {
    if (image.isNull() || radius <= 0) return image;
    QImage a = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage b(a.size(), a.format());
    // Three boxes of equal width approximate a Gaussian of this deviation.
    const double ideal = std::sqrt(12.0 * radius * radius / 3.0 + 1.0);
    // Radius 2 gives sqrt(17) ≈ 4.12 and r = 2 (width 5); radius 0.5 gives r = 0, raised to 1.
    const int r = std::max(1, int(std::lround((ideal - 1.0) / 2.0)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(a, b, r, true);
        boxPass(b, a, r, false);
    }
    return a;
}
