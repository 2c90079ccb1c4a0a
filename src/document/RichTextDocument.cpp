#include "document/RichTextDocument.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace vorlane::document {

namespace {

// Formats whose decoders read nothing but the bytes handed to them (an SVG may name files).
bool isPlainPictureFormat(const QByteArray &format)
{
    return format == "png" || format == "jpeg" || format == "jpg" || format == "gif" || format == "bmp";
}

} // namespace

RichTextDocument::RichTextDocument(const QString &appDir, QObject *parent)
    : QTextDocument(parent)
    , m_source(appDir)
{
    // A new text (setHtml, a paste into an empty editor) comes in as one change of the whole
    // document: its pictures get a budget of their own.
    connect(this, &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        if (position == 0 && added >= characterCount() - 1) {
            m_pictures.clear();
            m_pixels = 0;
        }
    });
}

const QImage &RichTextDocument::placeholder()
{
    static const QImage image = [] {
        QImage box(24, 18, QImage::Format_ARGB32_Premultiplied);
        box.fill(QColor(0xee, 0xee, 0xee));
        QPainter painter(&box);
        painter.setPen(QColor(0x99, 0x99, 0x99));
        painter.drawRect(0, 0, box.width() - 1, box.height() - 1);
        painter.drawLine(4, 4, box.width() - 5, box.height() - 5);
        painter.drawLine(4, box.height() - 5, box.width() - 5, 4);
        return box;
    }();
    return image;
}

QVariant RichTextDocument::loadResource(int type, const QUrl &name)
{
    if (type == StyleSheetResource)
        return QString(); // the text's own <style> only: nothing is fetched
    if (type != ImageResource)
        return QByteArray();
    // Kept for the text shown now, so a picture is read once and not at every paint; not in the
    // document's own cache, which would keep every picture a view ever showed.
    const auto kept = m_pictures.constFind(name);
    if (kept != m_pictures.constEnd())
        return *kept;
    return *m_pictures.insert(name, picture(name));
}

QVariant RichTextDocument::picture(const QUrl &name)
{
    const std::optional<QByteArray> bytes = m_source.pictureBytes(name);
    if (!bytes)
        return placeholder();
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!isPlainPictureFormat(reader.format()))
        return placeholder();
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (!size.isValid() || pixels > MaxPicturePixels || m_pixels + pixels > MaxPicturePixelsPerText)
        return placeholder();
    const QImage image = reader.read();
    if (image.isNull())
        return placeholder();
    m_pixels += pixels;
    return image;
}

} // namespace vorlane::document
