/*
 * Defines the logging category that filter rules address as "tiltmend".
 */
#include "app/log.h"

Q_LOGGING_CATEGORY(lcTiltmend, "tiltmend")
