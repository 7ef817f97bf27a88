// Writes the save key tables (Initial_KEYS.h, Runtime_KEYS.h) and the schema walk (SaveSchema.h)
// from data/schema.json.
//
// Usage: lorvale_keygen <schema.json> <output folder>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

const std::vector<std::string> kKinds = {"int", "bool", "float", "string", "intList", "stringList"};
const std::vector<std::string> kKindEnums = {"Int", "Bool", "Float", "String", "IntList", "StringList"};

struct Value {
    std::string name;
    std::string kind;
    bool guarded = false;
    bool used = true;
    std::set<std::string> keys;  // key tables naming this value
};

struct Entry {
    std::string name;
    std::vector<Value> values;
};

struct KeyEntry {
    std::string entry;
    std::set<std::string> keys;
    std::vector<std::string> values;  // value names, in key-table order
};

struct Table {
    std::string name;
    bool perItem = false;
    std::set<std::string> keys;
    std::vector<Entry> entries;       // single-entry tables
    std::vector<Value> values;        // per-item tables
    std::vector<KeyEntry> keyEntries; // per-item tables
};

struct Schema {
    std::vector<std::pair<std::string, std::string>> keyTables;  // id, namespace
    std::vector<Table> tables;
};

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

std::string where(const std::string& table, const std::string& entry = {}, const std::string& value = {}) {
    std::string s = table;
    if (!entry.empty()) s += " / " + entry;
    if (!value.empty()) s += " / " + value;
    return s;
}

std::set<std::string> readKeys(const Json& j, const Schema& schema, const std::string& at) {
    if (!j.is_array()) fail(at + ": \"keys\" must be a list");
    std::set<std::string> keys;
    for (const auto& k : j) {
        const std::string id = k.get<std::string>();
        const bool known = std::any_of(schema.keyTables.begin(), schema.keyTables.end(),
                                       [&](const auto& kt) { return kt.first == id; });
        if (!known) fail(at + ": unknown key table \"" + id + "\"");
        keys.insert(id);
    }
    return keys;
}

void checkKind(const std::string& kind, const std::string& at) {
    if (std::find(kKinds.begin(), kKinds.end(), kind) == kKinds.end())
        fail(at + ": unknown kind \"" + kind + "\"");
}

Value readValue(const Json& j, const Schema& schema, const std::string& at, bool keysRequired) {
    Value v;
    v.name = j.at("name").get<std::string>();
    v.kind = j.at("kind").get<std::string>();
    checkKind(v.kind, at + " / " + v.name);
    v.guarded = j.value("guarded", false);
    v.used = j.value("used", true);
    if (j.contains("keys"))
        v.keys = readKeys(j["keys"], schema, at + " / " + v.name);
    else if (keysRequired)
        fail(at + " / " + v.name + ": \"keys\" missing");
    return v;
}

// Replaces {0}, {1}, ... in format with the given parts.
std::string formatName(const std::string& format, const std::vector<std::string>& parts, const std::string& at) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '{') {
            out += format[i];
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string::npos) fail(at + ": bad format \"" + format + "\"");
        const std::size_t index = std::stoul(format.substr(i + 1, close - i - 1));
        if (index >= parts.size()) fail(at + ": format \"" + format + "\" has too many placeholders");
        out += parts[index];
        i = close;
    }
    return out;
}

// Expands one pattern: ranges nest outermost first, the fields innermost.
void expandPattern(const Json& p, const Json& fieldSets, const Schema& schema, const std::string& at,
                   std::vector<Value>& out) {
    const std::string format = p.at("format").get<std::string>();
    const Json& ranges = p.at("ranges");
    const Json& fieldsRef = p.at("fields");
    const Json& fields = fieldsRef.is_string() ? fieldSets.at(fieldsRef.get<std::string>()) : fieldsRef;
    const std::set<std::string> keys = readKeys(p.at("keys"), schema, at + " pattern " + format);
    const bool used = p.value("used", true);

    std::vector<std::size_t> index(ranges.size(), 0);
    for (const auto& r : ranges)
        if (!r.is_array() || r.empty()) fail(at + ": pattern ranges must be non-empty lists");
    while (true) {
        std::vector<std::string> parts;
        for (std::size_t i = 0; i < ranges.size(); ++i) parts.push_back(std::to_string(ranges[i][index[i]].get<int>()));
        for (const auto& f : fields) {
            Value v = readValue(f, schema, at, false);
            std::vector<std::string> all = parts;
            all.push_back(v.name);
            v.name = formatName(format, all, at);
            v.keys = keys;
            v.used = used && v.used;
            out.push_back(v);
        }
        std::size_t i = ranges.size();
        while (i > 0) {
            --i;
            if (++index[i] < ranges[i].size()) break;
            index[i] = 0;
            if (i == 0) return;
        }
        if (ranges.empty()) return;
    }
}

