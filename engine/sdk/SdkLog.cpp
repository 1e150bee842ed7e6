/*
 * Keeps an ordered history of calls and reports and answers filtered queries on it. The queries
 * here return copies, so their results outlast later additions.
 */
#include "engine/sdk/SdkLog.h"

namespace engine::sdk {

// With 8192 records held, the oldest 4096 go before the new one is added, leaving 4097; counts can
// therefore drop during a long run.
void SdkLog::Add(SdkRecord record) { AppendBounded(records_, std::move(record), kKeep); }

// An empty name selects all records of the kind.
std::vector<SdkRecord> SdkLog::Select(SdkRecord::Kind kind, std::string_view name) const {
    std::vector<SdkRecord> out;
    for (const auto& r : records_)
        if (r.kind == kind && (name.empty() || r.name == name)) out.push_back(r);
    return out;
}

std::vector<SdkRecord> SdkLog::Calls(std::string_view name) const { return Select(SdkRecord::Kind::Call, name); }
std::vector<SdkRecord> SdkLog::Reports(std::string_view name) const { return Select(SdkRecord::Kind::Report, name); }

std::vector<std::string> SdkLog::Sequence() const {
    std::vector<std::string> out;
    out.reserve(records_.size());
    for (const auto& r : records_) out.push_back(r.kind == SdkRecord::Kind::Report ? "> " + r.name : r.name);
    return out;
}

std::vector<std::string> SdkLog::ReportNames() const {
    std::vector<std::string> out;
    for (const auto& r : records_)
        if (r.kind == SdkRecord::Kind::Report) out.push_back(r.name);
    return out;
}

} // namespace engine::sdk
