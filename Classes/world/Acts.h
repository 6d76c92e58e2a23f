// Which way things in the world face and what they are doing; both select their frames.
#pragma once

enum eDirection : int { DIR_NONE = 0, DIR_UP_LEFT = 1, DIR_UP_RIGHT = 2, DIR_DOWN_RIGHT = 3, DIR_DOWN_LEFT = 4 };

enum ePeopleAct : int { ACT_IDLE = 0, ACT_WALK = 1, ACT_WALK_TRAY = 2, ACT_IDLE_TRAY = 3 };

enum eFoodMachineAct : int { MACHINE_ACT_IDLE = 0, MACHINE_ACT_WORKING = 2 };

enum eManufacturerAct : int { MANUFACTURER_APPEARING = 0, MANUFACTURER_BUILDING = 1, MANUFACTURER_FINISHING = 2 };

enum eHappy : int { HAPPY_AWFUL = 0, HAPPY_CAUTION = 1, HAPPY_GENERAL = 2, HAPPY_BRILLIANT = 3 };
