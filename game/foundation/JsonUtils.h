#pragma once

// Records to compact JSON text and back, driven by a field table that each record
// declares at compile time:
//
//   struct SkinData {
//       int EquipId = 0;
//       std::optional<std::vector<SkinOwner>> Owners;
//       static constexpr auto JsonFields() {
//           return std::tuple{JsonField{"EquipId", &SkinData::EquipId}, JsonField{"Owners", &SkinData::Owners}};
//       }
//   };
//
// The table order is the written order. Field types: bool, int (32-bit), std::string, an
// enumeration with an EnumNames table, a record, std::vector of any of these, and
// std::optional of any of these (empty is written as null).
//
// Writing never fails. Reading never throws: the text is parsed with bounded nesting, and
// every value that does not fit its field is reported in the result's warnings, with the
// field keeping its default (an enumeration name that is unknown drops the list row that
// holds it). Text that is not JSON, or not an object at the top, is an error value.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

template <class Record, class Member>
struct JsonField {
    std::string_view name;
    Member Record::*member;
};

template <class Record, class Member>
JsonField(std::string_view, Member Record::*) -> JsonField<Record, Member>;

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Specialise with `static constexpr std::array<EnumMember<E>, N> Members{...}` to give an
// enumeration its written names.
template <class E>
struct EnumNames;

template <class T>
concept JsonRecord = std::is_class_v<T> && requires { T::JsonFields(); };

template <class T>
concept JsonEnum = std::is_enum_v<T> && requires { EnumNames<T>::Members; };

template <class T>
struct JsonReadResult {
    std::optional<T> record;           // none for "" or "null", and when the text could not be read
    std::string error;                 // why the text could not be read; empty when it was read
    std::vector<std::string> warnings; // values dropped or kept at their default, each with its path

    bool Ok() const { return error.empty(); }
    bool Clean() const { return error.empty() && warnings.empty(); }
};

struct TextResource {
    std::string text;
    std::string error; // empty when the resource was read

    bool Ok() const { return error.empty(); }
};

namespace json_detail {

using Dom = nlohmann::json;

// Parses `text` into `out`, refusing nesting deeper than `maxDepth`. Never throws.
bool ParseBounded(std::string_view text, int maxDepth, Dom& out, std::string& error);

void WriteString(std::string& out, std::string_view text);
void WriteInt(std::string& out, std::int64_t value);
std::optional<int> AsInt32(const Dom& value);
std::optional<int> ParseInt32(std::string_view digits);
std::string Describe(const Dom& value);

enum class Outcome {
    Ok,        // the value was read
    Defaulted, // the value did not fit; the field keeps its default
    DropRow,   // an unknown enumeration name: the list row holding it is dropped
};

// The path of the value being read, kept as segments and spelled out only for a warning.
class ReadContext {
public:
    static constexpr std::size_t MaxWarnings = 64;

