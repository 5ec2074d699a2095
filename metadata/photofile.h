#pragma once

#include <QByteArray>
#include <QFile>

#include "metadata/exifreader.h"

/// A photo's bytes for the EXIF reader. Memory-mapped read-only where the
/// platform allows, with random-access advice so that only the pages the reader
/// touches are read from disk; read whole into memory otherwise.
class PhotoFile
{
public:
    enum Access
    {
        Mapped, ///< for the EXIF reader only: read it through readExif()
        Copied, ///< read whole into memory, for any other reader
    };
    explicit PhotoFile(const QString &path, Access access = Mapped);
    ~PhotoFile();
    PhotoFile(const PhotoFile &) = delete;
    PhotoFile &operator=(const PhotoFile &) = delete;

    bool isOpen() const { return opened; }
    QString errorString() const { return file.errorString(); }
    const unsigned char *data() const { return bytes; }
    /// The length the reader works on (the reader counts in 32 bits).
    quint32 size() const;
    bool isMapped() const { return mapped != nullptr; }

    /// Runs the EXIF reader over the bytes. A file that another program
    /// shrinks meanwhile takes pages from under a mapping; then `intact` is
    /// false and the result is ExifCorrupt instead of a crash.
    int readExif(ExifRecord &record, bool &intact) const;

    /// Maps files when true (the default); false reads them whole. For tests.
    static void setMappingEnabled(bool enabled);

private:
    QFile file;
    bool opened = false;
    uchar *mapped = nullptr;
    QByteArray contents;
    const unsigned char *bytes = nullptr;
    qint64 length = 0;
};
