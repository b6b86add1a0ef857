#pragma once
#include <QList>
#include <QRectF>
#include <functional>

#include "uikit/SnapshotNavigationController.h"

class ImageView;
class View;

// A navigation stack whose animated push and pops cut the outgoing and the
// incoming screens into 5 by 8 squares and flip them one after another; at
// the end the real change is made without animation. Calls with animated
// false behave as the plain stack. No screen of the app uses it.
class FlipSquaresNavigationController : public SnapshotNavigationController {
    Q_OBJECT
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 8;
    static constexpr double kFlipDuration = 0.3;
    static constexpr double kTeardownFade = 0.1;
    static constexpr quint64 kFlipFromLeft = 1ULL << 20;
    static constexpr quint64 kFlipFromRight = 2ULL << 20;

    explicit FlipSquaresNavigationController(QObject* parent = nullptr);

    void makeSquaresFlipAnimationFrom(ImageView* from, ImageView* to, quint64 option,
                                      std::function<void()> completion);
    QList<int> shuffleArray(QList<int> order);
    static QList<int> sortRandomArray(QList<int> array);
    static QList<int> sortFrom(bool forward, const QList<int>& array);
    static float getRandomFloat01();
    void releaseImagesArray();

    int sortMethod() const { return sortMethod_; }
    void setSortMethod(int method) { sortMethod_ = method; }

    // The arithmetic, apart from the views.
    static QRectF cellRect(int row, int column, const QSizeF& snapshot);
    static float startDelay(int position, int count, float random);
    // The start delays of the last mosaic by square index, and its end time.
    QList<float> lastDelays() const { return lastDelays_; }
    double lastEndTime() const { return lastEnd_; }
    static void setRandomSourceForTesting(std::function<float()> source);

protected:
    void animateSnapshots(ImageView* outgoing, ImageView* incoming,
                          std::function<void()> completion) override;

private:
    int sortMethod_ = 1;
    QList<View*> fromSquares_, toSquares_;
    QList<float> lastDelays_;
    double lastEnd_ = 0;
};
