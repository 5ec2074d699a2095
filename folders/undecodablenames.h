#pragma once

#include <QStringList>

/// Photos below `root` whose file names the program cannot hold as text (bytes
/// that are not valid in the locale's encoding), so that no folder iterator
/// shows them. Each is given as its path with such bytes written as \xNN.
QStringList undecodablePhotoNames(const QString &root);
