#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QUrl;

namespace vorlane::richtext {

// The largest picture the program reads for rich text, as a file or inside a data: URI.
inline constexpr qint64 MaxPictureBytes = 2 * 1024 * 1024;

// Where a picture named in rich text may come from. Rich text is foreign input (upgrade files,
// pages pasted into the editor), so a name in it decides nothing by itself: a picture comes from
// a data: URI or from a picture file inside the program's own folder AppDir/pic, named relative
// to AppDir ("pic/map.png") or as a file URL. Every other name is refused: other files, devices
// and pipes, links that lead out of the folder, the network, the program's resources.
class PictureSource
{
public:
    // An empty appDir allows data: URIs only.
    explicit PictureSource(const QString &appDir);

    // The bytes of the picture a name stands for; nothing when the rule refuses the name or the
    // picture cannot be read whole within MaxPictureBytes.
    std::optional<QByteArray> pictureBytes(const QUrl &name) const;

    // The picture file inside the folder that a name stands for (links resolved), or an empty
    // text when it stands for none.
    QString pictureFile(const QUrl &name) const;

private:
    QString m_appDir;
    QString m_folder; // AppDir/pic, links resolved; empty when there is none
};

// The payload of a data: URI ("data:image/png;base64,…"), when it is one and holds at most
// maxBytes.
std::optional<QByteArray> dataUriPayload(const QUrl &url, qint64 maxBytes = MaxPictureBytes);

// Reads a regular file whole, without waiting on a pipe or a device and without following a link
// at its end; nothing when it is not a regular file or holds more than maxBytes.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes);

} // namespace vorlane::richtext
