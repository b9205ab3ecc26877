// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes indicator files in the layout ValueList reads: six header floats (the rest of the 20
// zero), then one float per grid slot from the header's first time to its last.

#include <span>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "ValueList.h"

namespace candora {

// `values` holds one entry per slot from header.firstTime to header.lastTime (kMissingFloat where
// there is none). Throws ConvertError when the times are not on one grid of the step, do not fit
// a float exactly, or the count does not match, and FileError when the file cannot be written.
// The file is written to a temporary name and renamed, so readers never see half a file.
void writeValueListFile(const std::string& fileName, const ValueListHeader& header, const std::vector<float>& values);
// The same file, written to its temporary name in `batch` and replaced with the batch's others when
// it commits. The values are written from `values` itself, without a copy.
void writeValueListFile(AtomicFileBatch& batch, const std::string& fileName, const ValueListHeader& header,
                        std::span<const float> values);

}  // namespace candora
