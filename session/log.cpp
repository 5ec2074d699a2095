// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/log.h"

// Off unless QT_LOGGING_RULES asks for them ("tiltmend.debug=true"): a user who
// starts the program from a terminal sees only what the program has to say.
Q_LOGGING_CATEGORY(lcTiltmend, "tiltmend", QtInfoMsg)
