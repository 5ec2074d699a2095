// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

/// Where Qt's own translations are: beside the program on Windows, where the
/// installer puts them, else where Qt was installed (Debian: qttranslations5-l10n).
QString qtTranslationsFolder()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

bool install(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

QLocale askedLanguage()
{
#ifdef Q_OS_WIN
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = QString::fromLatin1(qgetenv(name));
        if (value.isEmpty())
            continue;
        const QString language = value.section(QLatin1Char('.'), 0, 0); // "de_DE.UTF-8"
        return language == QLatin1String("POSIX") ? QLocale::c() : QLocale(language);
    }
#endif
    return QLocale::system();
}

void installTranslations(const QLocale &locale)
{
    Q_INIT_RESOURCE(translations);
    // Numbers and dates as in the language asked for (on Windows, LC_ALL=C asks
    // for the C locale's, whatever the display language).
    QLocale::setDefault(locale);
    // The C locale asks for no language: its output stays as scripts expect it.
    if (locale.language() == QLocale::C)
        return;
    // A language Tiltmend does not speak reads English, in its plural forms
    // ("2 photos", not the source's "2 photo(s)").
    if (!install(locale, QStringLiteral("tiltmend"), QStringLiteral(":/i18n")))
        install(QLocale(QLocale::English), QStringLiteral("tiltmend"), QStringLiteral(":/i18n"));
    install(locale, QStringLiteral("qtbase"), qtTranslationsFolder());
}
