#pragma once

#include "engine/phototurner.h"

/// Everything one turn carries from step to step (private to the turner).
struct PhotoTurner::Job
{
    TurnRequest request;
    std::shared_ptr<PhotoClaim> claim;
    QString photo;  ///< the real file
    QString source; ///< what jpegtran reads: the photo, or the plain-named copy
    QString work;   ///< what jpegtran writes
    bool onCopy = false;
    bool planned = false;
    CompletionPlan plan;
};
