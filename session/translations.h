// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

/// Installs Tiltmend's translation and Qt's own (its standard dialogs and the
/// usage text) for the user's language, as the system names it. Nothing for the
/// C locale, whose texts are the source texts as they stand.
void installTranslations(const QLocale &locale = QLocale::system());
