// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/runline.h"

/// Where the words of a run go.
class RunLineSink
{
public:
    virtual ~RunLineSink() = default;
    virtual void add(const RunLine &line) = 0;
};
