#pragma once

#include "core/richtext/PictureSource.h"

#include <QHash>
#include <QTextDocument>
#include <QUrl>

class QImage;

namespace vorlane::document {

// The most pixels one picture, and all the pictures of one text together, may decode to: a data:
// URI of a few kilobytes can stand for a picture of a hundred million pixels.
inline constexpr qint64 MaxPicturePixels = 2 * 1024 * 1024;
inline constexpr qint64 MaxPicturePixelsPerText = 2 * 1024 * 1024;

// Rich text as every view and the document export read it. Whatever the text names goes
// through the program's rule (richtext::PictureSource) and nothing else: pictures from data:
// URIs and AppDir/pic, as PNG, JPEG, GIF or BMP, within the sizes above; style sheets and pages
// are never loaded. Anything refused or unreadable shows as a small placeholder.
class RichTextDocument : public QTextDocument
{
public:
    explicit RichTextDocument(const QString &appDir, QObject *parent = nullptr);

    // What stands in for a picture that is refused or cannot be read.
    static const QImage &placeholder();

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QVariant picture(const QUrl &name);

    richtext::PictureSource m_source;
    QHash<QUrl, QVariant> m_pictures; // of the text shown now
    qint64 m_pixels = 0; // decoded for the text shown now
};

} // namespace vorlane::document
