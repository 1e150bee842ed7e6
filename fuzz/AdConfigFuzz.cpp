// Reading the remote "ad_config" from any text: it never crashes; a refusal says why, and
// a record read writes out as text that reads back to the same record.

#include "engine/content/ContentRoot.h"
#include "engine/core/Log.h"
#include "game/foundation/JsonUtils.h"
#include "game/services/remote/RemoteServicesExecute.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s\ntext: %.*s\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::ContentRoot::Set(MS_CONTENT_DIR); // the bounds come from settings.json
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto parsed = RemoteServicesExecute::ParseAdConfig(text, error);
    if (!parsed) {
        if (error.empty()) Fail("a refused ad_config must say why", text);
        return 0;
    }
    const std::string written = JsonUtils::ExportDataString(*parsed);
    const auto again = RemoteServicesExecute::ParseAdConfig(written, error);
    if (!again) Fail(("a written ad_config is refused: " + error).c_str(), written);
    if (!(*again == *parsed)) Fail("a written ad_config reads back as another record", written);
    return 0;
}
