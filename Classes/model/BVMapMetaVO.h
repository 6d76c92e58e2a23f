// The named places of the current map, in tiles, and which dining seats are taken.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

struct BVStayPosVO {
    float x = 0;
    float y = 0;
    int type = 0;  // a facing direction, where the place has one
    std::string name;
};

struct BVMapMetaVO {
    // Empties what a map load appends to. The hospital points and the taken seats stay.
    void clear();

    // Takes a free seat. A crowded room may answer null although a seat is free; the caller asks again later.
    const BVStayPosVO* getNextDiningPos();
    int generateDiningPosIndex();                           // the same by index, -1 for none
    int getDiningPosIndex() const { return diningIndex_; }  // the seat taken last
    void earseRecordByPosIndex(int index) { takenSeats_.erase(index); }
    void earseAllRecord() { takenSeats_.clear(); }

    stage::Vec2 spawn{};
    std::vector<BVStayPosVO> stays;
    std::vector<stage::Vec2> lines;
    std::vector<BVStayPosVO> dinings;
    std::vector<BVStayPosVO> vehicles;
    std::map<int, stage::Vec2> hospitalPoints;  // by cart kind
    stage::Vec2 hospitalGate{};
    BVStayPosVO npc;
    std::vector<stage::Vec2> tvManPath;
    stage::Vec2 sauceStartPoint{};
    stage::Vec2 cameraPoint{};
    stage::Vec2 boardGameGate{};
    std::map<std::string, stage::Vec2> rolePoints;  // by staff name

private:
    int diningIndex_ = 0;
    std::set<int> takenSeats_;
};
