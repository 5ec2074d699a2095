// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/runselection.h"

// Keeps a queue of paths and a running sum: begin() fills them, next() and add() alternate for
// each part, and end() clears both. next() needs a path left.
void RunSelection::begin(const QStringList &paths)
{
    left = paths;
    soFar = RunSummary();
    soFar->expected = 0;
    parts = 0;
}

QString RunSelection::next()
{
    ++parts;
    return left.takeFirst();
}

bool RunSelection::add(const RunSummary &part)
{
    soFar->add(part);
    return !part.stopped && !left.isEmpty();
}

RunSummary RunSelection::end(int *notBegun)
{
    const RunSummary whole = *soFar;
    *notBegun = left.size();
    left.clear();
    soFar.reset();
    return whole;
}
