#include "platform/application.h"

namespace plat {

void RecordingSink::showMessage(const std::string& title, const std::string& text, MessageIcon icon) {
    messages.push_back(Message{title, text, icon});
    if (onMessage) onMessage(messages.back());
}

std::string withFullStop(std::string message) {
    if (message.empty() || message.back() != '.') message += '.';
    return message;
}

void Application::guard(const std::function<void()>& event) {
    try {
        event();
    } catch (const std::exception& e) {
        showException(e);
    }
}

void Application::showException(const std::exception& e) {
    if (sink_ != nullptr) sink_->showMessage(title_, withFullStop(e.what()), MessageIcon::Error);
}

Application& application() {
    static Application app;
    return app;
}

}  // namespace plat
