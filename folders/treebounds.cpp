// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/treebounds.h"

#include <QFileInfo>

#include "engine/debris.h"

// Resolves the root's links once, here; takes() then compares each folder's resolved path with it
// and keeps the answer in `met`.
TreeBounds::TreeBounds(const QString &root, bool clearDebrisToo)
    : anyFolder(root.isEmpty()),
      canonicalRoot(anyFolder ? QString() : QFileInfo(root).canonicalFilePath()),
      clearDebris(clearDebrisToo)
{
}

bool TreeBounds::takes(const QString &folder)
{
    const auto known = met.constFind(folder);
    if (known != met.cend())
        return *known;
    bool within = anyFolder;
    if (!within) {
        const QString real = QFileInfo(folder).canonicalFilePath();
        // The closing slash keeps siblings out: /pics2 does not start with /pics/. A root of "/"
        // has it already.
        const QString prefix = canonicalRoot.endsWith(QLatin1Char('/'))
                                   ? canonicalRoot
                                   : canonicalRoot + QLatin1Char('/');
        // The resolved path is empty for a folder that does not exist, and would equal an empty
        // root.
        within = !real.isEmpty() && (real == canonicalRoot || real.startsWith(prefix));
    }
    met.insert(folder, within);
    if (within && clearDebris)
        removeStaleWorkFiles(folder);
    return within;
}
