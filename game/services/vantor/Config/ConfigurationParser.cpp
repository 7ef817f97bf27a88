/*
 * Fills a typed Configuration from the all-text ConfigurationJson in a fixed order: timestamps,
 * networks, content, then metadata. Parse drives the helpers and turns their error text into log
 * lines. Timestamps, networks and metadata are required, so a failure there ends the parse with
 * false. Content is optional and its numbers are lenient: a bad one is reported and the item stays
 * in the list.
 */
#include "game/services/vantor/Config/ConfigurationParser.h"

#include "game/services/vantor/Logger.h"
#include "game/services/vantor/NumberText.h"

namespace vantor::Config {
namespace {

using Utils::Logger;
using Utils::NumberText;

// Fields are read in table order up to the first bad text; timestamps before it are already
// stored.
bool parseTimestamps(const ConfigurationJson& json, Configuration& c, std::string& error) {
    const std::pair<const std::string*, std::int64_t*> fields[] = {{&json.config_ts, &c.ConfigurationTimestamp},
                                                                   {&json.adn_ts, &c.AdsNetworksTimestamp},
                                                                   {&json.cdn_ts, &c.ContentTimestamp},
                                                                   {&json.meta_ts, &c.MetadataTimestamp}};
    for (const auto& [text, value] : fields)
        if (!NumberText::ToInt64(*text, *value, error)) return false;
    return true;
}

bool parseNetworks(const ConfigurationJson& json, Configuration& c, std::string& error) {
    // An absent list is an error, but a present empty one passes and gives no networks.
    if (!json.networks) {
        error = "the document has no networks";
        return false;
    }
    c.AdsNetworks.assign(json.networks->size(), {});
    for (std::size_t i = 0; i < json.networks->size(); ++i) {
        const ConfigurationJson::NetworkJson& n = (*json.networks)[i];
        AdsNetworkInfo& info = c.AdsNetworks[i];
        // The chain stops at the first failure, so the error describes that number and later
        // entries stay as assigned above.
        if (!NumberText::ToInt32(n.network_id, info.Id, error) || !NumberText::ToInt32(n.type_id, info.TypeId, error) ||
            !NumberText::ToDouble(n.weight, info.Weight, error))
            return false;
        info.NetworkName = n.network_iid;
        info.TypeName = n.type_iid;
    }
    return true;
}

// Reads validto, limit, metats and filets in that order and stops at the first bad text. With a
// limit of "x", ValidTo is already set while both timestamps keep what the entry had.
void parseContentNumbers(const ConfigurationJson::ContentJson& item, ContentEntry& entry, bool reportErrors) {
    std::string error;
    const auto read = [&](const std::optional<std::string>& text, auto& value) {
        // An absent number counts as read, so the chain goes on and the field is left alone.
        if (!text) return true;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::int32_t>) return NumberText::ToInt32(*text, value, error);
        else return NumberText::ToInt64(*text, value, error);
    };
    if (read(item.validto, entry.ValidTo) && read(item.limit, entry.Limit) && read(item.metats, entry.MetaTimestamp) &&
        read(item.filets, entry.FileTimestamp))
        return;
    if (reportErrors) Logger::Error("content parse error: " + error);
}

// The file's checks; a size that does not read is one no file matches, so the file is never taken unchecked.
void parseContentChecks(const ConfigurationJson::ContentJson& item, ContentEntry& entry, bool reportErrors) {
    // Copied before the size is looked at, so the hash is kept when the size is absent or
    // unreadable.
    entry.Sha256 = item.sha256;
    if (!item.size) return;
    std::int64_t size = 0;
    std::string error;
    if (NumberText::ToInt64(*item.size, size, error)) {
        entry.Size = size;
        return;
    }
    // ContentCheck::Matches turns down a negative size whatever the byte count.
    entry.Size = -1;
    if (reportErrors) Logger::Error("content parse error: " + error);
}

}  // namespace

bool ConfigurationParser::Parse(const ConfigurationJson& json, std::shared_ptr<Configuration>& configuration,
                                bool reportErrors) {
    const auto report = [reportErrors](const std::string& message) {
        if (reportErrors) Logger::Error(message);
    };
    // Replaced before the first check, so after false the caller holds a partly filled
    // configuration.
    configuration = std::make_shared<Configuration>();
    Configuration& c = *configuration;
    c.ApplicationKey = json.app_id;
    std::string error;
    if (!parseTimestamps(json, c, error)) {
        report("timestamps parser error: " + error);
        return false;
    }
    if (!parseNetworks(json, c, error)) {
        report("ads network parser error: " + error);
        return false;
    }
    if (json.content) {
        c.Content.emplace(json.content->size());
        for (std::size_t i = 0; i < json.content->size(); ++i) {
            const ConfigurationJson::ContentJson& item = (*json.content)[i];
            ContentEntry& entry = (*c.Content)[i];
            entry.Name = item.name;
            entry.Type = ParseContentType(item.type);
            entry.FilePath = item.file;
            entry.Url = item.url;
            parseContentNumbers(item, entry, reportErrors);
            parseContentChecks(item, entry, reportErrors);
        }
    }
    if (!json.meta) {
        report("meta parser error: the document has no meta");
        return false;
    }
    // Set even for an empty list; pairs keep document order, duplicates included.
    c.Metadata.emplace();
    for (const ConfigurationJson::MetaJson& pair : *json.meta) c.Metadata->push_back({pair.key, pair.value});
    return true;
}

ContentType ConfigurationParser::ParseContentType(const std::string& typeString) {
    if (typeString == "image") return ContentType::Image;
    if (typeString == "gif") return ContentType::Gif;
    if (typeString == "video") return ContentType::Video;
    return ContentType::Unknown;
}

}  // namespace vantor::Config
