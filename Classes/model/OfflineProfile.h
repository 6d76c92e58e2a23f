// What happened during the absence that was settled last, for the offline report.
#pragma once

struct OfflineProfile {
    int offlineIncome = 0;  // orders and hospital fees; the report pays it out
    int offlineHospitalIncome = 0;
    int offlineBaseIncome = 0;  // the income as it would have been without the lobby manager
    int offlineCured = 0;
    int offlineRecruits = 0;
    int offlineSaucesUsed = 0;
    int offlineSaucesMade = 0;
    int offlineGrown = 0;
    int offlineMachinesDone = 0;
};
