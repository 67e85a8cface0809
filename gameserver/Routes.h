#pragma once

namespace httplib {
class Server;
}

namespace gameserver {

class Api;

/// Adds every address that the server answers: the call endpoint, bundles, archives and portraits.
void addRoutes(httplib::Server& server, Api& api);

} // namespace gameserver
