// The system's handler of addresses (web pages, the app store, mail). An address goes to it as
// one value and never through a shell. Tests and the playtest record addresses instead.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace services {

class UrlHandler {
public:
    virtual ~UrlHandler() = default;
    virtual void Open(const std::string& url) = 0;
};

// Keeps every address it is given, in order; opens nothing.
class RecordingUrlHandler : public UrlHandler {
public:
    void Open(const std::string& url) override {
        std::lock_guard lock(mutex_);
        opened_.push_back(url);
    }
    std::vector<std::string> Opened() const {
        std::lock_guard lock(mutex_);
        return opened_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
};

}  // namespace services