    void PushField(std::string_view name) { path_.push_back({name, 0, false}); }
    void PushIndex(std::size_t index) { path_.push_back({{}, index, true}); }
    void Pop() { path_.pop_back(); }
    void Warn(std::string_view problem);
    std::vector<std::string> TakeWarnings();

private:
    struct Segment {
        std::string_view name;
        std::size_t index;
        bool isIndex;
    };
    std::vector<Segment> path_;
    std::vector<std::string> warnings_;
    std::size_t suppressed_ = 0;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;

template <class T>
constexpr int Depth() {
    if constexpr (IsOptional<T>::value) {
        return Depth<typename T::value_type>();
    } else if constexpr (IsVector<T>::value) {
        return 1 + Depth<typename T::value_type>();
    } else if constexpr (JsonRecord<T>) {
        return 1 + std::apply([](auto... field) { return std::max({0, Depth<std::remove_cvref_t<decltype(std::declval<T&>().*field.member)>>()...}); },
                              T::JsonFields());
    } else {
        return 0;
    }
}

// The longest field name a table may use.
inline constexpr std::size_t MaxNameSize = 60;

constexpr bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameSize) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Field names are written without escaping, so they must be plain and unique per record.
template <class T>
constexpr bool TableIsValid() {
    if constexpr (IsOptional<T>::value || IsVector<T>::value) {
        return TableIsValid<typename T::value_type>();
    } else if constexpr (JsonRecord<T>) {
        constexpr auto fields = T::JsonFields();
        return std::apply(
            [](auto... field) {
                std::array<std::string_view, sizeof...(field)> names{field.name...};
                for (std::size_t i = 0; i < names.size(); ++i) {
                    if (!IsPlainName(names[i])) return false;
                    for (std::size_t j = i + 1; j < names.size(); ++j)
                        if (names[i] == names[j]) return false;
                }
                return (TableIsValid<std::remove_cvref_t<decltype(std::declval<T&>().*field.member)>>() && ...);
            },
            fields);
    } else {
        return true;
    }
}

// A field's written key with its leading separator, `,"Name":`, built when compiled.
struct KeyText {
    char text[MaxNameSize + 4]{};
    std::size_t size = 0;
};

constexpr KeyText MakeKey(std::string_view name) {
    KeyText key;
    key.text[key.size++] = ',';
    key.text[key.size++] = '"';
    for (char c : name) key.text[key.size++] = c;
    key.text[key.size++] = '"';
    key.text[key.size++] = ':';
    return key;
}

template <JsonRecord T>
constexpr auto KeyTexts() {
    return std::apply([](auto... field) { return std::array<KeyText, sizeof...(field)>{MakeKey(field.name)...}; }, T::JsonFields());
}

template <JsonEnum E>
constexpr const std::string_view* NameOf(E value) {
    for (const auto& member : EnumNames<E>::Members)
        if (member.value == value) return &member.name;
    return nullptr;
}

template <class T>
void Write(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? std::string_view("true") : std::string_view("false");
    } else if constexpr (std::is_same_v<T, int>) {
        WriteInt(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        WriteString(out, value);
    } else if constexpr (JsonEnum<T>) {
        if (const std::string_view* name = NameOf(value)) {
            WriteString(out, *name);
        } else {
            out += '"';
            WriteInt(out, static_cast<std::int64_t>(value));
            out += '"';
        }
    } else if constexpr (IsOptional<T>::value) {
        if (value) Write(out, *value);
        else out += std::string_view("null");
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ',';
            first = false;
            Write(out, item);
        }
        out += ']';
    } else if constexpr (JsonRecord<T>) {
        static constexpr auto fields = T::JsonFields();
        static constexpr auto keys = KeyTexts<T>();
        out += '{';
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            // The first key goes without its separator.
            ((out.append(keys[I].text + (I == 0 ? 1 : 0), keys[I].size - (I == 0 ? 1 : 0)), Write(out, value.*std::get<I>(fields).member)), ...);
        }(std::make_index_sequence<keys.size()>{});
        out += '}';
    } else {
        static_assert(kUnsupported<T>, "this field type has no JSON form");
    }
}

template <JsonEnum E>
Outcome ReadEnum(const Dom& json, E& out, ReadContext& ctx) {
    using Underlying = std::underlying_type_t<E>;
    static_assert(sizeof(Underlying) <= sizeof(int), "enumerations are read as 32-bit integers");
    std::optional<int> number;
    if (json.is_string()) {
        const auto& text = json.get_ref<const Dom::string_t&>();
        for (const auto& member : EnumNames<E>::Members) {
            if (member.name == text) {
                out = member.value;
                return Outcome::Ok;
            }
        }
        number = ParseInt32(text);
        if (!number) {
            ctx.Warn("unknown name " + Describe(json));
            return Outcome::DropRow;
        }
    } else {
        number = AsInt32(json);
        if (!number) {
            ctx.Warn("expected a name or a 32-bit integer, found " + Describe(json));
            return Outcome::Defaulted;
        }
    }
    out = static_cast<E>(static_cast<Underlying>(*number));
    return Outcome::Ok;
}

