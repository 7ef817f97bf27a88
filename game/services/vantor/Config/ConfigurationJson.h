#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vantor::Config {

// The configuration document as received: every value is text (numbers are
// decimal text inside strings). Unknown keys are ignored.
struct ConfigurationJson {
    struct NetworkJson {
        std::string network_id, type_id, network_iid, type_iid, weight;
    };
    struct ContentJson {
        std::string name, type, file, url;
        // Optional numbers: absent when the document leaves them out.
        std::optional<std::string> validto, limit, metats, filets;
        // Optional checks of the file: its byte count and SHA-256.
        std::optional<std::string> size, sha256;
    };
    struct MetaJson {
        std::string key, value;
    };

    std::string app_id, config_ts, adn_ts, cdn_ts, meta_ts;
    std::optional<std::vector<NetworkJson>> networks;
    std::optional<std::vector<ContentJson>> content;
    std::optional<std::vector<MetaJson>> meta;

    // Fills the record from a parsed document; throws nlohmann::json's errors
    // when the shape is wrong (not an object, a list that is not a list, ...).
    static ConfigurationJson FromJson(const nlohmann::json& document);
    // The record written back as JSON (for the log).
    nlohmann::json ToJson() const;
};

}  // namespace vantor::Config
