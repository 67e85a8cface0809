#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Something that can hold the keyboard.
class TextInputClient {
public:
    /// Gives up the keyboard without being told.
    virtual ~TextInputClient();

    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    /// The return key; the keyboard is taken away right afterwards.
    virtual void submitText() {}
    /// The keyboard was dismissed, given up, or taken by another client.
    virtual void textInputEnded() = 0;
};

/// Gives the keyboard to one client at a time.
class TextInput {
public:
    static void attach(TextInputClient* client);
    /// Does nothing unless the client has the keyboard.
    static void detach(TextInputClient* client);
    static TextInputClient* current();
    /// Told whether any client has the keyboard, at each change.
    static void setObserver(std::function<void(bool active)> observer);
};

} // namespace engine
