// The six staff characters who stand in the restaurant, and the shop's product that hires each.
#pragma once

#include <array>

struct StaffMember {
    const char* role;
    const char* productId;
};

inline constexpr std::array<StaffMember, 6> kStaff{{
    {"accountant", "com.zenvoro.quillmoor.npc1"},
    {"chef", "com.zenvoro.quillmoor.npc2"},
    {"harvester", "com.zenvoro.quillmoor.npc3"},
    {"lobbymanager", "com.zenvoro.quillmoor.npc4"},
    {"scientist", "com.zenvoro.quillmoor.npc5"},
    {"secretary", "com.zenvoro.quillmoor.npc6"},
}};
