// SPDX-License-Identifier: GPL-3.0-or-later
// The built program in the user's language: its console lines and plural
// forms, its usage with Qt's own words, and the C locale's texts as written.

#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/consoleprogram.h"
#include "support/phototree.h"
#include "support/testapp.h"

class LanguagesTest : public QObject
{
    Q_OBJECT

    ConsoleProgram console{TILTMEND_EXE};
    using Result = ConsoleProgram::Result;

private slots:
    void init()
    {
        clearStores();
        console.resetSettings();
    }

    void speaksTheUsersLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("photos");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char *name, const QStringList &environment, int photos,
                            const QStringList &expected) {
            QTest::newRow(name) << environment << photos << expected;
        };
        row("German, one", {"LANG=de_DE.UTF-8"}, 1,
            {"Ordnerinhalt wird durchsucht.",
             "1 Bild mit Ausrichtung gefunden, von insgesamt 1 Foto.",
             "1 Bild erfolgreich gedreht.", "\nDrehe um 90° ⤾ im Uhrzeigersinn\n"});
        row("German, two", {"LANG=de_DE.UTF-8"}, 2,
            {"2 Bilder mit Ausrichtung gefunden, von insgesamt 2 Fotos.",
             "2 Bilder erfolgreich gedreht."});
        row("German by LC_MESSAGES", {"LANG=C.UTF-8", "LC_MESSAGES=de_AT.UTF-8"}, 1,
            {"1 Bild erfolgreich gedreht."});
        row("French, one", {"LANG=fr_FR.UTF-8"}, 1, {"1 image tournée avec succès."});
        row("Spanish, two", {"LANG=es_ES.UTF-8"}, 2, {"2 imágenes se giraron correctamente."});
        row("English plurals", {"LANG=en_GB.UTF-8"}, 1,
            {"1 image with orientation tag was found, out of 1 photo total.",
             "1 image was successfully rotated."});
        // A language Tiltmend does not speak gets English, with its plural forms.
        row("Untranslated, English plurals", {"LANG=it_IT.UTF-8"}, 2,
            {"2 images with orientation tag were found, out of 2 photos total."});
        // The C locale asks for no language, as with gettext: scripts read it as it was.
        const QStringList source = {"1 image(s) with orientation tag were found, out of 1 "
                                    "photo(s) total.\n1 image(s) were successfully rotated.\n",
                                    "\nRotating 90° ⤾ CW\n"};
        row("C", {"LANG=C"}, 1, source);
        row("C over a language", {"LANG=de_DE.UTF-8", "LC_ALL=C"}, 1, source);
        row("C with LANGUAGE", {"LANG=C", "LANGUAGE=de"}, 1, source);
    }

    void speaksTheUsersLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(int, photos);
        QFETCH(QStringList, expected);
        QProcessEnvironment extra;
        for (const QString &variable : environment)
            extra.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        for (int i = 0; i < photos; ++i)
            tree.add(QString("p%1.jpg").arg(i), 6);
        const Result result = console.run({"--console", dir.path()}, QString(), extra);
        QCOMPARE(result.exitCode, 0);
        for (const QString &line : expected)
            QVERIFY2(result.out.contains(line), qPrintable(result.out));
        // The time a run took, with the decimal sign of the language's numbers.
        const QString numbers = extra.value("LC_ALL", extra.value("LANG"));
        const QRegularExpression foreignDecimal(
            numbers.startsWith("de") || numbers.startsWith("fr") || numbers.startsWith("es")
                ? "\\d\\.\\d+ (Sekunden|secondes|segundos)"
                : "\\d,\\d+ seconds");
        if (!numbers.startsWith("it")) // English words, Italian numbers
            QVERIFY2(!result.out.contains(foreignDecimal), qPrintable(result.out));
        // The usage too, where Qt's own words come from Qt's translation.
        const Result help = console.run({"--help"}, QString(), extra);
        const bool german = extra.value("LC_ALL", extra.value("LANG")).startsWith("de") ||
                            extra.value("LC_MESSAGES").startsWith("de");
        QCOMPARE(help.out.contains("Ordner weiter überwachen und alle neuen Dateien drehen"),
                 german);
        if (environment.first() == "LANG=C")
            QVERIFY(help.out.contains("Keep watching directory and rotate all new files"));
    }
};

TILTMEND_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
