#include "assetc/kinds.h"

#include "assetc/tables/tables.h"

namespace assetc {

const std::map<std::string, Kind>& kinds() {
    static const std::map<std::string, Kind> kinds{
        {"tables", {compileTables}},
    };
    return kinds;
}

} // namespace assetc
