#include "assetc/tables/tables.h"

#include "assetc/SourceLine.h"

#include <pugixml.hpp>

namespace assetc {

void compileTables(const Project& project, Outputs& outputs) {
    for (const fs::path& file : project.sourceFiles("tables", ".xml")) {
        const std::string text = readFile(file);
        pugi::xml_document document;
        if (const auto result = document.load_buffer(text.data(), text.size()); !result)
            throw SourceError(file, lineAt(text, result.offset), result.description());
        outputs.write("tables/" + file.filename().string(), text);
    }
}

} // namespace assetc
