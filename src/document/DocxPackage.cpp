/*
 * Collects named parts in memory and writes them out as a zip archive through libzip, and reads a
 * single entry back out of a zip file. Parts are added in order with addPart, and save writes them
 * in that order. save opens the target, registers each part's buffer, and lets zip_close do the
 * actual writing. Any libzip failure becomes a translated failure that names the path, with
 * libzip's own message kept as the detail. readZipEntry returns an empty array whenever the file,
 * the entry or the read fails.
 */
#include "document/DocxPackage.h"

#include <QCoreApplication>
#include <QFile>

#include <zip.h>

namespace vorlane::document {

namespace {

// libzip's words are English: the user reads ours, the log keeps theirs.
Status cannotWrite(const QString &path, const QString &libzipReason)
{
    // The translated sentence is what the user sees, and libzip's text goes in as the second
    // argument for the log.
    return Status::failure(
        QCoreApplication::translate("DocxPackage", "无法写入文件：%1").arg(path), libzipReason);
}

} // namespace

void DocxPackage::addPart(const QString &name, QByteArray data)
{
    m_parts << Part { name, std::move(data) };
}

Status DocxPackage::save(const QString &path) const
{
    int code = 0;
    // ZIP_TRUNCATE makes an existing file at the path be replaced rather than merged with the new
    // parts.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t error;
        // No archive exists to ask for an error, so the open code is turned into text through a
        // zip_error_t, which must be finalized afterwards.
        zip_error_init_with_code(&error, code);
        const QString reason = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        return cannotWrite(path, reason);
    }
    for (const Part &part : m_parts) {
        // The buffers stay alive in m_parts until zip_close has read them.
        zip_source_t *source
            = zip_source_buffer(archive, part.data.constData(), zip_uint64_t(part.data.size()), 0);
        if (!source || zip_file_add(archive, part.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            const QString reason = QString::fromLocal8Bit(zip_strerror(archive));
            // zip_file_add takes ownership of the source only when it succeeds, so a failed add
            // leaves the source for this code to free.
            if (source)
                zip_source_free(source);
            // zip_discard closes the archive without writing any of the parts added so far.
            zip_discard(archive);
            return cannotWrite(path, reason);
        }
    }
    // zip_close is where the buffers are read and written; when it fails, the archive is still
    // open and must be discarded.
    if (zip_close(archive) != 0) {
        const QString reason = QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        return cannotWrite(path, reason);
    }
    return {};
}

// Returns the whole uncompressed entry. An unopenable file, a missing entry, an unknown size or a
// short read all give an empty array, the same as an empty entry.
QByteArray readZipEntry(const QString &path, const QString &name)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return {};
    QByteArray data;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const QByteArray entry = name.toUtf8();
    if (zip_stat(archive, entry.constData(), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t *file = zip_fopen(archive, entry.constData(), 0)) {
            data.resize(qsizetype(stat.size));
            // A short read clears the data, so partial content is never returned.
            if (zip_fread(file, data.data(), stat.size) != zip_int64_t(stat.size))
                data.clear();
            zip_fclose(file);
        }
    }
    zip_discard(archive);
    return data;
}

} // namespace vorlane::document
