#include "platform/media/MediaModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMutex>

namespace {

Q_LOGGING_CATEGORY(lcMedia, "tavesh.platform.media", QtWarningMsg)

constexpr auto kModuleFile = "libtavesh_media.so";

struct Loader {
    QMutex mutex;
    bool tried = false;
    MediaModule* module = nullptr;
    QString pathOverride;
    // Every library loaded stays open for the process (its objects live
    // until exit), held here.
    QList<QLibrary*> libraries;
};

// Never destroyed: the libraries it holds stay loaded until the process ends.
Loader& loader() {
    static Loader* l = new Loader;
    return *l;
}

}  // namespace

QString MediaModule::modulePath() {
    Loader& l = loader();
    {
        QMutexLocker lock(&l.mutex);
        if (!l.pathOverride.isEmpty()) return l.pathOverride;
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kModuleFile));
}

MediaModule* MediaModule::instance() {
    const QString path = modulePath();
    Loader& l = loader();
    QMutexLocker lock(&l.mutex);
    if (l.tried) return l.module;
    l.tried = true;
    auto* library = new QLibrary(path);
    if (!library->load()) {
        qCWarning(lcMedia).noquote() << "media module not loaded, no sound or camera:" << path << "-"
                                     << library->errorString();
        delete library;
        return nullptr;
    }
    auto entry = reinterpret_cast<TaveshMediaEntry>(library->resolve(TAVESH_MEDIA_ENTRY));
    MediaModule* module = entry ? entry() : nullptr;
    if (!module) {
        qCWarning(lcMedia).noquote() << "media module has no entry point, no sound or camera:" << path;
        library->unload();
        delete library;
        return nullptr;
    }
    l.libraries.append(library);
    l.module = module;
    return module;
}

bool MediaModule::isLoaded() {
    Loader& l = loader();
    QMutexLocker lock(&l.mutex);
    return l.module != nullptr;
}

void MediaModule::setModulePathForTesting(const QString& path) {
    Loader& l = loader();
    QMutexLocker lock(&l.mutex);
    l.pathOverride = path;
    // A loaded library stays mapped (its objects may still be alive); the
    // next call looks again, and finds the same library if it is the same file.
    l.tried = false;
    l.module = nullptr;
}
