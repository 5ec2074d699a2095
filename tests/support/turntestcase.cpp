// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/turntestcase.h"

#include <QDir>

#include "settings/settingskeys.h"
#include "support/photobuilder.h"
#include "support/testapp.h"

// The helper file carries the old times across the write. conv=notrunc keeps what follows bytes
// 200 to 202; without it dd would cut the file off there. Size and time stay as they were, only
// the content differs.
const QByteArray rewriteInPlaceKeepingTheTime =
    "touch -r \"$photo\" \"$photo.time\"\n"
    "printf 'NEW' | dd of=\"$photo\" bs=1 seek=200 conv=notrunc 2>/dev/null\n"
    "touch -r \"$photo.time\" \"$photo\"; rm \"$photo.time\"\n";

QString TurnTestCase::photo(const QString &name, quint16 orientation, QSize size)
{
    const QString path = dir->filePath(name);
    writeFile(path, encodeJpeg(quarterPattern(size.width(), size.height()),
                               cameraExifSegment(orientation)));
    return path;
}

void TurnTestCase::useTool(const char *name, const QByteArray &body)
{
    writeScript(tools->filePath(QString::fromLatin1(name)), body);
    qputenv("TILTMEND_TOOLS_DIR", tools->path().toLocal8Bit());
}

QStringList TurnTestCase::copiesLeftInTemp() const
{
    return QDir(temp->path()).entryList({"Tiltmend_*"}, QDir::Files);
}

void TurnTestCase::init()
{
    // Has to precede the option set at the end of init(), which it would wipe.
    clearStores();
    dir = std::make_unique<QTemporaryDir>();
    tools = std::make_unique<QTemporaryDir>();
    temp = std::make_unique<QTemporaryDir>();
    // Set before the session is made, so that the session cannot pick up the earlier folder.
    qputenv("TMPDIR", temp->path().toLocal8Bit());
    qunsetenv("TILTMEND_TOOLS_DIR");
    trace = std::make_unique<SessionTrace>();
    OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
}

void TurnTestCase::cleanup()
{
    trace.reset();
    qunsetenv("TILTMEND_TOOLS_DIR");
    // Without this the next init() would create its folders inside this test's temporary folder,
    // and they would vanish with it once temp is replaced.
    qputenv("TMPDIR", originalTemp);
}
