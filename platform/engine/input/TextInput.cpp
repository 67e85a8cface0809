/*
 * Keeps the keyboard's holder in one file-wide pointer and tells the observer of each change.
 * Passing it from one client to another reports false, then true.
 */
#include "engine/input/TextInput.h"

namespace engine {
namespace {

TextInputClient* holder = nullptr;
std::function<void(bool)> changeObserver;

void giveKeyboardTo(TextInputClient* client) {
    holder = client;
    if (changeObserver) {
        changeObserver(client != nullptr);
    }
}

} // namespace

TextInputClient::~TextInputClient() {
    if (holder == this) {
        giveKeyboardTo(nullptr);
    }
}

void TextInput::attach(TextInputClient* client) {
    if (client != holder) {
        detach(holder);
        giveKeyboardTo(client);
    }
}

void TextInput::detach(TextInputClient* client) {
    if (client && client == holder) {
        // Done before the callback, so a client that calls detach again from textInputEnded finds
        // nothing to do.
        giveKeyboardTo(nullptr);
        client->textInputEnded();
    }
}

TextInputClient* TextInput::current() {
    return holder;
}

void TextInput::setObserver(std::function<void(bool active)> observer) {
    changeObserver = std::move(observer);
}

} // namespace engine
