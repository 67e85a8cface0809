#pragma once

#include "gameserver/HttpExchange.h"

namespace gameserver {

class Api;

/// Every address that the server answers: the call endpoint, bundles, archives and portraits.
Responder routes(Api& api);

} // namespace gameserver
