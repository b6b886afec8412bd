/*
 * Builds a play table that neighbours cannot snap to, with its seats on opposite sides. Each seat
 * has a turned node of its own, so the same offsets serve both sides. Sitting points, standing
 * points and game props go into parallel lists in which the index is the seat.
 */
#include "scenes/templates/PlayTable.h"

#include "art/furniture/PlayTable.h"
#include "engine/render/MeshRenderer.h"
#include "game/cards/InteractablePlayTable.h"
#include "scenes/templates/FurnitureFrame.h"

namespace scenes {
namespace {

// Far enough out that paths reach it and the table's own blocked area does not.
constexpr float kStandingSide = art::kPlayTableSize.z / 2 + 0.36f;

void AddSeat(InteractablePlayTable& table, int seat) {
    // Seat 0 is turned by 90 degrees and any other by 270, so a third seat would coincide with the
    // second.
    Node& side = table.GetNode().AddChild("Seat", {}, Yaw(seat == 0 ? 90 : 270));
    constexpr float z = -art::kPlaySeatDistance;
    table.m_SitLocList.push_back(side.AddChild("SitPoint", {0, 0, z}));
    table.m_StandLocList.push_back(side.AddChild("StandPoint", {kStandingSide, 0, z}));
    table.m_StandLocBList.push_back(side.AddChild("StandPointB", {-kStandingSide, 0, z}, Yaw(270)));

    Node& props = art::AddModel(side, "Game", art::GameInProgress(seat));
    props.Get<MeshRenderer>()->castShadow = false;
    props.Get<MeshRenderer>()->maxDistance = 12;
    table.m_TableGameItemSetList.push_back(props.Add<TableGameItemSet>());
}

}  // namespace

InteractableObject& BuildPlayTable(Node& node, EObjectType type) {
    auto& table = node.Add<InteractablePlayTable>();
    AddFurnitureFrame(table, type, art::PlayTable(), art::kPlayTableSize, Snap::Never);
    for (int seat = 0; seat < table.m_MaxSeatCount; ++seat) AddSeat(table, seat);
    return table;
}

}  // namespace scenes
