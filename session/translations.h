// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

/// The language the user asks for: the system's, where on Windows LC_ALL,
/// LC_MESSAGES or LANG, when set, choose as they do on Linux (and as programs of
/// Unix descent on Windows read them), so that LC_ALL=C means the C locale there too.
QLocale askedLanguage();

/// Installs Tiltmend's translation and Qt's own (its standard dialogs and the
/// usage text) for `locale`. Nothing for the C locale, whose texts are the source
/// texts as they stand.
void installTranslations(const QLocale &locale = askedLanguage());
