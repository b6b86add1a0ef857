// A run of its own that reads one picture, handed to it as descriptor 3,
// through the app's reading process, and prints its own process id and
// whether the picture was read. The reader's test starts it as the first
// process of a pid namespace of its own, as a container starts an app.
//
//   reader_first_process_child 3<PICTURE
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "platform/core/PictureReaderProcess.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool read = false;
    PictureReaderProcess reading(3, {}, [&](std::optional<ReaderAnswer> answer) {
        read = answer && answer->read;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    std::printf("process %d %s\n", int(::getpid()), read ? "read the picture" : "did not read the picture");
    return read ? 0 : 1;
}
