// The tank file on disk through Qt Core: read whole, replaced by writing beside and renaming.
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstring>

#include "platform/text_file.h"

namespace pomuru::platform {

namespace {

// Far beyond any tank file; keeps a wrong path (a device, a huge file) from eating the memory.
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

std::string describe(const std::string& what, const std::string& path, const QString& why) {
    return what + " " + path + ": " + why.toStdString();
}

// Makes the rename itself survive a crash; the new file is in place whatever this says.
void syncDirectoryOf(const QString& path) {
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, FileError& error) {
    QFile file(QString::fromStdString(path));
    if (QFileInfo(file).isDir()) {
        error.message = describe("cannot read", path, QStringLiteral("Is a directory"));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error.message = describe("cannot open", path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError) {
        error.message = describe("cannot read", path, file.errorString());
        return std::nullopt;
    }
    if (bytes.size() > kLargestFile) {
        error.message = describe("cannot read", path, QStringLiteral("larger than 16 MiB"));
        return std::nullopt;
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool replaceFileSafely(const std::string& path, std::string_view contents, FileError& error) {
    const QString name = QString::fromStdString(path);
    if (QFileInfo(name).isDir()) {
        error.message = describe("cannot write", path, QStringLiteral("Is a directory"));
        return false;
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        error.message = describe("cannot write", path, file.errorString());
        return false;
    }
    const auto size = static_cast<qint64>(contents.size());
    if (file.write(contents.data(), size) != size || !file.flush()) {
        error.message = describe("cannot write", path, file.errorString());
        file.cancelWriting();
        return false;
    }
    // The new contents must be on disk before the rename can make them the file.
    if (::fsync(file.handle()) != 0) {
        error.message =
            describe("cannot write", path, QString::fromLocal8Bit(std::strerror(errno)));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error.message = describe("cannot replace", path, file.errorString());
        return false;
    }
    syncDirectoryOf(name);
    return true;
}

}  // namespace pomuru::platform
