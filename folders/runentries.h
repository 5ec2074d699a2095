// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

#include <QDir>
#include <QString>
#include <QStringList>

class ArrivalGate;
struct OtherMedia;

/// What a run's walk through a tree looks at: files and folders, hidden ones not.
inline constexpr QDir::Filters runEntries =
    QDir::Files | QDir::Dirs | QDir::Drives | QDir::System | QDir::NoDotAndDotDot;

/// The names of photos: "*.jpg", "*.jpeg", "*.jfif", "*.jpe", any case.
QStringList photoNamePatterns();

/// How many entries a run over `folder` looks at: the names that match
/// `nameFilters` in the whole tree, counted without reading a file; -1 when
/// `cancel` ended the count. `withHidden` counts hidden ones too, which a run
/// passes over. `others`, when given, counts the other media in the same walk.
int countRunEntries(const QString &folder, const QStringList &nameFilters,
                    const std::atomic<bool> &cancel, bool withHidden = false,
                    OtherMedia *others = nullptr);

/// How many photos in the tree of `folder` whose names match `nameFilters`
/// `gate` has not judged: what a watch leaves for its next run. Names only.
int countUnjudgedPhotos(const QString &folder, const QStringList &nameFilters,
                        const ArrivalGate &gate);

/// How many photos a run turns at once: `fixed` when above 0 (the console's
/// -j), else one per processor core when `severalAtOnce`, the preference, asks
/// for several.
int photosAtOnce(int fixed, bool severalAtOnce);
