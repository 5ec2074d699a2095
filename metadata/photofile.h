#pragma once

#include <QByteArray>
#include <QFile>

/// A photo's bytes for the EXIF reader. Memory-mapped read-only where the
/// platform allows, with random-access advice so that only the pages the reader
/// touches are read from disk; read whole into memory otherwise.
class PhotoFile
{
public:
    explicit PhotoFile(const QString &path);
    ~PhotoFile();
    PhotoFile(const PhotoFile &) = delete;
    PhotoFile &operator=(const PhotoFile &) = delete;

    bool isOpen() const { return opened; }
    const unsigned char *data() const { return bytes; }
    /// The length the reader works on (the reader counts in 32 bits).
    quint32 size() const;
    bool isMapped() const { return mapped != nullptr; }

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
