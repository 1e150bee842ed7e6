/*
 * Records how a request ended and holds the transport that requests go through. The first Answer
 * or Fail settles a request and later ones are ignored, so an outcome cannot change once it is
 * set.
 */
#include "game/foundation/HTTPTransport.h"

namespace ZubGame {

void WebRequest::Answer(long responseCode, std::string body) {
    if (isDone()) return;
    responseCode_ = responseCode;
    body_ = std::move(body);
    if (responseCode >= 200 && responseCode < 300) {
        result_ = Result::Success;
    } else {
        result_ = Result::ProtocolError;
        error_ = "HTTP status " + std::to_string(responseCode);
    }
}

void WebRequest::Fail(std::string error) {
    if (isDone()) return;
    result_ = Result::ConnectionError;
    error_ = std::move(error);
}

namespace {
class OfflineTransport final : public HTTPTransport {
public:
    void Send(const std::shared_ptr<WebRequest>& request) override { request->Fail("no network in this build"); }
};

std::shared_ptr<HTTPTransport>& Slot() {
    // Built on first use, so there is a transport even before Install has run.
    static std::shared_ptr<HTTPTransport> transport = std::make_shared<OfflineTransport>();
    return transport;
}
} // namespace

void HTTPTransport::Install(std::shared_ptr<HTTPTransport> transport) {
    Slot() = transport ? std::move(transport) : std::make_shared<OfflineTransport>();
}

// Do not keep this reference across an Install, which gives up the slot's ownership of the old
// transport.
HTTPTransport& HTTPTransport::Current() { return *Slot(); }

} // namespace ZubGame
