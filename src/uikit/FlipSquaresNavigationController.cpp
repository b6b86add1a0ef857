/*
 * Cuts the outgoing and incoming snapshots into a grid of crops, flips each outgoing square to its
 * incoming picture after its own delay, and runs the completion once the last flip has had time to
 * end. animateSnapshots hands both snapshots to makeSquaresFlipAnimationFrom. That method clears
 * any earlier mosaic, orders the squares through shuffleArray, and schedules one block per square
 * plus a final cleanup block. The square lists, lastDelays_ and lastEnd_ carry over from one run
 * until the next call of releaseImagesArray. The static helpers hold the arithmetic and can be
 * called on their own.
 */
#include "uikit/FlipSquaresNavigationController.h"

#include <QPointer>
#include <QRandomGenerator>
#include <cstdlib>
#include <ctime>

#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"
#include "uikit/ABExtras.h"
#include "uikit/GradientLayer.h"

namespace {
// One process-wide source for the random factor. It stays empty unless a test installs one, in
// which case getRandomFloat01 uses the global generator.
std::function<float()>& randomSource() {
    static std::function<float()> f;
    return f;
}
}  // namespace

FlipSquaresNavigationController::FlipSquaresNavigationController(QObject* parent)
    : SnapshotNavigationController(parent) {}

void FlipSquaresNavigationController::setRandomSourceForTesting(std::function<float()> source) {
    randomSource() = std::move(source);
}

float FlipSquaresNavigationController::getRandomFloat01() {
    if (randomSource()) return randomSource()();
    // A 32-bit draw times 1 / 2^32 lands in [0, 1) before the float conversion.
    return float(double(QRandomGenerator::global()->generate()) * (1.0 / 4294967296.0));
}

QRectF FlipSquaresNavigationController::cellRect(int row, int column, const QSizeF& snapshot) {
    // Columns share the width, and each row is 0.125 of the height, one of kRows = 8. For a 320 by
    // 480 snapshot a cell is 64 by 60, so cell (row 2, column 3) sits at (192, 120).
    const float w = float(snapshot.width() / kColumns);
    const float h = float(snapshot.height() * 0.125);
    return QRectF(double(float(column) * w), double(float(row) * h), double(w), double(h));
}

float FlipSquaresNavigationController::startDelay(int position, int count, float random) {
    // With t = position / count, the delay runs from 0.3 t (random 0) towards 0.7 t (random 1).
    // Position 20 of 40 with random 0.5 gives 0.5 × 0.4 × 0.5 + 0.15 = 0.25 s.
    const float t = float(double(position) / double(count));
    return float(double(random) * 0.4 * double(t) + double(t) * 0.3);
}

QList<int> FlipSquaresNavigationController::sortFrom(bool forward, const QList<int>& array) {
    QList<int> out;
    const int n = array.size();
    for (int k = 0; k < n; ++k) {
        // Walks the row-major indices column by column: for 40 squares, k = 0, 1, …, 7 picks 0, 5,
        // …, 35, then k = 8 picks 1. Indices past the end are skipped, so a shorter list can come
        // back with fewer entries.
        const int index = (k % kRows) * kColumns + (k / kRows);
        if (index < n) out.append(array[index]);
    }
    // A pop plays the same sweep backwards, starting from the last column.
    if (!forward) std::reverse(out.begin(), out.end());
    return out;
}

QList<int> FlipSquaresNavigationController::sortRandomArray(QList<int> array) {
    // srandom is seeded from the clock once per process, on the first shuffle.
    static bool seeded = false;
    if (!seeded) {
        ::srandom(static_cast<unsigned>(std::time(nullptr)));
        seeded = true;
    }
    const int n = array.size();
    for (int i = 0; i < n; ++i) {
        // Each slot i swaps with a slot drawn from i to n - 1, a forward Fisher–Yates pass.
        const int j = i + int(::random() % (n - i));
        array.swapItemsAt(i, j);
    }
    return array;
}

QList<int> FlipSquaresNavigationController::shuffleArray(QList<int> order) {
    // Method 1 (the default) gives the column sweep, forward on push. Method 0 gives a random
    // order, and any other value keeps the squares in row-major order.
    if (sortMethod_ == 1) return sortFrom(pushingVC(), order);
    if (sortMethod_ == 0) return sortRandomArray(order);
    return order;
}

void FlipSquaresNavigationController::animateSnapshots(ImageView* outgoing, ImageView* incoming,
                                                       std::function<void()> completion) {
    makeSquaresFlipAnimationFrom(outgoing, incoming, pushingVC() ? kFlipFromLeft : kFlipFromRight,
                                 std::move(completion));
    // The squares hold crops of their own; the snapshots are done with.
    delete outgoing;
    delete incoming;
}

