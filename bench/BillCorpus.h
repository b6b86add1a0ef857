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
//
// The later classes lay pages of their own print on a surface: each page a
// bill of its own (its own valid code, size and place), printing what bills
// and the papers beside them print (text of any weight, ruled tables, a
// ledger grid, headings, a hatched stamp, other barcodes) anywhere outside
// the codes' quiet zones, on wood, a desk or a cloth; and a scanner's 1-bit
// black and white mode.
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

namespace bill_corpus {

enum class FileKind { Jpeg, GreyPng, RgbPng, Bmp24, MonoPng, MonoBmp };
enum class Source { Photo, Scan, Screenshot };

// A barcode printed on a page: libzint's symbology and the data, its
// middle and its size in the page's millimetres (the bars across, the
// bars' height).
struct Symbol {
    int symbology = 0;
    QByteArray data;
    QPointF centre;
    double width = 51, height = 12;
};

// What a page prints besides its codes (flags). Every page prints a
// header, paragraphs of thin text and the digits under its bill code.
enum Print : unsigned {
    kTable = 1,           // a ruled table with text in its rows, above the code
    kTextOverTable = 2,   // text set right on top of that table
    kLedger = 4,          // a 5 mm ledger grid over the page
    kBold = 8,            // bold headings and bold text
    kStamp = 16,          // a round stamp hatched with parallel lines beside the code
    kTextBesideCode = 32, // text in the code's own rows, left and right of its quiet zones
};

// A page lying in the picture: its size, its top-left corner on the
// surface and its turn there (mm, degrees), what it prints, and its codes,
// the bill's own first where it has one.
struct Sheet {
    QSizeF size{210, 297};
    QPointF at;
    double angle = 0;
    unsigned print = 0;
    QList<Symbol> symbols;
    quint32 seed = 1;
};

enum class Surface { Wood, Desk, Stripes, Check, Flowers };

// The later classes' scene: the pages, what lies under them, and where on
// the surface the camera aims (mm; a hand moves it by up to `wander` of the
// room the frame leaves).
struct Scenery {
    QList<Sheet> sheets;
    Surface surface = Surface::Wood;
    QPointF aim;
    double wander = 0.5;
};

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
    // The later classes' pages (null: the one bill page of the first classes).
    std::shared_ptr<const Scenery> scenery;
    // Where light is reflected straight into the lens: a bright patch of this
    // much (levels) over part of the frame; and a lens a little out of focus
    // (sigma added, pixels); the light's colour (red and blue against green).
    double glare = 0;
    double defocus = 0;
    double warmth = 1;

    // The valid bill codes the picture holds, and its other codes (another
    // kind, or digits whose check fails).
    QList<QByteArray> billCodes() const;
    QList<QByteArray> otherCodes() const;
};

// Whether `code` is a bill's code the bill form accepts: 26 digits, the bill
// id's check digit, the payment id's own and the one over both.
bool validBillCode(const QByteArray& code);
// The full corpus, for hand runs (152 pictures, about 0.7 GB of files, 104 MB
// the largest).
QList<Shot> corpus();
// A few small pictures of the same kinds, for the check that the corpus
// mode builds and runs.
QList<Shot> smallCorpus();
// Writes `shot` into `dir` under its name.
bool write(const Shot& shot, const QString& dir);
// The manifest's name in a corpus folder: a line a picture, its name, its
// class, the valid bill codes it holds and its other codes (each a list
// separated by commas, maybe empty), separated by tabs.
inline constexpr const char* kManifest = "MANIFEST.tsv";
// Writes every shot (on up to `cores` threads) and the manifest.
bool writeAll(const QList<Shot>& shots, const QString& dir, int cores);

}  // namespace bill_corpus
