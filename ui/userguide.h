// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The first page of the user guide installed with the program: beside it
/// (Windows, and a build), or in its prefix's documentation folder
/// (`share/doc/tiltmend/guide`, from `bin` or `libexec/tiltmend`); empty when
/// there is none.
QString userGuidePath();
