#pragma once
// The application object: its title, and the message box that shows an
// exception escaping an event handler, after which the program goes on.

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class Form;

enum class MessageIcon { Error, Information };

// Shows message boxes: the Qt view puts them on screen, headless runs record them.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string& title, const std::string& text, MessageIcon icon) = 0;
};

// Runs a form modally: the Qt view blocks in a dialog loop; headless runs
// leave the form open and return at once.
class ModalHost {
public:
    virtual ~ModalHost() = default;
    virtual void runModal(Form& form) = 0;
};

// A sink that keeps every message, for tests and headless runs.
class RecordingSink : public MessageSink {
public:
    struct Message {
        std::string title, text;
        MessageIcon icon;
    };
    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
    std::vector<Message> messages;
    std::function<void(const Message&)> onMessage;
};

class Application {
public:
    const std::string& title() const { return title_; }
    void setTitle(const std::string& title) { title_ = title; }

    void setMessageSink(MessageSink* sink) { sink_ = sink; }
    void setModalHost(ModalHost* host) { host_ = host; }
    ModalHost* modalHost() const { return host_; }

    // Runs an event; an exception that escapes it is shown and swallowed.
    void guard(const std::function<void()>& event);
    void showException(const std::exception& e);

private:
    std::string title_;
    MessageSink* sink_ = nullptr;
    ModalHost* host_ = nullptr;
};

Application& application();

// The message as the box shows it: with a full stop appended when it has none.
std::string withFullStop(std::string message);

}  // namespace plat
