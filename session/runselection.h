// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QStringList>

#include "folders/folderrun.h"

/// Paths chosen together (photos and folders): run one after another as one
/// run, whose summary sums its parts.
class RunSelection
{
public:
    /// Whether such a run goes (from begin() to end()).
    bool isGoing() const { return soFar.has_value(); }
    void begin(const QStringList &paths);
    /// More paths chosen while it goes: they join it.
    void grow(const QStringList &paths) { left += paths; }
    /// The path whose part starts now.
    QString next();
    /// Whether the part that starts now is a later one: the run goes on.
    bool isLaterPart() const { return isGoing() && parts > 1; }
    /// Adds a part that ended; true when another part follows.
    bool add(const RunSummary &part);
    /// The whole run; `notBegun` counts the paths a stop left.
    RunSummary end(int *notBegun);

private:
    QStringList left;
    std::optional<RunSummary> soFar;
    int parts = 0;
};
