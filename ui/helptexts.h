// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The help the Help button shows in the main output (rich text).
QString helpText();
/// The welcome of a first start (rich text).
QString welcomeText();
