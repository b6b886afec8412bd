#pragma once

#include "art/MeshBuilder.h"

// Scenery, added to a builder so that a whole stretch of it stays one mesh. Each prop stands on the builder's origin
// and shows its front to -z.
namespace art {

void AddTree(MeshBuilder& b, Color leaves);
void AddStreetLamp(MeshBuilder& b);
void AddStreetLampGlow(MeshBuilder& b);
void AddBench(MeshBuilder& b);
void AddFlowerBox(MeshBuilder& b, float length, Color box, Color blossom);
void AddPottedPlant(MeshBuilder& b, Color pot);
void AddCar(MeshBuilder& b, Color paint);
void AddPavementSign(MeshBuilder& b);
void AddTrophy(MeshBuilder& b);

// These hang from the origin.
void AddPendantLamp(MeshBuilder& b, Color shade);
void AddPendantGlow(MeshBuilder& b);
void AddHangingCard(MeshBuilder& b, int index, float drop);
// Slopes down from its top edge, which is centred on the origin.
void AddAwning(MeshBuilder& b, float width, Color stripe);

// A picture in a frame on the wall z = 0.
void AddFramed(MeshBuilder& b, Vec2 centre, Vec2 size, const MaterialPtr& print, Color frame = kWalnut);
void AddBunting(MeshBuilder& b, Vec3 from, Vec3 to, float sag);
void AddStringLights(MeshBuilder& b, Vec3 from, Vec3 to, float sag);
// A sheet of glass in the plane z, seen from both sides.
void AddPane(MeshBuilder& b, Vec2 min, Vec2 max, float z);
// Four bars round the inside of a rectangle.
void AddFrame(MeshBuilder& b, Vec2 min, Vec2 max, float z, float barWidth, float depth, Color color);

}  // namespace art