template <class T>
Outcome Read(const Dom& json, T& out, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            ctx.Warn("expected true or false, found " + Describe(json));
            return Outcome::Defaulted;
        }
        out = json.get<bool>();
        return Outcome::Ok;
    } else if constexpr (std::is_same_v<T, int>) {
        std::optional<int> number = AsInt32(json);
        if (!number) {
            ctx.Warn("expected a 32-bit integer, found " + Describe(json));
            return Outcome::Defaulted;
        }
        out = *number;
        return Outcome::Ok;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            ctx.Warn("expected a text, found " + Describe(json));
            return Outcome::Defaulted;
        }
        out = json.get_ref<const Dom::string_t&>();
        return Outcome::Ok;
    } else if constexpr (JsonEnum<T>) {
        return ReadEnum(json, out, ctx);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return Outcome::Ok;
        }
        Outcome outcome = Read(json, out.emplace(), ctx);
        if (outcome == Outcome::Defaulted) out.reset();
        return outcome;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            ctx.Warn("expected a list, found " + Describe(json));
            return Outcome::Defaulted;
        }
        out.clear();
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            ctx.PushIndex(i);
            const Dom& item = json[i];
            typename T::value_type value{};
            if (item.is_null()) ctx.Warn("null row dropped");
            else if (Read(item, value, ctx) == Outcome::Ok) out.push_back(std::move(value));
            else ctx.Warn("row dropped");
            ctx.Pop();
        }
        return Outcome::Ok;
    } else if constexpr (JsonRecord<T>) {
        if (!json.is_object()) {
            ctx.Warn("expected a record, found " + Describe(json));
            return Outcome::Defaulted;
        }
        Outcome outcome = Outcome::Ok;
        std::apply(
            [&](const auto&... field) {
                auto readField = [&](const auto& f) {
                    auto found = json.find(f.name);
                    if (found == json.end()) return;
                    ctx.PushField(f.name);
                    if (Read(*found, out.*f.member, ctx) == Outcome::DropRow) outcome = Outcome::DropRow;
                    ctx.Pop();
                };
                (readField(field), ...);
            },
            T::JsonFields());
        return outcome;
    } else {
        static_assert(kUnsupported<T>, "this field type has no JSON form");
    }
}

} // namespace json_detail

class JsonUtils {
public:
    // The writer's nesting limit; every record type is checked against it when compiled.
    static constexpr int MaxWriteDepth = 25;
    // The reader's limit: deeper text is refused before any value is read.
    static constexpr int MaxReadDepth = 64;

    template <JsonRecord T>
    static std::string ExportDataString(const T& record) {
        static_assert(json_detail::Depth<T>() <= MaxWriteDepth, "record nests deeper than the writer allows");
        static_assert(json_detail::TableIsValid<T>(), "field names must be plain and unique within a record");
        std::string out;
        out.reserve(1024);
        json_detail::Write(out, record);
        return out;
    }

    // "" and "null" give no record and no error.
    template <JsonRecord T>
    static JsonReadResult<T> ParserDataFromJsonString(std::string_view text) {
        JsonReadResult<T> result;
        if (text.empty()) return result;
        try {
            json_detail::Dom dom;
            if (!json_detail::ParseBounded(text, MaxReadDepth, dom, result.error)) return result;
            if (dom.is_null()) return result;
            if (!dom.is_object()) {
                result.error = "expected a record at the top, found " + json_detail::Describe(dom);
                return result;
            }
            json_detail::ReadContext ctx;
            T record{};
            json_detail::Read(dom, record, ctx); // a dropped-row outcome at the top keeps the field's default
            result.record = std::move(record);
            result.warnings = ctx.TakeWarnings();
        } catch (const std::exception& e) {
            result = {};
            result.error = std::string("could not be read: ") + e.what();
        }
        return result;
    }

    // The whole text of a resource under the content root (engine::ContentRoot).
    // Absolute paths and paths with ".." are refused.
    static TextResource ParserContentDataToText(std::string_view resourcePath);

    template <JsonRecord T>
    static JsonReadResult<T> ParserDataFromTxtFile(std::string_view resourcePath) {
        TextResource resource = ParserContentDataToText(resourcePath);
        if (!resource.Ok()) {
            JsonReadResult<T> result;
            result.error = std::move(resource.error);
            return result;
        }
        return ParserDataFromJsonString<T>(resource.text);
    }
};
