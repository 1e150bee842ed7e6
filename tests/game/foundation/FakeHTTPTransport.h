#pragma once

#include "game/foundation/HTTPTransport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Answers requests from a script keyed by the full URL; a URL with no answer scripted
// fails as a host that does not answer. Every request sent is kept for inspection.
class FakeHTTPTransport final : public ZubGame::HTTPTransport {
public:
    struct Answer {
        long status;
        std::string body;
    };

    void Respond(const std::string& url, long status, std::string body) { answers_[url] = {status, std::move(body)}; }

    void Send(const std::shared_ptr<ZubGame::WebRequest>& request) override {
        sent.push_back(request);
        auto it = answers_.find(request->url());
        if (it == answers_.end())
            request->Fail("Cannot connect to destination host");
        else
            request->Answer(it->second.status, it->second.body);
    }

    std::vector<std::shared_ptr<ZubGame::WebRequest>> sent;

private:
    std::map<std::string, Answer> answers_;
};

} // namespace test
