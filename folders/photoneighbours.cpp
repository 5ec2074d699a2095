// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/photoneighbours.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QPair>

#include "folders/runentries.h"

namespace {

/// The run of digits from `at` in `name`, as a number with its length: leading
/// zeros make no other value, but a longer run of them comes later.
QPair<QString, int> digitsAt(const QString &name, int &at)
{
    const int start = at;
    while (at < name.size() && name.at(at).isDigit())
        ++at;
    QString digits = name.mid(start, at - start);
    const int length = digits.size();
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return {digits, length};
}

} // namespace

bool comesBefore(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            const QPair<QString, int> x = digitsAt(a, i);
            const QPair<QString, int> y = digitsAt(b, j);
            if (x.first.size() != y.first.size())
                return x.first.size() < y.first.size();
            if (x.first != y.first)
                return x.first < y.first;
            if (x.second != y.second)
                return x.second < y.second;
            continue;
        }
        const QChar x = a.at(i++).toCaseFolded();
        const QChar y = b.at(j++).toCaseFolded();
        if (x != y)
            return x < y;
    }
    if (i < a.size() || j < b.size())
        return j < b.size(); // the shorter first
    return a < b;            // alike but for case: a fixed order all the same
}

QString neighbourPhoto(const QString &photo, int step)
{
    const QFileInfo info(photo);
    QStringList names = info.dir().entryList(photoNamePatterns(), QDir::Files);
    std::sort(names.begin(), names.end(), comesBefore);
    const int at = names.indexOf(info.fileName());
    const int next = at + step;
    if (at < 0 || next < 0 || next >= names.size())
        return QString();
    return info.dir().filePath(names.at(next));
}
