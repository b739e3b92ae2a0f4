#pragma once

#include "assetc/Project.h"

namespace assetc {

/// Tables ship as they are written, once they have proved to be well-formed XML with sound numbers.
void compileTables(const Project& project, Outputs& outputs);

} // namespace assetc
