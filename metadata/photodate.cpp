// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/photodate.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "metadata/photofile.h"

namespace {

/// One field as exiv2 reads it: the whole of `digits`, as strtol takes it.
bool field(const QByteArray &text, int from, int size, long *value)
{
    const QByteArray digits = text.mid(from, size);
    if (digits.isEmpty())
        return false;
    char *end = nullptr;
    const long read = std::strtol(digits.constData(), &end, 10);
    if (*end != '\0' || read == LONG_MAX || read == LONG_MIN)
        return false;
    *value = read;
    return true;
}

/// Whether the header segments (from SOI to SOS) hold an APP1 segment.
bool hasApp1(const unsigned char *bytes, quint32 size)
{
    quint64 at = 2;
    while (at + 4 <= size && bytes[at] == 0xFF) {
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xE1)
            return true;
        if (marker == 0xDA)
            return false;
        at += 2 + (quint32(bytes[at + 2]) << 8 | bytes[at + 3]);
    }
    return true; // a header we cannot walk: let exiv2 look
}

} // namespace

bool exifDateToSeconds(const QByteArray &text, qint64 *seconds)
{
    if (text.size() < 19 || text.at(0) == ' ')
        return false;
    const auto dateSeparator = [&text](int at) { return text[at] == ':' || text[at] == '-'; };
    if (!dateSeparator(4) || !dateSeparator(7) || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return false;
    long year, month, day, hour, minute, second;
    if (!field(text, 0, 4, &year) || !field(text, 5, 2, &month) || !field(text, 8, 2, &day) ||
        !field(text, 11, 2, &hour) || !field(text, 14, 2, &minute) || !field(text, 17, 2, &second))
        return false;
    // A camera whose clock was never set writes "0000:00:00 00:00:00"; exiv2
    // would make 1901 of it. No day is numbered 0.
    if (year == 0 || month == 0 || day == 0)
        return false;
    std::tm tm = {};
    tm.tm_year = int(year - 1900);
    tm.tm_mon = int(month - 1);
    tm.tm_mday = int(day);
    tm.tm_hour = int(hour);
    tm.tm_min = int(minute);
    tm.tm_sec = int(second);
    tm.tm_isdst = -1;
    // exiv2 normalises the fields with a first mktime and takes the time from
    // a second one, which then keeps the daylight-saving flag the first chose.
    if (std::mktime(&tm) == std::time_t(-1))
        return false;
    const std::time_t time = std::mktime(&tm);
    if (time == std::time_t(-1))
        return false;
    *seconds = qint64(time);
    return true;
}

PhotoDate readPhotoDate(const QString &path)
{
    PhotoDate date;
    PhotoFile photo(path);
    if (!photo.isOpen())
        return date;
    ExifRecord record;
    bool intact = true;
    const int code = photo.readExif(record, intact);
    if (!intact || (code != ExifOk && code != ExifNoSegment) || record.dateUnusual)
        return date;
    // An APP1 that is no EXIF may come before the EXIF segment our reader takes.
    if (code == ExifNoSegment && hasApp1(photo.data(), photo.size()))
        return date;
    if (code == ExifNoSegment || record.dateOffset == 0) {
        date.kind = PhotoDate::NoDate;
        return date;
    }
    const QByteArray text(reinterpret_cast<const char *>(photo.data()) + record.dateOffset,
                          int(record.dateLength));
    date.text = QString::fromLatin1(text);
    date.kind = exifDateToSeconds(text, &date.seconds) ? PhotoDate::Found : PhotoDate::NotADate;
    return date;
}
