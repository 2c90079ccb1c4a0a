/*
 * Writes every entry of the picture registry below the directory named by the only argument.
 * Entries with contents are written byte for byte; the others are painted into an ARGB image and
 * saved in the format their extension names, with PNGs also saved at double size. The registry is
 * a function-local static, built on its first call. The exit status is 2 for a missing argument
 * and 1 at the first file that cannot be written, which stops the run.
 */
#include "Artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace vorlane::artwork {
std::vector<Picture> &pictures()
{
    static std::vector<Picture> all;
    return all;
}
} // namespace vorlane::artwork

// Usage: vorlane_artwork OUTPUT_DIR   (writes every registered picture below it)
int main(int argc, char *argv[])
{
    // Set before QGuiApplication is built, so painting, text included, works without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: vorlane_artwork OUTPUT_DIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const auto &picture : vorlane::artwork::pictures()) {
        if (picture.contents) {
            const QString path = out.filePath(picture.path);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || file.write(picture.contents()) < 0) {
                QTextStream(stderr) << "cannot write " << path << '\n';
                return 1;
            }
            continue;
        }
        // PNG pictures get a drawing of twice the size beside them (name@2x.png), for screens of
        // twice the density; the BMPs keep the names and sizes the bank's era gave them.
        const bool dense = picture.path.endsWith(QLatin1String(".png"));
        for (const int scale : { 1, 2 }) {
            if (scale == 2 && !dense)
                continue;
            // The image is scale times the size, but the painter is scaled too and draw still gets
            // the 1x size. Each helper therefore draws in the same coordinates at both scales.
            QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                // The painter lives in its own block so it has finished with the image before save
                // reads it.
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setRenderHint(QPainter::TextAntialiasing);
                painter.scale(scale, scale);
                picture.draw(painter, picture.size);
            }
            QString path = out.filePath(picture.path);
            if (scale == 2)
                path.insert(path.size() - 4, QStringLiteral("@2x"));
            QDir().mkpath(QFileInfo(path).absolutePath());
            if (!image.save(path)) {
                QTextStream(stderr) << "cannot write " << path << '\n';
                return 1;
            }
        }
    }
    return 0;
}
