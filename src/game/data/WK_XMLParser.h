#pragma once

#include "game/data/Field.h"
#include "game/data/NamedList.h"

#include <functional>

namespace pugi {
class xml_document;
}

namespace game {

/// The name itself when a clip, a sound or a frame set has it, else the empty text.
AssetClass findAssetClass(const std::string& name);

/// Reads a table: a root, one element per record, and in it one element per field whose `type` attribute says
/// how its text is read. `newRecord` is called for each record and gives the fields to fill.
void readTable(const pugi::xml_document& table, const std::function<Fields()>& newRecord);

/// The reader of one kind of table. Several documents may be read into it, one after the other.
template <class Record>
class WK_XMLParser {
public:
    NamedList<Record> things;

    void parse(const pugi::xml_document& table) {
        for (const auto& record : read(table))
            things.add(record);
    }

    /// As `parse`, for records that belong to the campaign of one race.
    void parseMap(const pugi::xml_document& table, int campaign) {
        for (const auto& record : read(table)) {
            record->campaign = campaign;
            things.add(record);
        }
    }

private:
    static std::vector<std::shared_ptr<Record>> read(const pugi::xml_document& table) {
        std::vector<std::shared_ptr<Record>> records;
        readTable(table, [&] { return records.emplace_back(std::make_shared<Record>())->fields(); });
        return records;
    }
};

} // namespace game
