/*
 * Builds a cache asset from a configuration entry by positional initialisation, so the values must
 * follow the order of ContentAsset's fields.
 */
#include "game/services/vantor/Content/ContentAsset.h"

namespace vantor::Content {

ContentAsset ContentAsset::FromEntry(const Config::ContentEntry& entry, std::optional<std::vector<std::uint8_t>> bytes) {
    return {entry.Name,          entry.Type,          entry.FilePath, std::move(bytes), entry.FileTimestamp,
            entry.MetaTimestamp, entry.Url,           entry.Limit,    entry.ValidTo};
}

}  // namespace vantor::Content
