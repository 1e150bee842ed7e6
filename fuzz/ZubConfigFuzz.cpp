// Reading the saved record from any text: it never crashes, and whatever it reads
// writes out as text that reads back cleanly to the same record and the same text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/data/ZubConfig.h"
#include "game/foundation/JsonUtils.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s\nwritten: %.*s\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto first = JsonUtils::ParserDataFromJsonString<ZubConfig>(text);
    if (!first.record) return 0; // "" and null, or an error value
    if (!first.Ok()) Fail("a read record must carry no error", text);

    const std::string written = JsonUtils::ExportDataString(*first.record);
    const auto second = JsonUtils::ParserDataFromJsonString<ZubConfig>(written);
    if (!second.Clean() || !second.record) Fail("written text does not read back cleanly", written);
    if (!(*second.record == *first.record)) Fail("written text reads back as another record", written);
    if (JsonUtils::ExportDataString(*second.record) != written) Fail("second write differs from the first", written);
    return 0;
}