void checkUniqueNames(const std::vector<Value>& values, const std::string& at) {
    std::set<std::string> seen;
    for (const auto& v : values)
        if (!seen.insert(v.name).second) fail(at + ": value \"" + v.name + "\" listed twice");
}

Schema readSchema(const Json& root) {
    Schema schema;
    if (root.value("format", 0) != 1) fail("schema: unsupported \"format\"");
    for (const auto& [id, ns] : root.at("keyTables").items()) schema.keyTables.emplace_back(id, ns.get<std::string>());
    const Json fieldSets = root.value("fieldSets", Json::object());

    std::set<std::string> tableNames;
    for (const auto& t : root.at("tables")) {
        Table table;
        table.name = t.at("name").get<std::string>();
        if (!tableNames.insert(table.name).second) fail("table \"" + table.name + "\" listed twice");
        table.keys = readKeys(t.at("keys"), schema, table.name);
        table.perItem = t.contains("perItem");

        if (!table.perItem) {
            std::set<std::string> entryNames;
            for (const auto& e : t.at("entries")) {
                Entry entry;
                entry.name = e.at("name").get<std::string>();
                const std::string at = where(table.name, entry.name);
                if (!entryNames.insert(entry.name).second) fail(at + ": entry listed twice");
                for (const auto& v : e.value("values", Json::array()))
                    entry.values.push_back(readValue(v, schema, at, true));
                for (const auto& p : e.value("patterns", Json::array()))
                    expandPattern(p, fieldSets, schema, at, entry.values);
                checkUniqueNames(entry.values, at);
                for (const auto& v : entry.values)
                    for (const auto& k : v.keys)
                        if (!table.keys.count(k))
                            fail(where(table.name, entry.name, v.name) + ": named by a key table that lacks its table");
                table.entries.push_back(std::move(entry));
            }
        } else {
            for (const auto& v : t.at("values")) table.values.push_back(readValue(v, schema, table.name, false));
            checkUniqueNames(table.values, table.name);
            std::vector<std::string> tableOrder;
            for (const auto& v : table.values) tableOrder.push_back(v.name);
            const Json orders = t.value("orders", Json::object());

            std::set<std::string> entryNames;
            for (const auto& ke : t.value("keyEntries", Json::array())) {
                KeyEntry keyEntry;
                keyEntry.entry = ke.at("entry").get<std::string>();
                const std::string at = where(table.name, keyEntry.entry);
                if (!entryNames.insert(keyEntry.entry).second) fail(at + ": key entry listed twice");
                keyEntry.keys = readKeys(ke.at("keys"), schema, at);
                for (const auto& k : keyEntry.keys)
                    if (!table.keys.count(k)) fail(at + ": named by a key table that lacks its table");
                if (!ke.contains("values")) {
                    keyEntry.values = tableOrder;
                } else if (ke["values"].is_string()) {
                    keyEntry.values = orders.at(ke["values"].get<std::string>()).get<std::vector<std::string>>();
                } else {
                    keyEntry.values = ke["values"].get<std::vector<std::string>>();
                }
                std::set<std::string> seen;
                for (const auto& name : keyEntry.values) {
                    if (std::find(tableOrder.begin(), tableOrder.end(), name) == tableOrder.end())
                        fail(at + ": key entry names \"" + name + "\", which the table lacks");
                    if (!seen.insert(name).second) fail(at + ": key entry names \"" + name + "\" twice");
                }
                for (auto& v : table.values)
                    if (seen.count(v.name)) v.keys.insert(keyEntry.keys.begin(), keyEntry.keys.end());
                table.keyEntries.push_back(std::move(keyEntry));
            }
            for (const auto& [name, order] : orders.items()) {
                auto list = order.get<std::vector<std::string>>();
                auto sortedList = list;
                auto sortedTable = tableOrder;
                std::sort(sortedList.begin(), sortedList.end());
                std::sort(sortedTable.begin(), sortedTable.end());
                if (sortedList != sortedTable) fail(table.name + ": order \"" + name + "\" is not a reordering of the values");
            }
        }
        schema.tables.push_back(std::move(table));
    }
    return schema;
}

