// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The indicator files of a price series (the 45 kinds the extra line charts read, computed by
// Indicators) written into a folder. The program keeps them in its cache folder, made from the
// merged layers of a pair and step (PriceSeries.h) the first time that pair and step is drawn with
// lines, and again whenever one of its price files changed: nothing the program ships or the user
// imports needs indicator files of its own. The data builder writes them beside price files.

#include <functional>
#include <string>

#include "PriceSeries.h"
#include "Vocabulary.h"

namespace candora {

// Called after each file written, with the count so far, one call at a time.
using IndicatorFileCallback = std::function<void(int written)>;

// Writes the indicator files of `series`, the bars of `pair`, into `folder` (made if needed) under
// the names indicatorFileName gives; each file is whole on disk before it replaces the old one.
// Returns the number of files written. Throws FileError naming what could not be written.
int writeIndicatorFiles(Pair pair, const PriceSeries& series, const std::string& folder,
                        const IndicatorFileCallback& onFile = {});

// Makes the files valueListFileName names for the pair and step match the pair and step's price
// layers as they are now, computing them only when a layer was written, added or removed since
// they were made, or a file is missing. Does nothing when the pair and step have no price file.
// Throws as readLayeredSeries and writeIndicatorFiles, naming the file.
void prepareIndicatorFiles(Pair pair, TimeStep step);

}  // namespace candora
