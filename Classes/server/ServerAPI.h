#pragma once

// Every area of server calls. A caller makes an area's object on its stack for one call:
//
//     ServerAPI::Zone().saveScoreAsync(score);
#include "server/ADInfo.h"
#include "server/Account.h"
#include "server/Achievement.h"
#include "server/CurrencyTransaction.h"
#include "server/DailyBonus.h"
#include "server/Leaderboards.h"
#include "server/Request.h"
#include "server/ServerInfo.h"
#include "server/TriggeredPopup.h"
#include "server/User.h"
#include "server/Zone.h"
