/*
 * Two commands switch the whole HTTP client offline and online again, without touching the session
 * they are given.
 */
#include "desktop/http/HttpClient.h"
#include "drive/Command.h"

namespace drive {
namespace {

const Registered<Command> commands[] = {
    Command{"offline", "", [](Session&, const Arguments&) { desktop::HttpClient::setOffline(true); }},
    Command{"online", "", [](Session&, const Arguments&) { desktop::HttpClient::setOffline(false); }},
};

} // namespace
} // namespace drive
