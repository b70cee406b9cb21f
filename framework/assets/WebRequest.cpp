#include "framework/assets/WebRequest.hpp"

#include <fmt/format.h>

namespace GameLib::Assets {

std::shared_ptr<WebRequest> WebRequest::Get(std::string address, TransferOptions options) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(address), std::move(options)));
    WebRequest* self = request.get();
    if (WebTransfer::Classify(self->address_) == WebTransfer::AddressKind::File) {
        // A file of the assets directory is read at once, so a run from local content does not
        // race a thread against its frames (headless runs are unpaced); it still reads as done
        // only from the frame after its routine first waits, like a transfer.
        self->result_ = WebTransfer::Get(self->address_, self->options_, &self->cancel_);
        self->doneAfterFirstLook_ = true;
        return request;
    }
    // The destructor joins the thread, so the request outlives every use the thread makes of it.
    self->worker_ = std::thread([self] {
        self->result_ = WebTransfer::Get(self->address_, self->options_, &self->cancel_);
        self->done_.store(true, std::memory_order_release);
    });
    return request;
}

WebRequest::~WebRequest() {
    cancel_.store(true, std::memory_order_relaxed);
    if (worker_.joinable())
        worker_.join();
}

std::string WebRequest::error() const {
    if (result_.networkError)
        return result_.error;
    if (result_.httpError())
        return fmt::format("HTTP/1.1 {} from {}", result_.status, address_);
    return {};
}

}  // namespace GameLib::Assets