// --- output -------------------------------------------------------------------------------

bool isIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Any character that is not a letter, digit or '_' becomes '_'; a leading digit gets a '_' in front.
std::string identifier(const std::string& name) {
    std::string id;
    for (char c : name) id += isIdentifierChar(c) ? c : '_';
    if (id.empty() || (id[0] >= '0' && id[0] <= '9')) id.insert(id.begin(), '_');
    return id;
}

std::string literal(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

class Scope {
public:
    explicit Scope(std::string where) : where_(std::move(where)) {}
    std::string add(const std::string& id) {
        if (!names_.insert(id).second) fail(where_ + ": two names map to the identifier " + id);
        return id;
    }
    void addReserved(const std::string& id) { names_.insert(id); }

private:
    std::string where_;
    std::set<std::string> names_;
};

std::string valueConstant(const std::string& name) {
    // "_" + the name with invalid characters replaced; digits may follow the underscore.
    std::string id = "_";
    for (char c : name) id += isIdentifierChar(c) ? c : '_';
    return id;
}

std::string keyHeader(const Schema& schema, const std::string& keyId, const std::string& ns, const std::string& source) {
    std::ostringstream out;
    out << "// Generated by lorvale_keygen from " << source << ". Do not edit.\n"
        << "//\n"
        << "// " << ns << "::<Table>::TableName, " << ns << "::<Table>::<Entry>::EntryName and one constant per\n"
        << "// value, named '_' followed by the value name. Entries named by a number are '_' and the number.\n"
        << "// Characters that cannot appear in an identifier are replaced by '_'.\n"
        << "#pragma once\n\n"
        << "namespace " << ns << " {\n";
    Scope topScope(ns);
    for (const auto& table : schema.tables) {
        if (!table.keys.count(keyId)) continue;
        const std::string tableId = topScope.add(identifier(table.name));
        out << "\nnamespace " << tableId << " {\n";
        out << "inline constexpr const char* TableName = " << literal(table.name) << ";\n";
        Scope tableScope(ns + "::" + table.name);
        tableScope.addReserved("TableName");
        auto emit = [&](const std::string& entryName, const std::vector<std::string>& values) {
            const std::string at = ns + "::" + table.name + "::" + entryName;
            const std::string id = tableScope.add(identifier(entryName));
            out << "namespace " << id << " {\n";
            out << "inline constexpr const char* EntryName = " << literal(entryName) << ";\n";
            Scope entryScope(at);
            entryScope.addReserved("EntryName");
            for (const auto& v : values)
                out << "inline constexpr const char* " << entryScope.add(valueConstant(v)) << " = " << literal(v) << ";\n";
            out << "}  // namespace " << id << "\n";
        };
        if (!table.perItem) {
            for (const auto& entry : table.entries) {
                std::vector<std::string> names;
                for (const auto& v : entry.values)
                    if (v.keys.count(keyId)) names.push_back(v.name);
                if (!names.empty()) emit(entry.name, names);
            }
        } else {
            for (const auto& ke : table.keyEntries)
                if (ke.keys.count(keyId)) emit(ke.entry, ke.values);
        }
        out << "}  // namespace " << tableId << "\n";
    }
    out << "\n}  // namespace " << ns << "\n";
    return out.str();
}

std::string kindEnum(const std::string& kind) {
    const auto it = std::find(kKinds.begin(), kKinds.end(), kind);
    return "Kind::" + kKindEnums[static_cast<std::size_t>(it - kKinds.begin())];
}

std::string schemaHeader(const Schema& schema, const std::string& source) {
    const std::string initial = "initial";
    const std::string runtime = "runtime";
    auto flag = [](bool b) { return b ? "true" : "false"; };

    std::ostringstream rows;
    std::size_t rowCount = 0;
    for (const auto& table : schema.tables) {
        auto row = [&](const std::string& entry, const Value& v) {
            rows << "    {" << literal(table.name) << ", " << literal(entry) << ", " << literal(v.name) << ", "
                 << kindEnum(v.kind) << ", " << flag(v.guarded) << ", " << flag(v.keys.count(initial) > 0) << ", "
                 << flag(v.keys.count(runtime) > 0) << ", " << flag(v.used) << "},\n";
            ++rowCount;
        };
        if (table.perItem) {
            for (const auto& v : table.values) row("*", v);
        } else {
            for (const auto& e : table.entries)
                for (const auto& v : e.values) row(e.name, v);
        }
    }

    std::ostringstream tables;
    for (const auto& table : schema.tables)
        tables << "    {" << literal(table.name) << ", " << flag(table.perItem) << ", "
               << flag(table.keys.count(initial) > 0) << ", " << flag(table.keys.count(runtime) > 0) << "},\n";

    std::ostringstream out;
    out << "// Generated by lorvale_keygen from " << source << ". Do not edit.\n"
        << "#pragma once\n\n"
        << "#include <array>\n"
        << "#include <string_view>\n\n"
        << "namespace SaveSchema {\n\n"
        << "/// Kind of a saved value.\n"
        << "enum class Kind { Int, Bool, Float, String, IntList, StringList };\n\n"
        << "/// The save's spelling of a kind: \"int\", \"bool\", \"float\", \"string\", \"intList\", \"stringList\".\n"
        << "constexpr std::string_view kindName(Kind kind) {\n"
        << "    switch (kind) {\n";
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        out << "        case Kind::" << kKindEnums[i] << ": return " << literal(kKinds[i]) << ";\n";
    out << "    }\n"
        << "    return {};\n"
        << "}\n\n"
        << "/// Entry column of the rows of a table with one entry per item.\n"
        << "inline constexpr std::string_view AnyEntry = \"*\";\n\n"
        << "/// One value of the save.\n"
        << "struct Row {\n"
        << "    const char* table;  ///< table name\n"
        << "    const char* entry;  ///< entry name, or AnyEntry for a table with one entry per item\n"
        << "    const char* value;  ///< value name\n"
        << "    Kind kind;          ///< stored kind\n"
        << "    bool guarded;       ///< read only after ValueExists; the reader has its own default\n"
        << "    bool initialKeys;   ///< named by Initial_KEYS\n"
        << "    bool runtimeKeys;   ///< named by Runtime_KEYS\n"
        << "    bool used;          ///< false when only the key tables name it\n"
        << "};\n\n"
        << "/// Every value of the save, table by table, entry by entry.\n"
        << "inline constexpr std::array<Row, " << rowCount << "> Rows{{\n"
        << rows.str() << "}};\n\n"
        << "/// One table of the save.\n"
        << "struct Table {\n"
        << "    const char* name;  ///< table name\n"
        << "    bool perItem;      ///< one entry per item instead of fixed entries\n"
        << "    bool initialKeys;  ///< Initial_KEYS has a namespace for it\n"
        << "    bool runtimeKeys;  ///< Runtime_KEYS has a namespace for it\n"
        << "};\n\n"
        << "/// Every table of the save.\n"
        << "inline constexpr std::array<Table, " << schema.tables.size() << "> Tables{{\n"
        << tables.str() << "}};\n\n"
        << "}  // namespace SaveSchema\n";
    return out.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) fail("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lorvale_keygen <schema.json> <output folder>\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) fail(std::string("cannot read ") + argv[1]);
        const Schema schema = readSchema(Json::parse(in));
        const bool hasBoth = schema.keyTables.size() == 2 &&
                             std::any_of(schema.keyTables.begin(), schema.keyTables.end(),
                                         [](const auto& kt) { return kt.first == "initial"; }) &&
                             std::any_of(schema.keyTables.begin(), schema.keyTables.end(),
                                         [](const auto& kt) { return kt.first == "runtime"; });
        if (!hasBoth) fail("schema: \"keyTables\" must name \"initial\" and \"runtime\"");

        const std::filesystem::path outDir = argv[2];
        std::filesystem::create_directories(outDir);
        const std::string source = "data/schema.json";
        for (const auto& [id, ns] : schema.keyTables) writeFile(outDir / (ns + ".h"), keyHeader(schema, id, ns, source));
        writeFile(outDir / "SaveSchema.h", schemaHeader(schema, source));
    } catch (const std::exception& e) {
        std::cerr << "lorvale_keygen: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