void FlipSquaresNavigationController::makeSquaresFlipAnimationFrom(ImageView* from, ImageView* to,
                                                                   quint64 option,
                                                                   std::function<void()> completion) {
    Q_UNUSED(option);
    // Clears any squares left from an earlier run before new ones are added to the same lists.
    releaseImagesArray();
    const QSizeF size = from->frame().size();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QRectF cell = cellRect(r, c, size);
            // Both lists are filled in row-major order, so square index r × kColumns + c names the
            // same cell in each.
            fromSquares_.append(ABExtras::createView(ABExtras::createCrop(from, cell)));
            toSquares_.append(ABExtras::createView(ABExtras::createCrop(to, cell)));
        }
    }
    // Only the outgoing squares go on screen. The incoming squares serve as the source of each
    // square's new picture.
    for (View* square : fromSquares_) view()->addSubview(square);
    const int n = toSquares_.size();
    QList<int> order;
    for (int i = 0; i < n; ++i) order.append(i);
    order = shuffleArray(order);
    // Delays are stored by square index, not by position in the order, so lastDelays()[k] is the
    // start time of square k.
    lastDelays_ = QList<float>(n, 0.0f);
    float largest = 0;
    QPointer<FlipSquaresNavigationController> self(this);
    for (int i = 0; i < order.size(); ++i) {
        const int k = order[i];
        const float d = startDelay(i, n, getRandomFloat01());
        largest = std::max(largest, d);
        if (k >= 0 && k < n) lastDelays_[k] = d;
        // QPointer copies let a block that runs later find out that its squares were already
        // released.
        QPointer<View> out = fromSquares_.value(k), in = toSquares_.value(k);
        ABExtras::performBlock(
            this,
            [out, in] {
                if (!out || !in) return;
                GradientLayer* first = ABExtras::addLinearGradientWithColor(out, Qt::black, true);
                GradientLayer* second = ABExtras::addLinearGradientWithColor(out, Qt::black, true);
                first->setOpacity(1);
                second->setOpacity(0);
                // Two black gradient layers cross-fade during the flip: the first fades out while
                // the second fades in.
                View::animate(kFlipDuration, [&] {
                    first->setOpacity(0);
                    second->setOpacity(1);
                });
                QPointer<View> oldImage = out->viewWithTag(ABExtras::kWrappedImageTag);
                // The outgoing square's wrapped picture is swapped for the incoming square's over
                // kFlipDuration.
                View::transition(oldImage, in->viewWithTag(ABExtras::kWrappedImageTag), kFlipDuration,
                                 [oldImage](bool) {
                                     // The outgoing picture has left its square for good.
                                     if (oldImage && !oldImage->superview()) oldImage->deleteLater();
                                 });
            },
            d);
    }
    // The completion waits for the latest start plus one flip. With 40 squares and random factors
    // below 1, the latest start is under 0.7 × 39/40 ≈ 0.68 s, so the end comes before about 0.98
    // s.
    lastEnd_ = double(largest) + kFlipDuration;
    ABExtras::performBlock(
        this,
        [self, completion] {
            // The mosaic is torn down before the completion runs, and the completion still runs if
            // the controller is gone.
            if (self) self->releaseImagesArray();
            if (completion) completion();
        },
        lastEnd_);
}

void FlipSquaresNavigationController::releaseImagesArray() {
    for (View* square : fromSquares_) {
        // The lookup result is compared with the square so that a square found as its own tagged
        // view is not deleted twice.
        if (View* image = square->viewWithTag(ABExtras::kWrappedImageTag); image && image != square)
            image->removeFromSuperview(), image->deleteLater();
        square->removeFromSuperview();
        square->deleteLater();
    }
    for (View* square : toSquares_) {
        // Incoming squares fade out over kTeardownFade and are removed only then. The QPointer
        // skips a square that was already deleted.
        QPointer<View> s(square);
        View::animate(
            kTeardownFade, [&] { square->setAlpha(0); },
            [s](bool) {
                if (!s) return;
                if (View* image = s->viewWithTag(ABExtras::kWrappedImageTag); image && image != s)
                    image->removeFromSuperview(), image->deleteLater();
                s->removeFromSuperview();
                s->deleteLater();
            });
    }
    // The lists are emptied at once, while the fading incoming squares are still on their way out.
    fromSquares_.clear();
    toSquares_.clear();
}
