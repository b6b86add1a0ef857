#pragma once
// A corpus of realistic bill pictures for the reader probe's corpus mode: a
// printed A4 bill (paper with its fibres, lines of print, ruled boxes, the
// bill's Interleaved 2 of 5 code a little soft) as a phone photographs it
// (light falling off unevenly, a shadow, the sensor's noise, motion blur,
// tilt, perspective, EXIF orientations, JPEGs of every usual kind), as a
// scanner scans it (grey PNG and 24-bit BMP at 200, 300 and 600 dpi) and as
// a phone or a desktop screenshot shows it. Every picture is made from its
// description alone, a row at a time (the largest never held whole), and
// is the same on every run.
#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

namespace bill_corpus {

enum class FileKind { Jpeg, GreyPng, RgbPng, Bmp24 };
enum class Source { Photo, Scan, Screenshot };

struct Shot {
    QString name;   // the file's name: its class and what sets it apart
    QString kind;   // the class: photo, small-code, noisy, blur, tilt, ...
    Source source = Source::Photo;
    FileKind file = FileKind::Jpeg;
    QSize frame;    // the picture as seen (upright), in pixels
    // The code's bars across, as a share of the frame's longer side (photos
    // and screenshots; a scan's follows from its dpi).
    double code = 0.3;
    int dpi = 0;           // scans
    int orientation = 1;   // EXIF: 1, 3, 6 or 8 (JPEG only)
    double tilt = 0;       // degrees
    double perspective = 0;  // the frame's far side this much smaller
    int blur = 0;          // motion blur along the sensor's rows, in pixels
    double noise = 0;      // the sensor's noise in the light, levels (sigma at mid grey)
    double soft = 0.8;     // the lens's blur, sigma in pixels
    double light = 215;    // white paper's level at the frame's middle
    int quality = 90;
    bool chroma444 = false;  // 4:4:4, else 4:2:0
    bool progressive = false;
    quint32 seed = 1;
};

// The bill's code as the bill form reads it.
QByteArray expectedCode();
// The full corpus, for hand runs (about 3 GB of files, 100 MB the largest).
QList<Shot> corpus();
// A few small pictures of the same kinds, for the check that the corpus
// mode builds and runs.
QList<Shot> smallCorpus();
// Writes `shot` into `dir` under its name.
bool write(const Shot& shot, const QString& dir);
// The manifest's name in a corpus folder: a line a picture, its name, its
// class and the code it holds, separated by tabs.
inline constexpr const char* kManifest = "MANIFEST.tsv";
// Writes every shot (on up to `cores` threads) and the manifest.
bool writeAll(const QList<Shot>& shots, const QString& dir, int cores);

}  // namespace bill_corpus
