// What the restaurant's earnings fall out of the world as.
#pragma once

enum eDropType : int { DROP_COIN = 1, DROP_RENQI = 2, DROP_TICKET = 3 };
