#include "core/richtext/PictureSource.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlane::richtext {

namespace {

// The kinds of picture files a question shows. Naming the kinds keeps every other file of the
// folder (and the bank, should the user ever keep it there) out of reach of a name.
bool isPictureFileName(const QString &path)
{
    static const QStringList suffixes = { QStringLiteral("png"), QStringLiteral("jpg"),
        QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("bmp") };
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

bool isInside(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

PictureSource::PictureSource(const QString &appDir)
    : m_appDir(appDir.isEmpty() ? QString() : QDir::cleanPath(QDir(appDir).absolutePath()))
{
    if (!m_appDir.isEmpty())
        m_folder = QFileInfo(m_appDir + QStringLiteral("/pic")).canonicalFilePath();
}

QString PictureSource::pictureFile(const QUrl &name) const
{
    if (m_folder.isEmpty() || !name.isValid())
        return {};
    QString path;
    const QString scheme = name.scheme().toLower();
    if (scheme == QLatin1String("file")) {
        if (!name.host().isEmpty())
            return {}; // another machine's file
        path = name.toLocalFile();
    } else if (scheme.isEmpty()) {
        path = name.path();
        if (QDir::isRelativePath(path))
            path = m_appDir + QLatin1Char('/') + path;
    } else {
        return {}; // http, qrc, ftp, …
    }
    // The name as written must already lie in the folder, and so must the file it leads to.
    path = QDir::cleanPath(path);
    if (!isInside(path, m_appDir + QStringLiteral("/pic")) && !isInside(path, m_folder))
        return {};
    if (!isPictureFileName(path))
        return {};
    const QString real = QFileInfo(path).canonicalFilePath();
    if (!isInside(real, m_folder) || !isPictureFileName(real))
        return {};
    return real;
}

std::optional<QByteArray> PictureSource::pictureBytes(const QUrl &name) const
{
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
        return dataUriPayload(name);
    const QString file = pictureFile(name);
    if (file.isEmpty())
        return std::nullopt;
    return readRegularFile(file, MaxPictureBytes);
}

std::optional<QByteArray> dataUriPayload(const QUrl &url, qint64 maxBytes)
{
    QByteArray encoded = url.toEncoded();
    if (encoded.left(5).toLower() != QByteArrayLiteral("data:"))
        return std::nullopt;
    encoded.remove(0, 5);
    const qsizetype comma = encoded.indexOf(',');
    if (comma < 0)
        return std::nullopt;
    const QByteArray header = encoded.left(comma).toLower();
    const QByteArray body = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    const bool base64 = header.endsWith(";base64");
    if ((base64 ? body.size() / 4 * 3 : body.size()) > maxBytes)
        return std::nullopt;
    return base64 ? QByteArray::fromBase64(body) : body;
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes)
{
    // O_NONBLOCK: opening a pipe must not wait for a writer; the type is checked on what was
    // opened, so nothing can be swapped in between.
    const int fd = ::open(
        QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes;
    struct stat info = {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxBytes) {
        QByteArray data(qsizetype(info.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        bool failed = false;
        while (done < data.size()) {
            const ssize_t got = ::read(fd, data.data() + done, size_t(data.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                failed = got < 0;
                break;
            }
            done += got;
        }
        if (!failed) {
            data.truncate(done); // a file cut short while it was read
            bytes = std::move(data);
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace vorlane::richtext
