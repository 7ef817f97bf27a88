/*
 * Converts between a JSON document and the raw configuration record, whose scalar values are all
 * held as text. FromJson reads through three helpers that accept missing or null values but throw
 * a type error on a wrong shape, so one bad item rejects the whole document. ToJson writes the
 * same keys back and leaves out what was absent.
 */
#include "game/services/vantor/Config/ConfigurationJson.h"

#include <nlohmann/json.hpp>

namespace vantor::Config {
namespace {

using nlohmann::json;

// A value the format writes as text; a bare number is taken as its decimal text.
std::string text(const json& object, const char* key) {
    // Missing and null both give empty text. A number 5 becomes "5" and 0.5 becomes "0.5", while a
    // boolean, list or object throws.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    throw json::type_error::create(302, std::string("\"") + key + "\" is not text", &*it);
}

// Keeps absence apart from emptiness: a missing or null key gives no value, but a present "" gives
// an empty string.
std::optional<std::string> optionalText(const json& object, const char* key) {
    if (!object.contains(key) || object.at(key).is_null()) return std::nullopt;
    return text(object, key);
}

// A missing or null list gives no value, while [] gives an empty list. Each item must be an object
// and is turned into a T by `read`.
template <class T, class Read>
std::optional<std::vector<T>> list(const json& document, const char* key, Read read) {
    const auto it = document.find(key);
    if (it == document.end() || it->is_null()) return std::nullopt;
    if (!it->is_array()) throw json::type_error::create(302, std::string("\"") + key + "\" is not a list", &*it);
    std::vector<T> items;
    for (const json& item : *it) {
        // Lookups on a non-object simply find nothing, so without this check an item such as 5
        // would pass as a record of empty fields.
        if (!item.is_object())
            throw json::type_error::create(302, std::string("an item of \"") + key + "\" is not an object", &item);
        items.push_back(read(item));
    }
    return items;
}

}  // namespace

ConfigurationJson ConfigurationJson::FromJson(const json& document) {
    // For the same reason, a document of [] would otherwise load as an empty configuration.
    if (!document.is_object()) throw json::type_error::create(302, "the configuration is not a JSON object", &document);
    ConfigurationJson c;
    c.app_id = text(document, "app_id");
    c.config_ts = text(document, "config_ts");
    c.adn_ts = text(document, "adn_ts");
    c.cdn_ts = text(document, "cdn_ts");
    c.meta_ts = text(document, "meta_ts");
    c.networks = list<NetworkJson>(document, "networks", [](const json& n) {
        // The values fill the fields by position, so their order must follow the declaration of
        // NetworkJson.
        return NetworkJson{text(n, "network_id"), text(n, "type_id"), text(n, "network_iid"), text(n, "type_iid"),
                           text(n, "weight")};
    });
    c.content = list<ContentJson>(document, "content", [](const json& n) {
        // Also filled by position; the last six keep absence apart from empty text.
        return ContentJson{text(n, "name"),           text(n, "type"),           text(n, "file"),
                           text(n, "url"),            optionalText(n, "validto"), optionalText(n, "limit"),
                           optionalText(n, "metats"), optionalText(n, "filets"), optionalText(n, "size"),
                           optionalText(n, "sha256")};
    });
    c.meta = list<MetaJson>(document, "meta", [](const json& n) { return MetaJson{text(n, "key"), text(n, "value")}; });
    return c;
}

// Values go out as text even if they were read as numbers: a weight of 5 returns as "5". Reading
// the result back gives the same record.
json ConfigurationJson::ToJson() const {
    json out = {{"app_id", app_id}, {"config_ts", config_ts}, {"adn_ts", adn_ts}, {"cdn_ts", cdn_ts}, {"meta_ts", meta_ts}};
    if (networks) {
        // Creating the array before the loop keeps an empty list present as []; otherwise it would
        // read back as absent.
        out["networks"] = json::array();
        for (const NetworkJson& n : *networks)
            out["networks"].push_back({{"network_id", n.network_id},
                                       {"type_id", n.type_id},
                                       {"network_iid", n.network_iid},
                                       {"type_iid", n.type_iid},
                                       {"weight", n.weight}});
    }
    if (content) {
        out["content"] = json::array();
        for (const ContentJson& n : *content) {
            json item = {{"name", n.name}, {"type", n.type}, {"file", n.file}, {"url", n.url}};
            // Optional fields are written only when they hold a value, so an absent one doesn't
            // return as empty text.
            if (n.validto) item["validto"] = *n.validto;
            if (n.limit) item["limit"] = *n.limit;
            if (n.metats) item["metats"] = *n.metats;
            if (n.filets) item["filets"] = *n.filets;
            if (n.size) item["size"] = *n.size;
            if (n.sha256) item["sha256"] = *n.sha256;
            out["content"].push_back(item);
        }
    }
    if (meta) {
        out["meta"] = json::array();
        // Braced pairs that each begin with a string make a JSON object, so every entry is
        // appended as one object with two keys.
        for (const MetaJson& n : *meta) out["meta"].push_back({{"key", n.key}, {"value", n.value}});
    }
    return out;
}

}  // namespace vantor::Config
