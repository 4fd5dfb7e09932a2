#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SettingsReader.h"

namespace Tavix {

// Reads an authored table: the array of objects under one key of a settings asset.
struct SettingsRows final {
    SettingsRows() = delete;

    // Replaces `rows` with one row per object under `key`, each filled by `readRow(reader, row)`
    // from a default row. An absent key leaves the rows as they are (the constructor's defaults)
    // and gives false.
    template <class Row, class ReadRow>
    static bool Read(const Engine::SettingsReader& values, const std::string& key, std::vector<Row>& rows,
                     ReadRow&& readRow) {
        if (!values.Has(key)) return false;
        std::vector<Row> read;
        values.ForEach(key, [&read, &readRow](const Engine::SettingsReader& r) {
            Row row;
            readRow(r, row);
            read.push_back(std::move(row));
        });
        rows = std::move(read);
        return true;
    }
};

}  // namespace Tavix
